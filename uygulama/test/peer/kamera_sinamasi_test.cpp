// The --kamera check of the recording self-test on a machine without cameras.
#include <glob.h>
#include <gtest/gtest.h>

#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

bool kamera_dugumu_var() {
    glob_t g{};
    const bool var = ::glob("/dev/video*", 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    ::globfree(&g);
    return var;
}

TEST(KameraSinamasi, KameraYoksaBulunamadiVeDosyaYok) {
    if (kamera_dugumu_var()) GTEST_SKIP() << "bu makinede kamera düğümü var";
    sinama::GeciciKlasor g;
    const std::string cikti = (g.yol() / "k.mp4").string();
    auto r = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + cikti, "--kamera"},
                              {{"HOME", g.yol().string()}, {"DISPLAY", std::nullopt}}, 30);
    EXPECT_EQ(r.cikis_kodu, 2) << r.hata;
    EXPECT_NE(r.hata.find("KAYIT_SINAMASI hata=1. kamera bulunamadı\n"), std::string::npos) << r.hata;
    EXPECT_FALSE(fs::exists(cikti));
}

}  // namespace
