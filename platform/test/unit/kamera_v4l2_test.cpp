// The V4L2 back end refuses anything that is not a video node, whatever path it is handed.
#include "platform/kamera.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace {

TEST(KameraV4l2, VideoDugumuOlmayanAcilmaz) {
    auto& a = kamera::arka_uc();
    for (const char* yol : {"/etc/passwd", "/dev/zero", "/dev/null", "/yok/video0", "/tmp"}) {
        auto r = a.ac(yol);
        EXPECT_FALSE(r) << yol;
        EXPECT_FALSE(a.sorgula(yol)) << yol;
    }
    for (const auto& d : a.dugumler()) EXPECT_EQ(d.rfind("/dev/video", 0), 0u) << d;
    EXPECT_EQ(a.kalici_anahtar("/dev/null"), "/dev/null");
}

TEST(KameraV4l2, DogalTurlerVeKodlar) {
    std::vector<kamera::V4l2Turu> t = {{kamera::v4l2_dortlu('Y', 'U', 'Y', 'V'), 640, 480, 1, 30},
                                       {kamera::v4l2_dortlu('M', 'J', 'P', 'G'), 1920, 1080, 1001, 30000},
                                       {kamera::v4l2_dortlu('N', 'V', '1', '2'), 320, 240, 0, 0}};
    auto d = kamera::dogal_turler(t);
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].fourcc, kamera::dortlu('Y', 'U', 'Y', '2'));
    EXPECT_DOUBLE_EQ(d[0].hiz, 30);
    EXPECT_NEAR(d[1].hiz, 29.97, 0.001);
    EXPECT_EQ(d[1].indeks, 1u);
    EXPECT_EQ(d[2].hiz, 0);
    EXPECT_EQ(d[2].fourcc, kamera::dortlu('N', 'V', '1', '2'));
    EXPECT_EQ(kamera::v4l2_kodu(kamera::sistem_kodu(kamera::v4l2_dortlu('U', 'Y', 'V', 'Y'))),
              kamera::v4l2_dortlu('U', 'Y', 'V', 'Y'));
}

}  // namespace
