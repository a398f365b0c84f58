// The splash canvas: sizes at several scales, the progress segment, the fade and the drawn pixels.
#include <gtest/gtest.h>

#include "uygulama/src/pencere/acilis_ekrani.h"

namespace {

TEST(AcilisEkrani, OlculerOlcegeGore) {
    struct Durum {
        float s;
        int32_t W, H, B, logo_x, logo_y, L, T, x0, y0;
    };
    // 72 dpi is clamped up to 1; 480 dpi down to 4.
    const Durum durumlar[] = {
        {1.0f, 420, 240, 88, 166, 44, 168, 3, 126, 204},
        {1.5f, 630, 360, 132, 249, 66, 252, 5, 189, 306},
        {4.0f, 1680, 960, 352, 664, 176, 672, 12, 504, 816},
    };
    for (const auto& d : durumlar) {
        const auto o = acilis::olculer(d.s);
        EXPECT_EQ(o.W, d.W) << d.s;
        EXPECT_EQ(o.H, d.H) << d.s;
        EXPECT_EQ(o.B, d.B) << d.s;
        EXPECT_EQ(o.logo_x, d.logo_x) << d.s;
        EXPECT_EQ(o.logo_y, d.logo_y) << d.s;
        EXPECT_EQ(o.L, d.L) << d.s;
        EXPECT_EQ(o.T, d.T) << d.s;
        EXPECT_EQ(o.x0, d.x0) << d.s;
        EXPECT_EQ(o.y0, d.y0) << d.s;
    }
}

// The wordmark (921 × 160) sits in a band round(34 s) high from round(146 s); at 108, 120 and 168
// dpi that band is one pixel shorter than round(180 s) − round(146 s), which moves the top.
TEST(AcilisEkrani, YaziLogosununYeriDpiyeGore) {
    struct Durum {
        int dpi;
        int32_t w, h, x, y;
    };
    const Durum durumlar[] = {
        {96, 150, 26, 135, 150},  {108, 167, 29, 153, 168}, {120, 190, 33, 167, 188},
        {144, 224, 39, 203, 225}, {168, 265, 46, 235, 263}, {192, 299, 52, 270, 300},
    };
    for (const auto& d : durumlar) {
        const auto y = acilis::yazi_yeri(acilis::olculer(float(d.dpi) / 96.0f), 921, 160);
        EXPECT_EQ(y.w, d.w) << d.dpi;
        EXPECT_EQ(y.h, d.h) << d.dpi;
        EXPECT_EQ(y.x, d.x) << d.dpi;
        EXPECT_EQ(y.y, d.y) << d.dpi;
    }
}

TEST(AcilisEkrani, ParcaVeSolma) {
    const auto p = acilis::parca(650, 168);  // p = 0.5
    EXPECT_EQ(p.bas, 51);
    EXPECT_EQ(p.son, 118);
    EXPECT_EQ(acilis::parca(0, 168).bas, 0);
    EXPECT_EQ(acilis::parca(0, 168).son, 0);  // enters from the left
    EXPECT_EQ(acilis::parca(1300 + 650, 168).bas, 51);
    EXPECT_EQ(acilis::parca(1299, 168).son, 168);
    EXPECT_EQ(acilis::opaklik(0), 0);
    EXPECT_EQ(acilis::opaklik(80), 127);
    EXPECT_EQ(acilis::opaklik(160), 255);
    EXPECT_EQ(acilis::opaklik(5000), 255);
    EXPECT_EQ(acilis::yuvarla(2.5), 3);
    EXPECT_EQ(acilis::yuvarla(-2.5), -3);
    EXPECT_EQ(acilis::yuvarla(3e9), 2147483647);
}

uint32_t piksel(const acilis::Tuval& t, int x, int y) {
    const uint8_t* p = &t.bgra[(size_t(y) * t.w + x) * 4];
    return uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}

TEST(AcilisEkrani, TuvalGomuluGorsellerle) {
    const auto logo = acilis::logo_isareti();
    const auto yazi = acilis::yazi_logosu();
    ASSERT_TRUE(logo);
    ASSERT_TRUE(yazi);
    EXPECT_EQ(yazi->genislik, 921u);
    EXPECT_EQ(yazi->yukseklik, 160u);
    const auto o = acilis::olculer(1.0f);
    auto t = acilis::tuvali_ciz(o, logo, yazi);
    ASSERT_EQ(t.bgra.size(), size_t(420 * 240 * 4));
    EXPECT_EQ(piksel(t, 0, 0), 0x0E1116u);
    EXPECT_EQ(piksel(t, 419, 239), 0x0E1116u);
    EXPECT_NE(piksel(t, 210, 88), 0x0E1116u);   // the logo mark's middle
    EXPECT_EQ(piksel(t, 126, 204), 0x232A36u);  // the track
    acilis::ilerlemeyi_ciz(t, o, 650);
    EXPECT_EQ(piksel(t, 126 + 50, 205), 0x232A36u);
    EXPECT_EQ(piksel(t, 126 + 51, 205), 0x9365F8u);
    EXPECT_EQ(piksel(t, 126 + 117, 206), 0x9365F8u);
    EXPECT_EQ(piksel(t, 126 + 118, 205), 0x232A36u);
    // The wordmark is light on the dark band; the fallback text draws there too.
    bool yazi_var = false, yedek_var = false;
    auto yedek = acilis::tuvali_ciz(o, logo, std::nullopt);
    for (int x = 135; x < 285; ++x)
        for (int y = 150; y < 176; ++y) {
            yazi_var |= (piksel(t, x, y) & 0xFF) > 0x80;
            yedek_var |= (piksel(yedek, x, y) & 0xFF) > 0x80;
        }
    EXPECT_TRUE(yazi_var);
    EXPECT_TRUE(yedek_var);
}

TEST(AcilisEkrani, SaydamLogoCizilmez) {
    yakalama::CozulmusGorsel saydam{4, 4, std::vector<uint8_t>(64, 0)};
    for (size_t i = 3; i < 64; i += 4) saydam.rgba[i] = 31;  // below the threshold
    const auto o = acilis::olculer(1.0f);
    const auto t = acilis::tuvali_ciz(o, saydam, std::nullopt);
    EXPECT_EQ(piksel(t, 210, 88), 0x0E1116u);
}

}  // namespace
