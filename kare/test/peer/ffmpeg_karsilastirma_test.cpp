#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "kare/donustur.h"
#include "sinama/sinama.h"

namespace {

std::string oku(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

double psnr(const uint8_t* a, const uint8_t* b, size_t n, size_t adim) {
    double t = 0;
    size_t say = 0;
    for (size_t i = 0; i < n; i += adim, ++say) {
        const double d = double(a[i]) - double(b[i]);
        t += d * d;
    }
    if (t == 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / (t / double(say)));
}

TEST(Nv12Ffmpeg, Testsrc2BiriKarsiBt709) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor d;
    const std::string ff = sinama::arac_bul("ffmpeg");
    auto a = sinama::calistir({ff, "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=1", "-frames:v", "1",
                               "-pix_fmt", "bgra", "-f", "rawvideo", (d / "k.bgra").string()});
    ASSERT_EQ(a.cikis_kodu, 0) << a.hata;
    auto b = sinama::calistir({ff, "-v", "error", "-f", "rawvideo", "-pix_fmt", "bgra", "-s", "1920x1080", "-i",
                               (d / "k.bgra").string(), "-vf",
                               "scale=out_color_matrix=bt709:out_range=tv:flags=neighbor,format=nv12", "-f", "rawvideo",
                               (d / "r.nv12").string()});
    ASSERT_EQ(b.cikis_kodu, 0) << b.hata;
    const std::string bgra = oku(d / "k.bgra"), ref = oku(d / "r.nv12");
    ASSERT_EQ(bgra.size(), 1920u * 1080 * 4);
    ASSERT_EQ(ref.size(), 1920u * 1080 * 3 / 2);
    auto biz = kare::donustur::bgra_nv12(reinterpret_cast<const uint8_t*>(bgra.data()), bgra.size(), 1920, 1080,
                                         1920 * 4, 1920, 1080);
    const auto* r = reinterpret_cast<const uint8_t*>(ref.data());
    const size_t alan = 1920 * 1080;
    const double y = psnr(biz.data(), r, alan, 1);
    const double cb = psnr(biz.data() + alan, r + alan, alan / 2, 2);
    const double cr = psnr(biz.data() + alan + 1, r + alan + 1, alan / 2 - 1, 2);
    EXPECT_GE(y, 50) << "Y " << y;
    EXPECT_GE(cb, 50) << "Cb " << cb;
    EXPECT_GE(cr, 50) << "Cr " << cr;
    std::printf("PSNR Y %.1f dB, Cb %.1f dB, Cr %.1f dB\n", y, cb, cr);
}

TEST(YenidenOrnekleFfmpeg, Ton44100SnrEllidenBuyuk) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-f", "lavfi", "-i",
                               "sine=frequency=1000:sample_rate=44100:duration=2", "-ac", "2", "-f", "f32le", "-"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const size_t n = s.cikti.size() / 4;
    ASSERT_GT(n, 44100u);
    const float* x = reinterpret_cast<const float*>(s.cikti.data());
    auto d = kare::donustur::YenidenOrnekleyici::yeni(2, 44100);
    ASSERT_TRUE(d.tamam());
    // Packets of 1,024 frames, as a decoder hands them over.
    std::vector<float> cikti;
    for (size_t i = 0; i < n; i += 2048) {
        auto c = kare::donustur::yeniden_ornekle(*d, x + i, std::min<size_t>(2048, n - i));
        cikti.insert(cikti.end(), c.begin(), c.end());
    }
    const size_t m = cikti.size() / 2;
    EXPECT_NEAR(double(m), double(n / 2) * 48000.0 / 44100.0, 2.0);
    // Fit the 1 kHz sine (amplitude and phase) on the left channel, away from the edges; the
    // rest is noise.
    double re = 0, im = 0;
    const size_t bas = 4800, son = m - 4800;
    for (size_t i = bas; i < son; ++i) {
        const double w = 2 * M_PI * 1000.0 * double(i) / 48000.0;
        re += cikti[2 * i] * std::cos(w);
        im += cikti[2 * i] * std::sin(w);
    }
    re *= 2.0 / double(son - bas);
    im *= 2.0 / double(son - bas);
    double sinyal = 0, gurultu = 0;
    for (size_t i = bas; i < son; ++i) {
        const double w = 2 * M_PI * 1000.0 * double(i) / 48000.0;
        const double model = re * std::cos(w) + im * std::sin(w);
        sinyal += model * model;
        gurultu += (cikti[2 * i] - model) * (cikti[2 * i] - model);
    }
    const double snr = 10 * std::log10(sinyal / gurultu);
    EXPECT_GE(snr, 50) << snr;
    std::printf("SNR %.1f dB\n", snr);
}

}  // namespace
