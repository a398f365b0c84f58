// Geometry of the programme frame, from the layouts' worked cases.
#include "uygulama/src/hat/yerlesim.h"

#include <gtest/gtest.h>

#include "uygulama/src/hat/gpu_hatlari.h"

using namespace hat;

TEST(YanYana, SigdirVeDoldur) {
    auto sig = yan_yana_yerlesim(0, 0, 1920, 1080, 1920, 1080, 1280, 720, false);
    ASSERT_TRUE(sig);
    EXPECT_NEAR(sig->first.hedef.w, 873.6, 1e-3);
    EXPECT_NEAR(sig->first.hedef.h, 491.4, 1e-3);
    EXPECT_NEAR(sig->first.hedef.y, 294.3, 1e-3);
    EXPECT_NEAR(sig->first.hedef.x, 57.6, 1e-3);
    EXPECT_NEAR(sig->second.hedef.x, 2 * 57.6 + 873.6, 1e-3);
    EXPECT_EQ(sig->first.kirp, (Kirpma{0, 0, 1, 1}));

    auto dol = yan_yana_yerlesim(0, 0, 1920, 1080, 1920, 1080, 1920, 1080, true);
    ASSERT_TRUE(dol);
    EXPECT_NEAR(dol->first.hedef.w, 873.6, 1e-3);
    EXPECT_NEAR(dol->first.hedef.h, 964.8, 1e-3);
    EXPECT_NEAR(dol->first.kirp[2], 0.5093, 1e-4);
    EXPECT_NEAR(dol->first.kirp[0], 0.2453, 1e-4);

    auto dikey = yan_yana_yerlesim(0, 0, 1920, 1080, 1080, 1920, 1920, 1080, false);
    ASSERT_TRUE(dikey);
    EXPECT_NEAR(dikey->first.hedef.h, 1080, 1e-3) << "dikey resim tam yüksekliğe değer";
    EXPECT_NEAR(dikey->first.hedef.y, 0, 1e-3);

    EXPECT_FALSE(yan_yana_yerlesim(0, 0, 0, 1080, 16, 9, 16, 9, false));
    EXPECT_FALSE(yan_yana_yerlesim(0, 0, 1920, 1080, 0, 9, 16, 9, false));
    EXPECT_FALSE(yan_yana_yerlesim(0, 0, 1920, 50, 16, 9, 16, 9, true)) << "iç yükseklik kalmadı";
}

TEST(Pip, KoseVeBoyut) {
    struct Durum {
        uint32_t w, h, boyut;
        uint8_t kose;
        Dikdortgen beklenen;
    };
    const Durum durumlar[] = {
        {1920, 1080, 25, 0, {57.6, 57.6, 480, 270}},
        {1920, 1080, 25, 3, {1382.4, 752.4, 480, 270}},
        {1920, 1080, 10, 0, {57.6, 57.6, 384, 216}},      // 10 acts as 20
        {1920, 1080, 80, 1, {902.4, 57.6, 960, 540}},     // 80 acts as 50
        {1080, 1920, 50, 0, {57.6, 57.6, 546.75, 972}},   // tall: 90 % of the height
    };
    for (const auto& d : durumlar) {
        auto r = pip_yerlesimi(1920, 1080, d.w, d.h, d.boyut, d.kose);
        ASSERT_TRUE(r);
        EXPECT_NEAR(r->x, d.beklenen.x, 1e-3);
        EXPECT_NEAR(r->y, d.beklenen.y, 1e-3);
        EXPECT_NEAR(r->w, d.beklenen.w, 1e-3);
        EXPECT_NEAR(r->h, d.beklenen.h, 1e-3);
    }
    EXPECT_FALSE(pip_yerlesimi(1920, 1080, 0, 1080, 25, 0));
}

TEST(DikeyKesim, OrtaSeritVeOrtaBant) {
    for (auto [w, h] : {std::pair{1080u, 1920u}, std::pair{720u, 1280u}}) {
        auto k = dikey_kirpma(1920, 1080, w, h);
        EXPECT_NEAR(k[0], 0.3418, 1e-4);
        EXPECT_EQ(k[1], 0);
        EXPECT_NEAR(k[2], 0.3164, 1e-4);
        EXPECT_EQ(k[3], 1);
    }
    auto bant = dikey_kirpma(1080, 1920, 1080, 1080);
    EXPECT_EQ(bant[0], 0);
    EXPECT_NEAR(bant[1], (1 - 0.5625) / 2, 1e-5);
    EXPECT_NEAR(bant[3], 0.5625, 1e-5);
}

TEST(Kaydirma, OrnekNumaralari) {
    EXPECT_EQ(kaydirma_ornegi(0), 4000);
    EXPECT_EQ(kaydirma_ornegi(-2), 2000);
    EXPECT_EQ(kaydirma_ornegi(2), 6000);
    EXPECT_EQ(kaydirma_ornegi(9), 6000);
    EXPECT_EQ(kaydirma_ornegi(-1.0), 3000);
}

TEST(Sigdir, DortUcKirpmaylaOrtada) {
    auto r = sigdir(1920, 1080, 1440, 1080);
    EXPECT_NEAR(r.x, 240, 1e-9);
    EXPECT_NEAR(r.w, 1440, 1e-9);
    auto k = sigdir(1920, 1080, kirpilmis_boyut(1440, 0.9f), 1080);
    EXPECT_NEAR(k.w, 1296, 1e-9);
    EXPECT_NEAR(k.x, 312, 1e-9);
}

TEST(Donusum, YuvaDegerlerindenSinirlarla) {
    // Left 60 acts as 40; colour (−80, 90, 100) acts as (−50, 50, 50).
    const uint32_t kirpma = 60u;
    const uint32_t renk = uint32_t(uint8_t(int8_t(-80))) | uint32_t(90) << 8 | uint32_t(100) << 16;
    auto d = yuvadan_donusum(3, kirpma, renk);
    EXPECT_EQ(d.bayrak, 3u);
    EXPECT_FLOAT_EQ(d.kirp[0], 0.4f);
    EXPECT_FLOAT_EQ(d.kirp[2], 0.6f);
    EXPECT_FLOAT_EQ(d.kirp[3], 1.0f);
    EXPECT_FLOAT_EQ(d.renk[0], -0.5f);
    EXPECT_FLOAT_EQ(d.renk[1], 1.5f);
    EXPECT_FLOAT_EQ(d.renk[2], 2.0f);
    EXPECT_EQ(kirpilmis_boyut(1920, 0.0001f), 1u) << "yarım pikselden az kalsa da en az 1";
}

TEST(Gorunum, UstSolDikdortgenGlAltSolaDoner) {
    auto g = gorunume_cevir(1382.4, 752.4, 480, 270, 1080);
    EXPECT_EQ(g.x, 1382);
    EXPECT_EQ(g.w, 480);
    EXPECT_EQ(g.y, 58);  // 1080 − 752.4 − 270 = 57.6
    EXPECT_EQ(g.h, 270);
}
