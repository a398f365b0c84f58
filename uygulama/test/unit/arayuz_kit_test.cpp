// Pure parts of the interface kit: page geometry, card placement, upper-casing, logo pixel height.
#include <gtest/gtest.h>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/urun_logosu_satiri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"

namespace {

TEST(SayfaGeometrisi, GenisliklerVeSutunSiniri) {
    struct Durum {
        float F;
        uint32_t sinir;
        uint32_t k;
        float c, icerik, kenar;
    };
    const Durum durumlar[] = {
        {903, 3, 1, 760, 760, 71.5f},    // one column of 760, centred
        {904, 3, 2, 440, 904, 0},        // two columns of 440, gap 24
        {700, 3, 1, 700, 700, 0},        // narrower than a column: all of it
        {1500, 3, 3, 484, 1500, 0},      // (1500 − 48) / 3
        {1500, 2, 2, 620, 1264, 118},    // capped at 620: 1264 wide, 118 each side
        {1500, 1, 1, 760, 760, 370},     // single-column variant
        {0, 3, 1, 1, 0, 0},              // no room: W = 1
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.F) + " / " + std::to_string(d.sinir));
        const auto g = sayfa::geometri(d.F, d.sinir);
        EXPECT_EQ(g.k, d.k);
        EXPECT_FLOAT_EQ(g.c, d.c);
        EXPECT_FLOAT_EQ(g.icerik, d.icerik);
        EXPECT_FLOAT_EQ(g.kenar, d.kenar);
    }
}

TEST(SayfaGeometrisi, KartlarSutunlara) {
    // Three cards, two columns: 0 left, 1 and 2 right; one column: all in it.
    EXPECT_EQ(sayfa::kart_sutunu(0, 2), 0u);
    EXPECT_EQ(sayfa::kart_sutunu(1, 2), 1u);
    EXPECT_EQ(sayfa::kart_sutunu(2, 2), 1u);
    EXPECT_EQ(sayfa::kart_sutunu(2, 1), 0u);
    EXPECT_EQ(sayfa::kart_sutunu(5, 0), 0u);
}

TEST(TurkceBuyukHarf, IkiDildeKurallar) {
    struct Durum {
        uint8_t dil;
        const char* girdi;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {0, "iı", "İI"},   {1, "iı", "II"},           {0, "straße", "STRASSE"}, {1, "straße", "STRASSE"},
        {0, "µ", "Μ"},     {0, "ÿ", "Ÿ"},             {0, "çağ şişe öğün", "ÇAĞ ŞİŞE ÖĞÜN"},
        {0, "", ""},       {1, "yakında", "YAKINDA"},
        {1, "µ", "Μ"},     {1, "ÿ", "Ÿ"},             {1, "İzmir", "İZMIR"},
    };
    for (const auto& d : durumlar) {
        ceviri::DIL = d.dil;
        EXPECT_EQ(kit::turkce_buyuk_harf(d.girdi), d.beklenen) << int(d.dil) << " " << d.girdi;
    }
    ceviri::DIL = 0;
}

TEST(UrunLogosu, PikselYuksekligi) {
    EXPECT_EQ(kit::piksel_yuksekligi(20, 1.5f), 30u);
    EXPECT_EQ(kit::piksel_yuksekligi(0, 1), 1u);
    EXPECT_EQ(kit::piksel_yuksekligi(13, 1), 13u);
    EXPECT_EQ(kit::piksel_yuksekligi(1e12f, 1), 4294967295u);
}

}  // namespace
