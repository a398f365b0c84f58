// Pictures of a bursty sender reach the slot at the pace they were filmed, never held longer than
// the connection's latency, and never out of order.
#include "yakalama/kare_zamanlayici.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using yakalama::KareZamanlayici;
using yakalama::KareYuvasi;

// A 2×2 picture whose first luma byte is its number, so the slot tells which one it holds.
std::shared_ptr<const yakalama::YakalamaKaresi> resim(uint8_t no) {
    std::vector<uint8_t> b(6, 0);
    b[0] = no;
    return yakalama::kare_yap(std::move(b), 2, 2);
}

int tutulan(KareYuvasi& y) {
    auto a = y.kareyi_al();
    return a.kare ? a.kare->baytlar[0] : -1;
}

// Each step puts pictures that arrive at one moment, then asks the slot at given moments.
struct Adim {
    int64_t gelis_ms;
    std::vector<std::pair<int64_t, uint8_t>> resimler;  // presentation ms, number
    std::vector<std::pair<int64_t, int>> sorular;       // moment ms, number expected in the slot
};

struct Durum {
    const char* ad;
    int64_t bekletme_ms;
    std::vector<Adim> adimlar;
    uint64_t teslim;  // pictures put into the slot in the end
};

TEST(KareZamanlayici, PicturesAtTheirTimeWithinTheLatency) {
    const Durum durumlar[] = {
        // Three pictures 40 ms apart arrive within one moment: each shows at its own time.
        {"burst spread out", 200,
         {{1000, {{0, 1}, {40, 2}, {80, 3}}, {{1000, 1}, {1039, 1}, {1040, 2}, {1079, 2}, {1080, 3}}}},
         3},
        // The sender's clock jumps 10 s ahead: the later pictures are not held 10 s.
        {"jump ahead", 200,
         {{1000, {{0, 1}}, {{1000, 1}}},
          {1040, {{10'000, 2}}, {{1040, 2}}}},
         2},
        // After a pause longer than the latency the mapping starts again from the new picture.
        {"pause", 200,
         {{1000, {{0, 1}, {40, 2}}, {{1040, 2}}},
          {5000, {{80, 3}, {120, 4}}, {{5000, 3}, {5039, 3}, {5040, 4}}}},
         4},
        // A picture arriving a little late shows at once, without moving the others.
        {"late but within latency", 200,
         {{1000, {{0, 1}}, {{1000, 1}}},
          {1100, {{40, 2}, {120, 3}}, {{1100, 2}, {1119, 2}, {1120, 3}}}},
         3},
        // No latency: every picture as it comes (the newest wins).
        {"no latency", 0, {{1000, {{0, 1}, {40, 2}, {80, 3}}, {{1000, 3}}}}, 3},
        // Presentation time going back (a new stream on the same connection): what was held goes
        // out at once, before the new picture, never after it.
        {"time goes back", 200,
         {{1000, {{5000, 1}, {5040, 2}}, {{1000, 1}}},
          {1010, {{0, 3}}, {{1010, 3}}}},
         3},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        KareZamanlayici z;
        KareYuvasi y;
        for (const auto& a : d.adimlar) {
            for (auto [t, no] : a.resimler) z.koy(t * 1000, resim(no), a.gelis_ms * 1000, d.bekletme_ms * 1000);
            for (auto [an, no] : a.sorular) {
                z.birak(an * 1000, y);
                EXPECT_EQ(tutulan(y), no) << "at " << an << " ms";
            }
        }
        z.hepsini_birak(y);
        EXPECT_EQ(y.teslim.load(), d.teslim);
        EXPECT_EQ(z.bekleyen(), 0u);
    }
}

TEST(KareZamanlayici, HeldPicturesAreBounded) {
    KareZamanlayici z;
    KareYuvasi y;
    // A sender far ahead of its clock within a long latency: never more than the bound held.
    for (uint8_t i = 0; i < 40; ++i) {
        z.koy(int64_t(i) * 100'000, resim(i), 0, 10'000'000);
        z.birak(0, y);
        EXPECT_LE(z.bekleyen(), KareZamanlayici::kEnCokBekleyen);
    }
    EXPECT_EQ(y.teslim.load(), 40u - KareZamanlayici::kEnCokBekleyen);
    EXPECT_EQ(tutulan(y), int(39 - KareZamanlayici::kEnCokBekleyen));
}

TEST(KareZamanlayici, ResetDropsHeldPicturesAndMapping) {
    KareZamanlayici z;
    KareYuvasi y;
    z.koy(0, resim(1), 0, 200'000);
    z.koy(100'000, resim(2), 0, 200'000);
    z.sifirla();
    EXPECT_EQ(z.bekleyen(), 0u);
    EXPECT_FALSE(z.siradaki_us());
    // The next sender's first picture shows at once whatever its clock says.
    z.koy(9'000'000, resim(3), 50'000, 200'000);
    z.birak(50'000, y);
    EXPECT_EQ(tutulan(y), 3);
    EXPECT_EQ(y.teslim.load(), 1u);
}

}  // namespace
