// Inside its own D-Bus session with an unlocked gnome-keyring and a private HOME: the destinations
// page's edits and going live through the request applier keep stream keys and passphrases in the
// keyring only, and going live reads them back into what it hands the media line.
#include <gtest/gtest.h>

#include "ortak/klasor.h"
#include "platform/guvenli_depo.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;

sinama::CocukSonucu kabuk(const std::string& komut) { return sinama::calistir({"/bin/sh", "-c", komut}, {}, 30); }

std::optional<std::string> depodaki(const std::string& giris) {
    auto r = guvenli_depodan_oku(giris);
    EXPECT_TRUE(r.tamam());
    return r ? *r : std::nullopt;
}

class HedefDuzenleme : public ::testing::Test {
protected:
    UygulamaDurumu d;
    kanal::Alici<hat::HatKomutu> komutlar;

    HedefDuzenleme() {
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        komutlar = std::move(ka);
        d.hat = hat::hatsiz_tutamac(std::move(kg), kanal::sinirsiz<hat::KayitOlayi>().second,
                                    kanal::sinirsiz<hat::YayinOlayi>().second);
        d.hedefler = hedefleri_oku().liste;
        d.saat.sabitle(std::chrono::steady_clock::now(), std::chrono::system_clock::now());
    }
    ~HedefDuzenleme() override {
        // The next case starts from no destinations.
        for (const auto& h : d.hedefler.hedefler) {
            (void)guvenli_depodan_sil(hedef_anahtar_girisi(h));
            (void)guvenli_depodan_sil(hedef_parola_girisi(h));
        }
        d.hedefler.hedefler.clear();
        (void)hedefleri_kaydet(d.hedefler);
    }

    void uygula(HedefIstekleri h) {
        ArayuzIstekleri i;
        i.hedef_istekleri = std::move(h);
        arayuz_isteklerini_uygula(d, std::move(i));
    }
    uint32_t ekle(const std::string& ad, const std::string& adres) {
        HedefIstekleri h;
        h.yeni_hedef = std::pair{ad, adres};
        uygula(std::move(h));
        return d.hedefler.hedefler.back().id;
    }
    Hedef& hedef(uint32_t id) {
        for (auto& h : d.hedefler.hedefler)
            if (h.id == id) return h;
        throw std::out_of_range("hedef yok");
    }
};

TEST_F(HedefDuzenleme, ParolaUzunluguBaytla) {
    const uint32_t id = ekle("Saha", "srt://127.0.0.1:9000");
    struct Durum {
        std::string parola;
        bool kabul;
    };
    std::string on_harf;
    for (int n = 0; n < 10; ++n) on_harf += "ş";  // ten letters, 20 bytes
    const Durum durumlar[] = {{std::string(9, 'p'), false}, {std::string(10, 'p'), true}, {std::string(80, 'q'), true},
                              {std::string(81, 'p'), false}, {on_harf, true}};
    for (const auto& c : durumlar) {
        (void)guvenli_depodan_sil(hedef_parola_girisi(hedef(id)));
        hedef(id).parola_kayitli = false;
        HedefIstekleri h;
        h.hedef_parolasi_kaydet = std::pair{id, c.parola};
        uygula(std::move(h));
        EXPECT_EQ(hedef(id).parola_kayitli, c.kabul) << c.parola.size();
        if (c.kabul) {
            EXPECT_EQ(depodaki(hedef_parola_girisi(hedef(id))), c.parola);
            EXPECT_FALSE(d.hedef_sayfasi.hedef_hatasi.has_value());
        } else {
            EXPECT_EQ(depodaki(hedef_parola_girisi(hedef(id))), std::nullopt);
            ASSERT_TRUE(d.hedef_sayfasi.hedef_hatasi.has_value());
            EXPECT_EQ(d.hedef_sayfasi.hedef_hatasi->second, "«Saha»: SRT parolası kaydedilemedi — parola 10-80 karakter olmalı");
        }
    }
}

TEST_F(HedefDuzenleme, SirlarYalnizAnahtarZincirindeSilinceIkisiDeGider) {
    const std::string anahtar = "gizli-yayin-anahtari-4r5t";
    const std::string parola = "gizli-srt-parolasi-8u9i";
    const uint32_t id = ekle("Saha", "srt://127.0.0.1:9000");
    HedefIstekleri h;
    h.hedef_anahtari_kaydet = std::pair{id, anahtar};
    h.hedef_parolasi_kaydet = std::pair{id, parola};
    uygula(std::move(h));
    EXPECT_TRUE(hedef(id).anahtar_kayitli);
    EXPECT_TRUE(hedef(id).parola_kayitli);
    const std::string anahtar_girisi = hedef_anahtar_girisi(hedef(id)), parola_girisi = hedef_parola_girisi(hedef(id));
    EXPECT_EQ(depodaki(anahtar_girisi), anahtar);
    EXPECT_EQ(depodaki(parola_girisi), parola);

    // No file under the home folder holds either secret.
    const char* ev = std::getenv("HOME");
    ASSERT_NE(ev, nullptr);
    for (const auto& sir : {anahtar, parola}) {
        auto g = kabuk("grep -rF '" + sir + "' '" + ev + "'");
        EXPECT_EQ(g.cikis_kodu, 1) << g.cikti;
    }

    // Deleting the key alone; then removing the destination empties the passphrase entry too.
    HedefIstekleri sil_anahtar;
    sil_anahtar.hedef_anahtari_sil = id;
    uygula(std::move(sil_anahtar));
    EXPECT_FALSE(hedef(id).anahtar_kayitli);
    EXPECT_EQ(depodaki(anahtar_girisi), std::nullopt);
    (void)guvenli_depoya_yaz(anahtar_girisi, anahtar);  // left behind by hand: removal deletes it
    HedefIstekleri sil;
    sil.hedef_sil = id;
    uygula(std::move(sil));
    EXPECT_TRUE(d.hedefler.hedefler.empty());
    EXPECT_FALSE(d.hedef_sayfasi.silme_uyarisi.has_value());
    EXPECT_EQ(depodaki(anahtar_girisi), std::nullopt);
    EXPECT_EQ(depodaki(parola_girisi), std::nullopt);
}

TEST_F(HedefDuzenleme, BilinmeyenKimlikDosyayiYineYazar) {
    const auto dosya = *klasorler::uygulama_klasoru() / "hedefler.tsv";
    std::filesystem::remove(dosya);
    HedefIstekleri h;
    h.hedef_anahtari_kaydet = std::pair{4242u, std::string("anahtar")};
    h.hedef_sil = 4243u;
    uygula(std::move(h));
    EXPECT_TRUE(std::filesystem::exists(dosya));
    EXPECT_FALSE(d.hedef_sayfasi.hedef_hatasi.has_value());
    EXPECT_EQ(depodaki("hedef-" + d.hedefler.oturum + "-4242"), std::nullopt);
}

TEST_F(HedefDuzenleme, YayinaGecisAnahtarlariDepodanOkur) {
    d.kalite_secimi = Kalite::P1080;
    const uint32_t a = ekle("Ana", "rtmp://127.0.0.1:1935/live");
    const uint32_t b = ekle("Dikey", "rtmp://127.0.0.1:1935/dikey");
    HedefIstekleri h;
    h.hedef_anahtari_kaydet = std::pair{a, std::string("anahtar-a")};
    h.hedef_dikey = std::pair{b, true};
    h.hedef_kalitesi = std::pair{b, Kalite::P720};
    uygula(std::move(h));
    // The second destination claims a stored key that is not there.
    hedef(b).anahtar_kayitli = true;
    ArayuzIstekleri bas;
    bas.kayit_ekrani_komutu = KayitEkraniKomutu::YayiniBaslat;
    arayuz_isteklerini_uygula(d, bas);  // warned: no picture, no microphone
    arayuz_isteklerini_uygula(d, bas);
    EXPECT_EQ(d.yayin.mesaj, "yayın anahtarı bulunamadı: Hedefler'den yeniden gir");
    EXPECT_TRUE(std::holds_alternative<yayin::Bosta>(d.yayin.asama));
    EXPECT_FALSE(komutlar.dene_al().has_value());

    HedefIstekleri ikinci;
    ikinci.hedef_anahtari_kaydet = std::pair{b, std::string("anahtar-b")};
    uygula(std::move(ikinci));
    d.yayin_bitir_onayi = d.saat.simdi();
    arayuz_isteklerini_uygula(d, bas);
    arayuz_isteklerini_uygula(d, bas);
    EXPECT_TRUE(std::holds_alternative<yayin::Baglaniyor>(d.yayin.asama));
    EXPECT_FALSE(d.yayin_bitir_onayi.has_value());
    ASSERT_EQ(d.yayin.hedefler.size(), 2u);
    auto k = komutlar.dene_al();
    ASSERT_TRUE(k.has_value());
    const auto& y = std::get<hat::YayiniBaslat>(*k);
    EXPECT_EQ(y.goruntu.genislik, 1920u);
    EXPECT_EQ(y.goruntu.bit_hizi, 6'000'000u);
    ASSERT_EQ(y.hedefler.size(), 2u);
    EXPECT_EQ(y.hedefler[0].anahtar, "anahtar-a");
    EXPECT_FALSE(y.hedefler[0].goruntu.has_value());
    EXPECT_EQ(y.hedefler[1].anahtar, "anahtar-b");
    ASSERT_TRUE(y.hedefler[1].goruntu.has_value());
    EXPECT_EQ(y.hedefler[1].goruntu->genislik, 720u);
    EXPECT_EQ(y.hedefler[1].goruntu->yukseklik, 1280u);
    EXPECT_EQ(y.hedefler[1].goruntu->bit_hizi, 4'500'000u);
}

}  // namespace
