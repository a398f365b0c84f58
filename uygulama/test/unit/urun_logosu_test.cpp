// Area-averaging resampler of the built-in pictures: alpha-weighted colour, mean alpha, the block
// bounds and the degenerate sizes.
#include <gtest/gtest.h>

#include <vector>

#include "uygulama/src/grafik/urun_logosu.h"

namespace {

using Pikseller = std::vector<uint8_t>;

}  // namespace

TEST(UrunLogosu, OlceklemeTablosu) {
    struct Durum {
        const char* ad;
        Pikseller kaynak;
        uint32_t kw, kh, hw, hh;
        Pikseller beklenen;
    };
    const Durum durumlar[] = {
        {"colour weighted by alpha, alpha the plain mean",
         {255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0}, 2, 2, 1, 1, {127, 0, 127, 127}},
        {"fully transparent source", Pikseller(3 * 2 * 4, 0), 3, 2, 2, 1, Pikseller(2 * 1 * 4, 0)},
        {"a transparent pixel's colour does not count",
         {255, 255, 255, 0, 10, 20, 30, 200}, 2, 1, 1, 1, {10, 20, 30, 100}},
        {"target width 0 counts as 1", {10, 20, 30, 255, 50, 60, 70, 255}, 2, 1, 0, 1, {30, 40, 50, 255}},
        {"3 to 2 columns: the first block one column, the second two",
         {90, 0, 0, 255, 10, 0, 0, 255, 20, 0, 0, 255}, 3, 1, 2, 1, {90, 0, 0, 255, 15, 0, 0, 255}},
        {"enlarging repeats a source pixel", {1, 2, 3, 4}, 1, 1, 2, 2, {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}},
        {"source shorter than its size", Pikseller(7, 255), 1, 2, 2, 1, Pikseller(2 * 1 * 4, 0)},
        {"source without pixels", {}, 0, 5, 1, 2, Pikseller(1 * 2 * 4, 0)},
        {"target height 0 is empty", {1, 2, 3, 4}, 1, 1, 3, 0, {}},
        {"integer divisions truncate", {0, 0, 0, 1, 3, 0, 0, 2}, 2, 1, 1, 1, {2, 0, 0, 1}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(urun_logosu::olcekle(d.kaynak, d.kw, d.kh, d.hw, d.hh), d.beklenen) << d.ad;
    }
}

TEST(UrunLogosu, KaynakSatirlariAyriBloklaraDuser) {
    // 4 rows to 3: blocks [0,1), [1,2), [2,4); the last block averages rows 2 and 3.
    const Pikseller kaynak = {40, 0, 0, 255, 80, 0, 0, 255, 100, 0, 0, 255, 200, 0, 0, 255};
    EXPECT_EQ(urun_logosu::olcekle(kaynak, 1, 4, 1, 3),
              (Pikseller{40, 0, 0, 255, 80, 0, 0, 255, 150, 0, 0, 255}));
}

TEST(UrunLogosu, BuyukAlfaToplamlari64BittenTasmaz) {
    // 512 × 256 opaque white pixels into one: the weighted sums exceed 32 bits.
    const Pikseller kaynak(512u * 256u * 4u, 255);
    EXPECT_EQ(urun_logosu::olcekle(kaynak, 512, 256, 1, 1), (Pikseller{255, 255, 255, 255}));
}
