#include "kare/stereo_cevirici.h"

#include <gtest/gtest.h>

#include <cmath>

extern "C" {
#include <libavutil/channel_layout.h>
}

namespace {

using kare::StereoCevirici;

TEST(StereoCevirici, IkiKanalaIndirme) {
    // Three frames of each layout: mono copied to both sides, stereo kept, 5.1 mixed down with the
    // centre on both sides and the surround on its own side.
    StereoCevirici ik;
    AVChannelLayout mono = AV_CHANNEL_LAYOUT_MONO, stereo = AV_CHANNEL_LAYOUT_STEREO, bes = AV_CHANNEL_LAYOUT_5POINT1;
    const float m[] = {0.1f, -0.2f, 0.3f};
    EXPECT_EQ(ik.donustur(m, 3, mono, 48000, 48000), (std::vector<float>{0.1f, 0.1f, -0.2f, -0.2f, 0.3f, 0.3f}));
    const float s[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    EXPECT_EQ(ik.donustur(s, 3, stereo, 48000, 48000), std::vector<float>(s, s + 6));
    // 5.1 order: FL FR FC LFE BL BR; only the centre sounds, then only the back right.
    std::vector<float> b(6 * 2, 0.0f);
    b[2] = 0.5f;
    b[6 + 5] = 0.5f;
    const auto c = ik.donustur(b.data(), 2, bes, 48000, 48000);
    ASSERT_EQ(c.size(), 4u);
    EXPECT_GT(c[0], 0.1f);
    EXPECT_FLOAT_EQ(c[0], c[1]);
    EXPECT_NEAR(c[2], 0.0f, 1e-6);
    EXPECT_GT(c[3], 0.1f);
}

// Amplitude of `hz` on one side of interleaved stereo at 48 kHz (a least-squares sine fit).
double genlik(const std::vector<float>& s, size_t yan, size_t bas, size_t son, double hz) {
    double re = 0, im = 0;
    for (size_t i = bas; i < son; ++i) {
        const double w = 2 * M_PI * hz * double(i) / 48000.0;
        re += s[2 * i + yan] * std::cos(w);
        im += s[2 * i + yan] * std::sin(w);
    }
    return 2.0 * std::hypot(re, im) / double(son - bas);
}

// A 10 kHz tone at 44.1 kHz in decoder-sized blocks: at 48 kHz it keeps its level and brings no
// image (a rate change without a filter mirrors it to 6.1 and 13.9 kHz), and the blocks join
// without a gap (the count of frames follows the rate). Mono at 32 kHz is doubled and kept too;
// 5.1 at 44.1 kHz is mixed down and resampled at once.
TEST(StereoCevirici, HizDegisimiSuzgecli) {
    struct Durum {
        AVChannelLayout duzen;
        int hiz;
        double hz;
    } durumlar[] = {{AV_CHANNEL_LAYOUT_STEREO, 44100, 10000}, {AV_CHANNEL_LAYOUT_MONO, 32000, 10000},
                    {AV_CHANNEL_LAYOUT_5POINT1, 44100, 9000}};
    for (const auto& d : durumlar) {
        const int kanal = d.duzen.nb_channels;
        const size_t n = size_t(d.hiz) * 2;
        std::vector<float> giris(n * size_t(kanal), 0.0f);
        for (size_t i = 0; i < n; ++i) {
            const float v = float(0.5 * std::sin(2 * M_PI * d.hz * double(i) / d.hiz));
            if (kanal == 6) giris[i * 6 + 2] = v;  // the centre only
            else
                for (int c = 0; c < kanal; ++c) giris[i * size_t(kanal) + size_t(c)] = v;
        }
        StereoCevirici ik;
        std::vector<float> cikti;
        for (size_t i = 0; i < n; i += 1024) {
            const size_t adet = std::min<size_t>(1024, n - i);
            auto c = ik.donustur(giris.data() + i * size_t(kanal), adet, d.duzen, d.hiz, 48000);
            cikti.insert(cikti.end(), c.begin(), c.end());
        }
        const size_t m = cikti.size() / 2;
        EXPECT_NEAR(double(m), double(n) * 48000.0 / d.hiz, 64.0) << d.hiz;
        const size_t bas = 4800, son = m - 4800;
        // 5.1's centre reaches each side at −3 dB (float sound is not scaled down: the mixer's
        // limiter takes what goes past full scale).
        const double beklenen = kanal == 6 ? 0.5 * M_SQRT1_2 : 0.5;
        for (size_t yan = 0; yan < 2; ++yan) {
            const double a = genlik(cikti, yan, bas, son, d.hz);
            EXPECT_NEAR(20 * std::log10(a / beklenen), 0.0, 0.1) << d.hiz << " side " << yan;
            // The source's images at its rate ± the tone, as they land below 24 kHz.
            const double alt = double(d.hiz) - d.hz, ust = double(d.hiz) + d.hz;
            for (double ayna : {alt, 48000.0 - alt, ust - 48000.0, 48000.0 - ust}) {
                if (ayna > 50 && ayna < 24000 && std::fabs(ayna - d.hz) > 100) {
                    EXPECT_LT(20 * std::log10(genlik(cikti, yan, bas, son, ayna) / a + 1e-12), -60.0)
                        << d.hiz << " image at " << ayna << " Hz";
                }
            }
        }
    }
}

TEST(StereoCevirici, KanalsizVeHizsizHicbirSeyVermez) {
    StereoCevirici ik;
    AVChannelLayout bos{};
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    const float s[] = {0.1f, 0.2f};
    EXPECT_FALSE(ik.hazirla(bos, 48000, 48000));
    EXPECT_TRUE(ik.donustur(s, 1, bos, 48000, 48000).empty());
    EXPECT_FALSE(ik.hazirla(stereo, 0, 48000));
    EXPECT_TRUE(ik.donustur(s, 1, stereo, 48000, 0).empty());
}

}  // namespace
