#include "aygit/rapor.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ortak/ceviri.h"
#include "ortak/dosya.h"
#include "ortak/gunluk.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "yakalama/test/sahte_kamera.h"

namespace fs = std::filesystem;
using yakalama::KameraBicimi;
using yakalama::KaynakGirdisi;

namespace {

// Golden files; VAVUDEVI_ALTIN_YAZ=1 rewrites them from the current output (then read them over).
void altinla(const std::string& ad, const std::string& cikti) {
    const fs::path yol = fs::path(VAVUDEVI_TEST_VERISI) / ad;
    if (std::getenv("VAVUDEVI_ALTIN_YAZ")) {
        ASSERT_TRUE(dosya::atomik_yaz(yol, cikti));
    }
    auto s = dosya::oku(yol);
    ASSERT_TRUE(s) << ad;
    EXPECT_EQ(cikti, *s) << ad;
}


KameraBicimi b(uint32_t w, uint32_t h, double hiz, uint32_t f = kamera::dortlu('4', '2', '0', 'v')) {
    return {hiz, hiz, f, w, h};
}

TEST(CihazRaporu, KameraBolumuAltinDosyalar) {
    const aygit::IstenenBicim ist;
    altinla("rapor-aygit-yok.txt", rapor::kamera_bolumu_yaz({}, {}, ist));

    KaynakGirdisi tam{"Integrated Camera", "/dev/v4l/by-id/usb-Integrated-video-index0",
                      {b(640, 480, 30), b(1920, 1080, 29.97)}, 0};
    altinla("rapor-tek-1080p.txt", rapor::kamera_bolumu_yaz({tam}, {tam}, ist));

    KaynakGirdisi olcekli{"USB Kamera", "/dev/v4l/by-path/pci-0000:00:14.0-usb-0:2:1.0-video-index0",
                          {b(1280, 720, 30), b(640, 480, 30)}, 1};
    KaynakGirdisi bos{"Kamera", "/dev/video4", {}, 1};
    KaynakGirdisi yok{"Garip Kamera", "/dev/video6", {}, 1};
    for (uint32_t i = 0; i < 15; ++i) yok.bicimler.push_back(b(160 + 16 * i, 120, 30, kamera::dortlu('Y', 'U', 'Y', '2')));
    // The USB camera was plugged out between the two enumerations.
    altinla("rapor-karisik.txt", rapor::kamera_bolumu_yaz({olcekli, bos, yok}, {bos, yok}, ist));
}

TEST(CihazRaporu, DurumSatirlari) {
    EXPECT_EQ(izin_satirlarini_yaz(std::nullopt, IZIN_VERILDI),
              "\n== DURUM ==\n\n"
              "  izin     : kamera izni VERİLDİ\n"
              "  son hata : yok\n"
              "  gizlilik : kamera açık · mikrofon açık · paket: yok (zip)\n");
    EXPECT_NE(izin_satirlarini_yaz(std::string("kamera açılamadı"), IZIN_VERILDI).find("  son hata : kamera açılamadı\n"),
              std::string::npos);
}

TEST(CihazRaporu, GunlukKuyrugu) {
    std::string iki_yuz;
    for (int i = 1; i <= 200; ++i) iki_yuz += "satır " + std::to_string(i) + "\n";
    const std::string k = rapor::gunluk_kuyrugu(iki_yuz);
    EXPECT_EQ(k.rfind("satır 141\n", 0), 0u);
    EXPECT_TRUE(k.ends_with("\nsatır 200"));
    EXPECT_EQ(std::count(k.begin(), k.end(), '\n'), 59);
    EXPECT_EQ(rapor::gunluk_kuyrugu("bir\niki\nüç\n\n  \n"), "bir\niki\nüç");
    EXPECT_EQ(rapor::gunluk_kuyrugu(""), "  (günlük boş)\n");
    EXPECT_EQ(rapor::gunluk_kuyrugu(" \n\t\u00a0"), "  (günlük boş)\n");
    EXPECT_EQ(rapor::gunluk_kuyrugu("a\xff\n"), "  (günlük boş)\n");
    EXPECT_EQ(rapor::gunluk_kuyrugu("tek satır"), "tek satır");
}

TEST(CihazRaporu, DosyaMasaustuneAdiylaYazilir) {
    sinama::GeciciKlasor g;
    const fs::path ev = g.yol() / "ev";
    fs::create_directories(ev / "Masaüstü");
    fs::create_directories(g.yol() / "ayar");
    std::ofstream(g.yol() / "ayar" / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n";
    sinama::OrtamDegistir o{{{"HOME", ev.string()},
                             {"XDG_CONFIG_HOME", (g.yol() / "ayar").string()},
                             {"XDG_STATE_HOME", (g.yol() / "durum").string()}}};
    gunluk::yaz(GunlukSeviyesi::Bilgi, "uygulama", "açıldı · sınama");
    auto r = rapor::rapor_dosyasini_yaz("—— CİHAZ RAPORU · kamera ——\n", std::nullopt, IZIN_VERILDI);
    ASSERT_TRUE(r) << r.hata().sebep;
    EXPECT_EQ(r->parent_path(), ev / "Masaüstü");
    const std::string ad = r->filename().string();
    EXPECT_EQ(ad.rfind("cihaz-raporu-", 0), 0u);
    EXPECT_EQ(ad.substr(ad.size() - 4), ".txt");
    EXPECT_GT(std::stoll(ad.substr(13)), 1'600'000'000);
    const std::string icerik = *dosya::oku(*r);
    EXPECT_NE(icerik.find("\n== SON GÜNLÜK ==\n\n"), std::string::npos);
    EXPECT_NE(icerik.find("BİLGİ uygulama: açıldı · sınama"), std::string::npos);
    EXPECT_NE(icerik.back(), '\n');  // the file ends without a final line feed
    EXPECT_EQ(rapor::bildirim_metni(r), "✅ yazıldı: " + r->string());
}

TEST(CihazRaporu, KlasorYedekleri) {
    sinama::GeciciKlasor g;
    const fs::path ev = g.yol() / "ev";
    fs::create_directories(ev);
    sinama::OrtamDegistir o{{{"HOME", ev.string()},
                             {"XDG_CONFIG_HOME", (g.yol() / "ayar").string()},
                             {"TMPDIR", (g.yol() / "gecici").string()}}};
    fs::create_directories(g.yol() / "gecici");
    EXPECT_EQ(rapor::rapor_klasoru(), g.yol() / "gecici");  // no Desktop at all
    fs::create_directories(ev / "Desktop");
    EXPECT_EQ(rapor::rapor_klasoru(), ev / "Desktop");
    EXPECT_EQ(rapor::dosya_adi(1'700'000'000), "cihaz-raporu-1700000000.txt");
    EXPECT_EQ(rapor::dosya_adi(-5), "cihaz-raporu-0.txt");
}

TEST(CihazRaporu, YazilamayanDosyaBildirimi) {
    Sonuc<fs::path, rapor::YazmaHatasi> r = hata(rapor::YazmaHatasi{"/yok/cihaz-raporu-1.txt", "izin yok"});
    EXPECT_EQ(rapor::bildirim_metni(r), "❌ yazılamadı: /yok/cihaz-raporu-1.txt — sebep: izin yok");
}

// A report that cannot be written where it goes (its folder is gone): the notice carries the
// system's text alone, in either language.
TEST(CihazRaporu, YazilamayanRaporSistemMetniyle) {
    sinama::DilKoru koru;
    sinama::GeciciKlasor g;
    fs::create_directories(g.yol() / "ev");
    sinama::OrtamDegistir o{{{"HOME", (g.yol() / "ev").string()},
                             {"XDG_CONFIG_HOME", (g.yol() / "ayar").string()},
                             {"TMPDIR", (g.yol() / "gecici").string()}}};
    const auto r = rapor::rapor_dosyasini_yaz("bölüm\n", std::nullopt, 0);
    ASSERT_FALSE(r);
    const std::string yol = r.hata().yol.string(), sistem = std::strerror(ENOENT);
    EXPECT_TRUE(yol.starts_with((g.yol() / "gecici" / "cihaz-raporu-").string())) << yol;
    ceviri::DIL.store(0);
    EXPECT_EQ(rapor::bildirim_metni(r), "❌ yazılamadı: " + yol + " — sebep: " + sistem);
    ceviri::DIL.store(1);
    EXPECT_EQ(rapor::bildirim_metni(r), "❌ couldn't write: " + yol + " — reason: " + sistem);
}

TEST(CihazRaporu, SahteKamerayla) {
    sinama::SahteArkaUc u;
    aygit::bicim_onbellegini_bosalt();
    u.dugum_tablosu["/dev/video0"] = {"Integrated Camera", kamera::YETENEK_GORUNTU_YAKALAMA,
                                      "/dev/v4l/by-id/usb-Integrated-video-index0",
                                      {sinama::tur(kamera::dortlu('M', 'J', 'P', 'G'), 1920, 1080, 30)}};
    const std::string s = kamera_raporunu_yaz();
    EXPECT_NE(s.find("  ✅ hat bu aygıtı AÇABİLİR\n"), std::string::npos);
    EXPECT_NE(s.find("1 aygıttan 1 tanesi hat tarafından açılabilir\n"), std::string::npos);
}

}  // namespace
