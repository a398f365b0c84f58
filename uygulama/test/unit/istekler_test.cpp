#include "uygulama/src/uygulayici/istekler.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

TEST(Istekler, BosKayitHicAlanYazmaz) {
    EXPECT_EQ(json::parse(istekler_json(ArayuzIstekleri{})), json::object());
    auto okunan = istekler_jsondan("{}");
    ASSERT_TRUE(okunan.tamam());
    EXPECT_EQ(istekler_json(*okunan), istekler_json(ArayuzIstekleri{}));
}

// Every kind of field survives a write and a read: optional and nested optional values, pairs,
// groups, variants, byte defaults that are not zero, and the other subsystems' value types.
TEST(Istekler, YazilanGeriOkunur) {
    ArayuzIstekleri i;
    i.acilacak_sayfa = 2;
    i.kayit_ekrani_komutu = KayitEkraniKomutu::KulaklikAcKapat;
    i.komut_degeri = 1;
    i.konsol_istekleri.oyuncu_secimi = std::optional<std::string>{};  // the step skipped
    i.konsol_istekleri.olay_baslat = std::pair{mac::OlayTuru::kart_olayi(mac::KartTuru::Kirmizi), uint8_t{1}};
    i.konsol_istekleri.yerel_komut = {mac::komut::TakimAdi{1, "Ev"}, mac::komut::YeniMac{}};
    i.gosteri_denetimi.emplace();
    i.gosteri_denetimi->akis_islemi.tur = akis::AkisIstegi::Tur::Ekle;
    i.gosteri_denetimi->akis_islemi.icerik = akis::alt_bant_icerigi(3);
    i.gosteri_denetimi->yeni_kural = akis::OtomasyonKurali{akis::KuralTetigi::tus(4), akis::duz_icerik(akis::EylemTuru::Logo), 5, 10, true};
    i.skor_istegi = mac::SkorKonsoluIstegi{};
    i.skor_istegi->taraf_rengi = mac::MacRengi::rgb(1, 2, 3);
    i.icerik_istegi = grafik::icerik::AltBantEkle{"Ad", "Unvan"};
    i.marka_istegi.etiket = grafik::GorunumIstegi::BirakilanGorsel;
    i.marka_istegi.veri[0] = static_cast<uint8_t>(grafik::GorselHedefi::Logo);
    i.gecis_videosu_secimi = std::optional<uint32_t>{};
    i.tus_bekleme = kisayol::KlavyeEylemi::Akis;
    i.tus_atama = std::pair{kisayol::KlavyeEylemi::Gec, kisayol::Tus::F5};
    i.ozet_komutu = 1;
    i.klip_komutu = 0;
    i.sablon_istegi = grafik::sablon_istegi::KlasoruGoster{};
    i.gecis_suresi_istegi = 0.5f;
    i.ekran_karti_secimi = std::optional(cikis::sistem::kart::KartTercihi{"GTX 1080", 1});
    i.hedef_istekleri.hedef_kalitesi = std::pair{7u, Kalite::Yok};
    i.hedef_istekleri.zayif_baglanti_istegi = ZayifBaglanti::Yari;
    i.katman_acik = grafik::KatmanAcik{9, false};

    const std::string metin = istekler_json(i);
    auto okunan = istekler_jsondan(metin);
    ASSERT_TRUE(okunan.tamam()) << okunan.hata();
    EXPECT_EQ(istekler_json(*okunan), metin);
    EXPECT_TRUE(okunan->konsol_istekleri.oyuncu_secimi.has_value());
    EXPECT_FALSE(okunan->konsol_istekleri.oyuncu_secimi->has_value());
    EXPECT_EQ(okunan->gosteri_denetimi->yeni_kural->tetik, akis::KuralTetigi::tus(4));
    EXPECT_EQ(okunan->skor_istegi->taraf_rengi, mac::MacRengi::rgb(1, 2, 3));
    EXPECT_EQ(okunan->skor_istegi->puan_tarafi, 2);
    EXPECT_EQ(okunan->hedef_istekleri, i.hedef_istekleri);
    EXPECT_EQ(okunan->ozet_komutu, 1);
    EXPECT_EQ(okunan->ekran_karti_secimi, i.ekran_karti_secimi);
    ASSERT_EQ(okunan->konsol_istekleri.yerel_komut.size(), 2u);
    EXPECT_EQ(std::get<mac::komut::TakimAdi>(okunan->konsol_istekleri.yerel_komut[0]).metin, "Ev");
    // Only what was asked is written inside a group.
    EXPECT_EQ(json::parse(metin)["hedef_istekleri"].size(), 2u);
}

TEST(Istekler, SirlarMaskeliYazilir) {
    ArayuzIstekleri i;
    i.hedef_istekleri.hedef_anahtari_kaydet = std::pair{3u, std::string("live_gizli_anahtar")};
    i.hedef_istekleri.hedef_parolasi_kaydet = std::pair{3u, std::string("parola-0123456789")};
    i.giris_istegi = std::pair{std::string("a@b.c"), std::string("gizli-parola")};
    i.kayit_istegi = KayitOlmaIstegi{"a@b.c", "gizli-parola2", "Ad"};
    i.geri_alma_istegi = std::pair{std::string("a@b.c"), std::string("gizli-parola3")};
    i.silme_onayi = std::pair{std::string("gizli-parola4"), true};
    const std::string metin = istekler_json(i);
    EXPECT_EQ(metin.find("gizli"), std::string::npos) << metin;
    EXPECT_EQ(metin.find("0123456789"), std::string::npos) << metin;
    EXPECT_EQ(json::parse(metin)["hedef_istekleri"]["hedef_anahtari_kaydet"], json::array({3, "•••"}));
}

TEST(Istekler, HataliGirdiYoluylaReddedilir) {
    struct Durum {
        const char* girdi;
        const char* hata;
    };
    const Durum durumlar[] = {
        {R"({"bilinmeyen":1})", "bilinmeyen alan: bilinmeyen"},
        {R"({"hedef_istekleri":{"yeni":1}})", "hedef_istekleri: bilinmeyen alan: yeni"},
        {R"({"acilacak_sayfa":256})", "acilacak_sayfa: sayı aralık dışında"},
        {R"({"acilacak_sayfa":-1})", "acilacak_sayfa: tam sayı bekleniyordu"},
        {R"({"kes":1})", "kes: true ya da false bekleniyordu"},
        {R"({"giris_istegi":["a"]})", "giris_istegi: iki ögeli dizi bekleniyordu"},
        {R"({"icerik_istegi":{"Yok":{}}})", "icerik_istegi: bilinmeyen seçenek: Yok"},
        {R"({"gosteri_denetimi":{"yeni_kural":{"tetik":"dk:0"}}})", "gosteri_denetimi.yeni_kural.tetik: tetik okunamadı"},
        {R"({"kes":)", "JSON okunamadı"},
    };
    for (const auto& d : durumlar) {
        auto s = istekler_jsondan(d.girdi);
        ASSERT_FALSE(s.tamam()) << d.girdi;
        EXPECT_EQ(s.hata(), d.hata) << d.girdi;
    }
}

}  // namespace
