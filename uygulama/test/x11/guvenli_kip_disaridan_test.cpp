// Safe mode from outside: the start finds one graphics card (a DRM card in the program's own view of
// /sys, made in a mount namespace) whose row in the card cache says it showed memory growth, and
// nothing chosen by the operator. The program draws its windows and its media line with the
// driver's software rasteriser, names it in the log, and a recording started from the window
// decodes with the PROGRAM picture.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::Oturum;
using x11_fiksturu::seritte;

// The shell lines that give the program a /sys/class with one card of its own beside the real
// classes, then start it ("$0"). `yer`: a folder of the test's for the real classes' mount.
std::string sahte_kart_betigi(const fs::path& yer) {
    const std::string y = yer.string();
    return "set -e; mkdir -p '" + y + "'; mount --bind /sys/class '" + y + "'; mount -t tmpfs none /sys/class; "
           "for e in '" + y + "'/*; do ln -s \"$e\" /sys/class/\"${e##*/}\"; done; rm -f /sys/class/drm; "
           "d=/sys/class/drm/card0/device; mkdir -p $d/drm/renderD128; echo 226:128 > $d/drm/renderD128/dev; "
           "echo 0x10de > $d/vendor; echo 0x1b80 > $d/device; exec \"$0\"";
}

TEST(GuvenliKipDisaridan, YazilimlaCizerVeKaydeder) {
    for (const char* arac : {"unshare", "mount", "ffmpeg", "xdotool"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    // A mount namespace needs root or user namespaces; without one the card cannot be shown.
    if (sinama::calistir({"unshare", "-m", "true"}).cikis_kodu != 0) GTEST_SKIP() << "bağlama ad alanı açılamıyor";

    auto k = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                     "color=c=red:s=320x180:r=30", "-t", "10", "-c:v", "libx264", "-preset",
                                     "ultrafast", "-pix_fmt", "yuv420p", (veri / "varliklar/medya-1.mp4").string()},
                                    {}, 60);
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tKırmızı\t1\n";
    // The card as the cache knows it (vendor 0x10de, device 0x1b80, named by its card folder), its
    // encoder working, marked by the memory watchdog.
    const std::string onbellek = "vavudevi-kart\t3\n4318\t7040\t\tcard0\t+0:0:h264_vaapi\t1\n";
    std::ofstream(veri / "kart.tsv") << onbellek;

    Oturum o(k, 1360, 860, {"unshare", "-m", "sh", "-c", sahte_kart_betigi(*k / "siniflar")});
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const std::string gunluk = o.c.gunluk();
    EXPECT_NE(gunluk.find("ekran kartı: llvmpipe"), std::string::npos) << gunluk;
    const size_t satir = gunluk.find("güvenli kip: yazılımla çiziliyor · pencereler llvmpipe");
    ASSERT_NE(satir, std::string::npos) << gunluk;
    EXPECT_NE(gunluk.substr(satir, gunluk.find('\n', satir) - satir).find("· medya hattı llvmpipe"), std::string::npos)
        << gunluk;
    // The cache was used as it was: the card was not tried again and keeps its mark.
    EXPECT_EQ(sinama::dosya_oku(veri / "kart.tsv"), onbellek);

    // The red video on PROGRAM with the keys, recorded for a few seconds.
    ASSERT_TRUE(sinama::bekle([&] { return !x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu").empty(); }, 60s));
    ASSERT_TRUE(o.programa_al("1", "video:medya-1.mp4")) << sinama::dosya_oku(veri / "oturum.tsv");
    ASSERT_TRUE(o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); }))
        << o.c.gunluk();
    const auto yeter = [](const json& t) { return x11_fiksturu::kayit_saniyesi(t).value_or(0) >= 3; };
    ASSERT_TRUE(yeter(o.bekle(yeter, 90s))) << o.c.gunluk();
    o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
    ASSERT_TRUE(seritte(o.bekle([](const json& j) { return seritte(j, "Kaydı başlat"); }, 60s), "Kaydı başlat"))
        << o.c.gunluk();

    std::vector<fs::path> mp4;
    for (const auto& e : fs::directory_iterator(*k / "Videos/Vavudevi"))
        if (e.path().extension() == ".mp4") mp4.push_back(e.path());
    ASSERT_EQ(mp4.size(), 1u) << o.c.gunluk();
    // The middle picture, 4 × 4, is the video's red.
    const auto kare = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-sseof", "-1.5", "-i",
                                        mp4[0].string(), "-frames:v", "1", "-vf", "scale=4:4", "-f", "rawvideo",
                                        "-pix_fmt", "rgb24", "-"},
                                       {}, 60);
    ASSERT_EQ(kare.cikti.size(), 48u) << kare.hata;
    for (size_t i = 0; i < 48; i += 3) {
        const int kr = uint8_t(kare.cikti[i]), ye = uint8_t(kare.cikti[i + 1]), ma = uint8_t(kare.cikti[i + 2]);
        EXPECT_TRUE(kr > 150 && ye < 80 && ma < 80) << i / 3 << ": " << kr << "," << ye << "," << ma;
    }
}

}  // namespace
