#include <gtest/gtest.h>

#include <cmath>

#include "kare/donustur.h"

namespace {

using kare::donustur::yeniden_ornekle;
using kare::donustur::YenidenOrnekleyici;

YenidenOrnekleyici yeni(uint32_t kanal, uint32_t hiz) {
    auto d = YenidenOrnekleyici::yeni(kanal, hiz);
    EXPECT_TRUE(d.tamam());
    return d.tamam() ? *d : YenidenOrnekleyici{};
}

TEST(YenidenOrnekle, GecersizHizVeKanalReddedilir) {
    for (uint32_t hiz : {0u, 1u, 7999u, 384001u}) {
        auto d = YenidenOrnekleyici::yeni(2, hiz);
        ASSERT_FALSE(d.tamam()) << hiz;
        EXPECT_NE(d.hata().find(std::to_string(hiz)), std::string::npos) << d.hata();
    }
    EXPECT_FALSE(YenidenOrnekleyici::yeni(0, 48000).tamam());
    EXPECT_TRUE(YenidenOrnekleyici::yeni(1, 8000).tamam());
    EXPECT_TRUE(YenidenOrnekleyici::yeni(8, 384000).tamam());
}

TEST(YenidenOrnekle, Hiz48000Degismez) {
    auto d = yeni(2, 48000);
    std::vector<float> s = {0.1f, -0.1f, 0.2f, -0.2f, 0.3f};  // an incomplete last frame
    auto c = yeniden_ornekle(d, s.data(), s.size());
    EXPECT_EQ(c, std::vector<float>(s.begin(), s.begin() + 4));
}

TEST(YenidenOrnekle, Hiz44100Paketler479Sonra480) {
    auto d = yeni(2, 44100);
    std::vector<float> p(441 * 2);
    for (size_t i = 0; i < 441; ++i) p[2 * i] = p[2 * i + 1] = static_cast<float>(i);
    auto a = yeniden_ornekle(d, p.data(), p.size());
    EXPECT_EQ(a.size(), 479u * 2);
    EXPECT_FLOAT_EQ(a[0], 0.0f);                 // position 1.0: the first frame itself
    EXPECT_NEAR(a[2], 0.91875f, 1e-5);           // position 1.91875
    EXPECT_NEAR(d.konum, 0.08125, 1e-9);
    for (size_t i = 0; i < 441; ++i) p[2 * i] = p[2 * i + 1] = static_cast<float>(441 + i);
    auto b = yeniden_ornekle(d, p.data(), p.size());
    EXPECT_EQ(b.size(), 480u * 2);
    // The time line goes on: output n sits at source frame n × 0.91875.
    EXPECT_NEAR(b[0], 479 * 0.91875f, 1e-3);
}

TEST(YenidenOrnekle, MonoVeAltiKanal) {
    auto m = yeni(1, 48000);
    std::vector<float> mono = {0.5f, -0.25f};
    EXPECT_EQ(yeniden_ornekle(m, mono.data(), 2), (std::vector<float>{0.5f, 0.5f, -0.25f, -0.25f}));
    auto a = yeni(6, 48000);
    std::vector<float> alti = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    EXPECT_EQ(yeniden_ornekle(a, alti.data(), alti.size()), (std::vector<float>{1, 2, 7, 8}));
    auto b = yeni(6, 48000);
    EXPECT_TRUE(yeniden_ornekle(b, alti.data(), 5).empty());  // shorter than one frame
    EXPECT_EQ(b.konum, 1.0);
}

TEST(YenidenOrnekle, Hiz24000YarimNoktalar) {
    auto d = yeni(2, 24000);
    std::vector<float> p;
    for (int i = 0; i < 10; ++i) p.insert(p.end(), {float(i), float(-i)});
    auto a = yeniden_ornekle(d, p.data(), p.size());
    EXPECT_EQ(a.size(), 18u * 2);
    std::vector<float> q;
    for (int i = 10; i < 20; ++i) q.insert(q.end(), {float(i), float(-i)});
    auto b = yeniden_ornekle(d, q.data(), q.size());
    ASSERT_EQ(b.size(), 40u);
    for (size_t i = 0; i < 20; ++i) EXPECT_FLOAT_EQ(b[2 * i], 9.0f + 0.5f * i) << i;
}

}  // namespace
