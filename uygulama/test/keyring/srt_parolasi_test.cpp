// Inside its own D-Bus session with an unlocked gnome-keyring and a private HOME: the start-up keeps
// the SRT input's passphrase only in its 20-letter form, never changes the stored entry, and does
// not read it when the show keeps no passphrase. A store that refuses, or cannot be reached, leaves
// the show keeping its passphrase and the SRT input closed until the store gives it.
#include <gtest/gtest.h>

#include <fstream>

#include "ortak/dosya.h"
#include "ortak/klasor.h"
#include "platform/guvenli_depo.h"
#include "sinama/bellek_depo.h"
#include "sinama/kilitli_anahtarlik.h"
#include "sinama/sinama.h"
#include "uygulama/src/arayuz/kaynak_ekrani.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/uygula.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"
#include "yakalama/kare_yuvasi.h"

namespace {

// The show file `gosteri` (after its kind line) in the data folder, and a start-up from it.
std::filesystem::path gosteri_yaz(const std::string& gosteri) {
    const auto veri = klasorler::uygulama_klasoru();
    EXPECT_TRUE(veri.has_value());
    std::filesystem::create_directories(*veri);
    std::ofstream(*veri / "yayin.tsv", std::ios::binary) << "vavudevi-yayin\t1\n" << gosteri;
    return *veri;
}

void baslat(UygulamaDurumu& d, const std::filesystem::path& veri) {
    VeriKurulumu k;
    k.veri_klasoru = veri;
    k.simdi = std::chrono::steady_clock::now();
    k.mikrofon_acilsin = false;
    k.kamera_raporu = false;
    verileri_kur(d, k);
}

std::optional<std::string> baslangictaki_parola(bool gosteri_saklar) {
    const auto veri = gosteri_yaz(gosteri_saklar ? "srt_parola\t1\n" : "");
    UygulamaDurumu d;
    baslat(d, veri);
    return d.srt_parolasi;
}

TEST(SrtParolasi, YalnizYirmiHarfliBicimdeTutulur) {
    const std::string iyi = "abcdefghjkmnpqrstuvw";
    for (const std::string& saklanan :
         {std::string("abcdefghjkmnpqrstuv"), std::string("abcdefghjkmnpqrstuvwx"), std::string("abcdefghjkmnpqrstuvl"),
          std::string("abcdefghjkmnpqrstuvo"), std::string("abcdefghjkmnpqrstuv0"), std::string("abcdefghjkmnpqrstuv1")}) {
        ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", saklanan));
        EXPECT_FALSE(baslangictaki_parola(true)) << saklanan;
        const auto kalan = guvenli_depodan_oku("srt-girisi-parola");
        ASSERT_TRUE(kalan);
        EXPECT_EQ(*kalan, saklanan);  // the entry is left as it was
    }
    ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", iyi));
    EXPECT_EQ(baslangictaki_parola(true), iyi);
    // Without "srt_parola" in the show the store is not asked.
    EXPECT_FALSE(baslangictaki_parola(false));
    ASSERT_TRUE(guvenli_depodan_sil("srt-girisi-parola"));
    EXPECT_FALSE(baslangictaki_parola(true));
}

// A show with the SRT input on and a passphrase kept, started while the store does not give it.
struct OkunamayanParola {
    std::filesystem::path veri = gosteri_yaz("srt\t1\tmnpqrstuvw\nsrt_parola\t1\n");
    // The SRT opener writes down the passphrase it was handed, and opens nothing real.
    std::vector<std::optional<std::string>> srt_acilislari;
    kaynaklar::KaynakAcicilari acicilar = [this] {
        kaynaklar::KaynakAcicilari a = kaynaklar::gercek_acicilar();
        a.srt = [this](uint16_t, std::string, std::optional<std::string> parola) -> kaynaklar::YakalamaSonucu {
            srt_acilislari.push_back(std::move(parola));
            kaynaklar::AcilanYakalama y;
            y.ad = "SRT girişi";
            y.yuva = std::make_shared<yakalama::KareYuvasi>();
            return y;
        };
        return a;
    }();
    UygulamaDurumu d;

    explicit OkunamayanParola(std::shared_ptr<const GuvenliDepo> depo = nullptr) {
        d.kaynak_alani.acicilar = &acicilar;
        if (depo) d.kaynak_alani.srt_parola_deposu = std::move(depo);
        baslat(d, veri);
    }
    // The frame's save of the show file; whether the file still says a passphrase is kept.
    bool gosteri_parolali() {
        yayini_kaydet(d, veri);
        const auto metin = dosya::oku(veri / "yayin.tsv");
        EXPECT_TRUE(metin);
        return metin && metin->find("\nsrt_parola\t1\n") != std::string::npos;
    }
    // The operator's "start" on the SRT input's card; whether it is open now.
    bool srt_ac() {
        d.secili_kaynak = kaynaklar::anahtarin_indeksi(d, "srt:");
        EXPECT_TRUE(d.secili_kaynak);
        ArayuzIstekleri i;
        i.kaynagi_baslat = true;
        arayuz_isteklerini_uygula(d, std::move(i));
        return d.secili_kaynak && kaynaklar::acik_konumu(d, *d.secili_kaynak).has_value();
    }
};

// The keyring refuses at start-up (a locked one refuses with its own words): the show keeps its
// flag, the SRT input does not open without the passphrase and says why with the store's text, the
// entry is not replaced, and once the keyring gives the passphrase the input opens with it.
TEST(SrtParolasi, ReddedenDepodaGosteriBayraginiVeGirisKapaliKalir) {
    const std::string parola = "abcdefghjkmnpqrstuvw";
    auto durum = std::make_shared<sinama::BellekDepoDurumu>();
    durum->metin = parola;
    durum->okuma_bozuk = true;
    OkunamayanParola o(std::make_shared<sinama::BellekDepo>(durum));
    EXPECT_FALSE(o.d.srt_parolasi);
    EXPECT_TRUE(o.gosteri_parolali()) << "the first frame's save dropped the show's flag";

    for (int kez = 0; kez < 2; ++kez) {
        EXPECT_FALSE(o.srt_ac()) << kez;
        EXPECT_TRUE(o.srt_acilislari.empty()) << "opened without the passphrase";
        EXPECT_EQ(o.d.kaynak_bildirimi, "❌ SRT girişi açılamadı: güvenli depoya erişilemiyor: kilitli");
        EXPECT_TRUE(o.gosteri_parolali());
    }
    EXPECT_TRUE(kaynak_ekrani::gorunum(o.d, {}, std::nullopt).srt_parolasi_bekleniyor)
        << "the card shows encryption on";

    // Unlocked later: the next opening reads the store again.
    durum->okuma_bozuk = false;
    EXPECT_TRUE(o.srt_ac()) << o.d.kaynak_bildirimi.value_or("");
    ASSERT_EQ(o.srt_acilislari.size(), 1u);
    EXPECT_EQ(o.srt_acilislari[0], parola);
    EXPECT_EQ(o.d.srt_parolasi, parola);
    EXPECT_FALSE(o.d.kaynak_bildirimi);
    EXPECT_TRUE(o.gosteri_parolali());
    EXPECT_EQ(durum->yazma, 0) << "the stored passphrase was replaced";
    EXPECT_EQ(durum->metin, parola);
}

// The keyring itself, locked at start-up and never unlocked: the show keeps its flag, the input
// stays closed, and its notice carries the keyring's refusal.
TEST(SrtParolasi, KilitliAnahtarliktaGirisKapaliKalir) {
    const std::string parola = "abcdefghjkmnpqrstuvw";
    ASSERT_TRUE(guvenli_depoya_yaz("srt-girisi-parola", parola));
    ASSERT_TRUE(sinama::anahtarligi_kilitle());
    OkunamayanParola o;
    EXPECT_FALSE(o.d.srt_parolasi);
    EXPECT_TRUE(o.gosteri_parolali());
    EXPECT_FALSE(o.srt_ac());
    EXPECT_TRUE(o.srt_acilislari.empty());
    EXPECT_EQ(o.d.kaynak_bildirimi,
              "❌ SRT girişi açılamadı: güvenli depoya erişilemiyor: Platform failure: the keyring is locked");
    EXPECT_TRUE(o.gosteri_parolali());
}

// No session bus at all: the same, with the store's own text in the input's notice.
TEST(SrtParolasi, UlasilamayanDepodaGirisKapaliKalir) {
    sinama::OrtamDegistir ortam{{{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vavudevi-yok"},
                                 {"DISPLAY", std::nullopt}}};
    OkunamayanParola o;
    EXPECT_TRUE(o.gosteri_parolali());
    EXPECT_FALSE(o.srt_ac());
    EXPECT_TRUE(o.srt_acilislari.empty());
    ASSERT_TRUE(o.d.kaynak_bildirimi);
    EXPECT_TRUE(o.d.kaynak_bildirimi->starts_with(
        "❌ SRT girişi açılamadı: güvenli depoya erişilemiyor: Couldn't access platform storage:"))
        << *o.d.kaynak_bildirimi;
    EXPECT_TRUE(o.gosteri_parolali());
}

}  // namespace
