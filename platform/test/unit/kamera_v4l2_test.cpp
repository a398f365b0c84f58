// The V4L2 back end refuses anything that is not a video node, whatever path it is handed.
#include "platform/kamera.h"

#include <gtest/gtest.h>
#include <linux/videodev2.h>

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

// What a driver declares of a YUV mode's colours: its explicit encoding and range win; its defaults
// follow from the colour space as V4L2 defines them (a camera saying nothing, or sRGB: BT.601
// video range; a JPEG colour space: full range).
TEST(KameraV4l2, SurucununRenkBildirimi) {
    using kamera::YuvMatrisi;
    struct Durum {
        uint32_t uzay, kodlama, aralik;
        YuvMatrisi matris;
        bool tam;
    } durumlar[] = {
        {V4L2_COLORSPACE_DEFAULT, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt601, false},
        {V4L2_COLORSPACE_SRGB, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt601, false},
        {V4L2_COLORSPACE_REC709, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt709, false},
        {V4L2_COLORSPACE_JPEG, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt601, true},
        {V4L2_COLORSPACE_BT2020, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt2020, false},
        {V4L2_COLORSPACE_SRGB, V4L2_YCBCR_ENC_709, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Bt709, false},
        {V4L2_COLORSPACE_REC709, V4L2_YCBCR_ENC_601, V4L2_QUANTIZATION_FULL_RANGE, YuvMatrisi::Bt601, true},
        {V4L2_COLORSPACE_JPEG, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_LIM_RANGE, YuvMatrisi::Bt601, false},
        {V4L2_COLORSPACE_SMPTE240M, V4L2_YCBCR_ENC_DEFAULT, V4L2_QUANTIZATION_DEFAULT, YuvMatrisi::Smpte240m, false},
    };
    for (const auto& d : durumlar) {
        const auto r = kamera::v4l2_rengi(d.uzay, d.kodlama, d.aralik);
        EXPECT_EQ(r.matris, d.matris) << d.uzay << " " << d.kodlama << " " << d.aralik;
        EXPECT_EQ(r.tam_aralik, d.tam) << d.uzay << " " << d.kodlama << " " << d.aralik;
    }
}

}  // namespace
