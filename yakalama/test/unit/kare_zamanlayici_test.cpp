// Pictures of a remote sender reach the slot when its time line says they are due (as late as its
// sound needs), never out of order, never more than a bounded number held.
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

// Each step: arrivals at one moment (pictures, or sound that moves the time line only), then the
// slot asked at given moments.
struct Adim {
    int64_t gelis_ms;
    std::vector<std::pair<int64_t, uint8_t>> resimler;  // presentation ms, number
    std::vector<int64_t> sesler;                        // presentation ms of sound arriving
    std::vector<std::pair<int64_t, int>> sorular;       // moment ms, number expected in the slot
};

struct Durum {
    const char* ad;
    std::vector<Adim> adimlar;
    uint64_t teslim;  // pictures put into the slot in the end
};

TEST(KareZamanlayici, ResimlerZamanCizgisindeSiralariyla) {
    const int64_t p = yakalama::CanliSaat::kEnAzGecikmePayi_us / 1000;  // the line's margin
    const Durum durumlar[] = {
        // Three pictures 40 ms apart arrive within one moment: each shows at its own time.
        {"burst spread out",
         {{1000, {{0, 1}, {40, 2}, {80, 3}}, {}, {{1000, -1}, {1000 + p, 1}, {1039 + p, 1}, {1040 + p, 2}, {1080 + p, 3}}}},
         3},
        // Sound stamped 0 comes 360 ms after its picture: the next picture waits as long.
        {"waits for the sound",
         {{1000, {{0, 1}, {40, 2}}, {}, {{1000 + p, 1}}},
          {1360, {}, {0}, {{1360, 1}, {1399 + p, 1}, {1400 + p, 2}}}},
         2},
        // The sender's clock jumps 10 s ahead: the later pictures are not held 10 s.
        {"jump ahead",
         {{1000, {{0, 1}}, {}, {{1000 + p, 1}}},
          {1040, {{10'000, 2}}, {}, {{1040 + p, 2}}}},
         2},
        // Presentation time going back (a new stream on the same connection): what was held goes
        // out at once, before the new picture, never after it.
        {"time goes back",
         {{1000, {{5000, 1}, {5040, 2}}, {}, {{1000 + p, 1}}},
          {1040, {{0, 3}}, {}, {{1040, 2}, {1039 + p, 2}, {1040 + p, 3}}}},
         3},
        // A picture stamped before the one held ahead of it waits for that one.
        {"in the order they came",
         {{1000, {{0, 1}, {80, 2}, {40, 3}}, {}, {{1040 + p, 1}, {1080 + p, 3}}}},
         3},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        yakalama::CanliSaat saat;
        KareZamanlayici z;
        KareYuvasi y;
        for (const auto& a : d.adimlar) {
            for (auto [t, no] : a.resimler) {
                saat.gelen(yakalama::CanliSaat::Akis::Resim, t * 1000, t * 1000, a.gelis_ms * 1000);
                z.koy(t * 1000, resim(no), saat, y);
            }
            for (int64_t t : a.sesler)
                saat.gelen(yakalama::CanliSaat::Akis::Ses, t * 1000, t * 1000 + 21'333, a.gelis_ms * 1000);
            for (auto [an, no] : a.sorular) {
                z.birak(an * 1000, saat, y);
                EXPECT_EQ(tutulan(y), no) << "at " << an << " ms";
            }
        }
        z.hepsini_birak(y);
        EXPECT_EQ(y.teslim.load(), d.teslim);
        EXPECT_EQ(z.bekleyen(), 0u);
    }
}

TEST(KareZamanlayici, BekleyenResimlerSinirli) {
    yakalama::CanliSaat saat;
    saat.gelen(yakalama::CanliSaat::Akis::Resim, 0, 0, 0);
    {
        KareZamanlayici z;
        KareYuvasi y;
        // A sender far ahead of its clock: never more than the bound held, the oldest going first.
        const size_t n = KareZamanlayici::kEnCokBekleyen + 8;
        for (size_t i = 0; i < n; ++i) {
            z.koy(int64_t(i) * 20'000, resim(uint8_t(i)), saat, y);
            z.birak(0, saat, y);
            EXPECT_LE(z.bekleyen(), KareZamanlayici::kEnCokBekleyen);
        }
        EXPECT_EQ(y.teslim.load(), 8u);
        EXPECT_EQ(tutulan(y), 7);
    }
    {
        // Large pictures are held up to the bytes allowed (here ten small pictures' worth), never fewer than one.
        KareZamanlayici z(60);
        KareYuvasi y;
        for (uint8_t i = 0; i < 14; ++i) z.koy(int64_t(i) * 20'000, resim(i), saat, y);
        EXPECT_EQ(z.bekleyen(), 10u);
        EXPECT_EQ(z.bekleyen_bayt(), 60u);
        EXPECT_EQ(tutulan(y), 3);
        KareZamanlayici tek(1);
        tek.koy(0, resim(1), saat, y);
        EXPECT_EQ(tek.bekleyen(), 1u);
    }
}

TEST(KareZamanlayici, SifirlamaBekleyenleriAtar) {
    yakalama::CanliSaat saat;
    saat.gelen(yakalama::CanliSaat::Akis::Resim, 0, 0, 0);
    KareZamanlayici z;
    KareYuvasi y;
    z.koy(100'000, resim(1), saat, y);
    z.koy(200'000, resim(2), saat, y);
    z.sifirla();
    EXPECT_EQ(z.bekleyen(), 0u);
    // No time line (a new sender before its first arrival): every picture as it comes.
    yakalama::CanliSaat yeni;
    z.koy(9'000'000, resim(3), yeni, y);
    z.birak(50'000, yeni, y);
    EXPECT_EQ(tutulan(y), 3);
    EXPECT_EQ(y.teslim.load(), 1u);
}

}  // namespace
