// Runs inside its own D-Bus session with an unlocked gnome-keyring and a private HOME
// (scripts/ortam/keyring.sh): a destination's secrets go to the keyring and nowhere else.
#include <gtest/gtest.h>

#include "ortak/gunluk.h"
#include "ortak/klasor.h"
#include "platform/guvenli_depo.h"
#include "sinama/sinama.h"
#include "uygulama/src/canli/hedef_listesi.h"

namespace {

sinama::CocukSonucu kabuk(const std::string& komut) { return sinama::calistir({"/bin/sh", "-c", komut}, {}, 30); }

std::string bak(const std::string& giris) {
    return "secret-tool lookup service com.dembrou.vavudevi entry '" + giris + "'";
}

TEST(HedefSirlari, AnahtarZincirindeDosyadaVeGunlukteDegil) {
    const auto veri = klasorler::uygulama_klasoru();
    ASSERT_TRUE(veri.has_value());
    const std::string akis_kimligi = "gizli-akis-kimligi-7q2w";
    const std::string parola = "gizli-parola-9x8c7v6b";

    HedefOkumasi okuma = hedefleri_oku();
    ASSERT_FALSE(okuma.bildirim().has_value());
    HedefListesi liste = std::move(okuma.liste);
    auto id = hedef_ekle(liste, "Saha", "srt://127.0.0.1:9000?latency=200");
    ASSERT_TRUE(id.tamam());
    Hedef& h = liste.hedefler.back();
    ASSERT_TRUE(guvenli_depoya_yaz(hedef_anahtar_girisi(h), akis_kimligi));
    h.anahtar_kayitli = true;
    ASSERT_TRUE(guvenli_depoya_yaz(hedef_parola_girisi(h), parola));
    h.parola_kayitli = true;
    ASSERT_TRUE(hedefleri_kaydet(liste));
    // A log line about the destination, as the going-live step writes them.
    gunluk::yaz(GunlukSeviyesi::Bilgi, "hedef", "hedef eklendi: " + h.adres);

    auto anahtar = kabuk(bak(hedef_anahtar_girisi(h)));
    EXPECT_EQ(anahtar.cikis_kodu, 0) << anahtar.hata;
    EXPECT_EQ(anahtar.cikti, akis_kimligi);
    auto p = kabuk(bak(hedef_parola_girisi(h)));
    EXPECT_EQ(p.cikti, parola);

    const auto log = gunluk::klasor();
    ASSERT_TRUE(log.has_value());
    for (const auto& klasor : {veri->string(), log->string()}) {
        ASSERT_TRUE(std::filesystem::exists(klasor)) << klasor;
        for (const auto& sir : {akis_kimligi, parola}) {
            auto g = kabuk("grep -rF '" + sir + "' '" + klasor + "'");
            EXPECT_EQ(g.cikis_kodu, 1) << klasor << ": " << g.cikti;
        }
    }

    // Read back after a restart: the flags came through the file.
    HedefOkumasi yeniden = hedefleri_oku();
    ASSERT_EQ(yeniden.liste.hedefler.size(), 1u);
    EXPECT_TRUE(yeniden.liste.hedefler[0].anahtar_kayitli);
    EXPECT_TRUE(yeniden.liste.hedefler[0].parola_kayitli);
    EXPECT_EQ(yeniden.liste.oturum, liste.oturum);

    const std::string anahtar_girisi = hedef_anahtar_girisi(h), parola_girisi = hedef_parola_girisi(h);
    HedefSilmesi silme = hedefi_sil(
        yeniden.liste, *id, [](const std::string& g) { return guvenli_depodan_sil(g); },
        [](const HedefListesi& l) { return hedefleri_kaydet(l); });
    EXPECT_TRUE(silme.bulundu);
    EXPECT_FALSE(silme.anahtar_hatasi);
    EXPECT_FALSE(silme.parola_hatasi);
    EXPECT_FALSE(silme.kaydetme_hatasi);
    EXPECT_EQ(hedef_silme_uyarisi(silme), std::nullopt);
    for (const auto& g : {anahtar_girisi, parola_girisi}) {
        auto bos = kabuk(bak(g));
        EXPECT_NE(bos.cikis_kodu, 0);
        EXPECT_EQ(bos.cikti, "");
    }
    EXPECT_TRUE(hedefleri_oku().liste.hedefler.empty());
    // Deleting again: missing entries count as done.
    HedefListesi tekrar = liste;
    auto ikinci = hedefi_sil(
        tekrar, *id, [](const std::string& g) { return guvenli_depodan_sil(g); },
        [](const HedefListesi&) -> Sonuc<void, std::string> { return {}; });
    EXPECT_FALSE(ikinci.anahtar_hatasi || ikinci.parola_hatasi);
}

}  // namespace
