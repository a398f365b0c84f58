// The device report page on real frames: the verdict of each kind of entry, the card grid, and
// the bar driving the applier: the saved report on the Desktop with the permission the camera back
// end gives, the green notice, and "Kaynakları yenile" clearing it.
#include <gtest/gtest.h>

#include <filesystem>

#include "sinama/ekran.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/arayuz/cihaz_raporu_sayfasi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kaynak/kaynak_acicilari.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"
#include "yakalama/test/sahte_kamera.h"

namespace {

using yakalama::KameraBicimi;
using yakalama::KaynakGirdisi;

constexpr uint32_t K420V = kamera::dortlu('4', '2', '0', 'v');

KaynakGirdisi girdi(uint8_t tur, std::vector<KameraBicimi> bicimler = {}) {
    KaynakGirdisi g;
    g.ad = "Aygıt";
    g.anahtar = "/dev/video0";
    g.tur = tur;
    g.bicimler = std::move(bicimler);
    return g;
}

TEST(CihazRaporuSayfasi, HukumSatirlari) {
    std::vector<KameraBicimi> sekiz;
    for (uint32_t i = 0; i < 8; ++i) sekiz.push_back({30, 30, kamera::dortlu('Y', 'U', 'Y', 'V'), 640 + 160 * (7 - i), 480});
    struct Durum {
        const char* ad;
        KaynakGirdisi g;
        std::optional<std::string> metin;
        uint32_t renk;
        std::optional<std::string> sunulanlar;
    };
    const Durum durumlar[] = {
        {"tam", girdi(0, {{30, 30, K420V, 1920, 1080}}), "hat bu aygıtı AÇABİLİR", 0x71D083, std::nullopt},
        {"olcekli", girdi(1, {{30, 30, K420V, 1280, 720}, {60, 60, K420V, 1280, 720}}),
         "hat bu aygıtı AÇABİLİR — 1280×720 ile (istenen boyut yok, hat ölçekler)", 0x71D083, std::nullopt},
        {"sekiz biçim", girdi(4, sekiz), "hat bu aygıtı AÇAMAZ — istenen biçim yok", 0xFFC53D,
         "    sunduğu: 640×480 'YUYV' · 800×480 'YUYV' · 960×480 'YUYV' · 1120×480 'YUYV' · 1280×480 'YUYV' · "
         "1440×480 'YUYV'"},
        {"bos kamera", girdi(0), "hat bu aygıtı AÇAMAZ — hiç biçim okunamadı", 0xEC5D5E, std::nullopt},
        // The inputs and files have no formats and work all the same: no verdict at all.
        {"video", girdi(yakalama::KAYNAK_VIDEO), std::nullopt, 0, std::nullopt},
        {"telefon", girdi(yakalama::KAYNAK_TELEFON), std::nullopt, 0, std::nullopt},
        {"srt", girdi(yakalama::KAYNAK_SRT), std::nullopt, 0, std::nullopt},
        {"ekran", girdi(yakalama::KAYNAK_EKRAN), std::nullopt, 0, std::nullopt},
        {"tekrar", girdi(yakalama::KAYNAK_EKRAN + 1), std::nullopt, 0, std::nullopt},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        const auto h = cihaz_raporu::hukum(c.g);
        ASSERT_EQ(h.has_value(), c.metin.has_value());
        if (!h) continue;
        EXPECT_EQ(h->metin, *c.metin);
        EXPECT_EQ(h->renk, c.renk);
        EXPECT_EQ(h->sunulanlar, c.sunulanlar);
    }
}

TEST(CihazRaporuSayfasi, KartIzgarasi) {
    struct Durum {
        size_t n;
        float genislik;
        uint32_t sutun;
        float kart, girinti;
    };
    const Durum durumlar[] = {
        {4, 1908, 3, 620, 0}, {1, 1908, 1, 760, 574}, {0, 1908, 1, 760, 574},
        {2, 1000, 2, 488, 0}, {3, 500, 1, 500, 0},    {5, 300, 1, 300, 0},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(testing::Message() << c.n << " × " << c.genislik);
        const auto z = cihaz_raporu::izgara(c.n, c.genislik);
        EXPECT_EQ(z.sutun, c.sutun);
        EXPECT_FLOAT_EQ(z.kart, c.kart);
        EXPECT_FLOAT_EQ(z.girinti, c.girinti);
    }
}

// The page and its bar with the applier's two steps after each frame, as the program runs them.
TEST(CihazRaporuSayfasi, KaydetYesilYenileTemizler) {
    sinama::GeciciKlasor ev;
    sinama::OrtamDegistir ortam{{{"HOME", ev.yol().string()},
                                 {"XDG_DATA_HOME", (ev / "veri").string()},
                                 {"XDG_CONFIG_HOME", (ev / "ayar").string()},
                                 {"XDG_STATE_HOME", (ev / "durum").string()}}};
    std::filesystem::create_directories(ev / "Desktop");
    sinama::SahteArkaUc arka;
    arka.dugum_tablosu["/dev/video0"].kart = "Kamera";
    arka.dugum_tablosu["/dev/video0"].erisilebilir = false;

    UygulamaDurumu d;
    kaynaklar::KaynakAcicilari acicilar;
    std::vector<KaynakGirdisi> kameralar;
    acicilar.kameralari_listele = [&] { return kameralar; };
    d.kaynak_alani.acicilar = &acicilar;
    d.cihaz_raporu_bildirimi.reset();

    sinama::EkranSinamasi s(
        [&](arayuz::Ui& ui, ArayuzIstekleri& i) {
            cihaz_raporu::cihaz_raporu_cubugu(ui, false, i);
            cihaz_raporu::cihaz_raporu_sayfasi(ui, {d.kaynaklar, d.kamera_raporu, &d.cihaz_raporu_bildirimi, false});
            kamera_raporu_istegini_uygula(d, i);
            cihaz_raporu_isteklerini_uygula(d, i);
        },
        {.pencere = {1400, 900}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    ASSERT_NE(s.bul("0 kaynak bulundu"), nullptr);
    EXPECT_EQ(s.bul("Günlüğü göster"), nullptr);
    EXPECT_NE(s.bul("HAT: 1920×1080 420V"), nullptr);

    // "Kaynakları yenile" asks the system again: a camera appears, the permission is read.
    kameralar.push_back(girdi(0, {{30, 30, K420V, 1920, 1080}}));
    ASSERT_TRUE(s.tikla("Kaynakları yenile"));
    s.ciz();
    ASSERT_NE(s.bul("1 kaynak bulundu"), nullptr);
    EXPECT_NE(s.bul("hat bu aygıtı AÇABİLİR"), nullptr);

    ASSERT_TRUE(s.tikla("Dosyaya kaydet"));
    s.ciz();
    std::vector<std::filesystem::path> dosyalar;
    for (const auto& e : std::filesystem::directory_iterator(ev / "Desktop")) dosyalar.push_back(e.path());
    ASSERT_EQ(dosyalar.size(), 1u);
    const std::string ad = dosyalar[0].filename().string();
    EXPECT_TRUE(ad.starts_with("cihaz-raporu-") && ad.ends_with(".txt")) << ad;
    EXPECT_NE(sinama::dosya_oku(dosyalar[0]).find("  izin     : kamera izni REDDEDİLDİ — /dev/video* bu kullanıcıya kapalı"),
              std::string::npos);
    const auto bildirimler = s.hepsi("rapor-bildirimi");
    ASSERT_EQ(bildirimler.size(), 1u);
    EXPECT_EQ(bildirimler[0]->metin, "✅ yazıldı: " + dosyalar[0].string());

    ASSERT_TRUE(s.tikla("Kaynakları yenile"));
    s.ciz();
    EXPECT_TRUE(s.hepsi("rapor-bildirimi").empty());
}

}  // namespace
