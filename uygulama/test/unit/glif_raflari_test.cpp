// The shelves the on-air atlas places its later glyphs on: glyphs of many sizes land inside the
// room, never on one another nor next to one another without an empty texel between, the room is
// used closely, and a glyph that no longer fits is refused without disturbing the others.
#include "uygulama/src/hat/glif_raflari.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Yerlesen {
    int x, y, w, h;
};

// True when the two glyphs, each grown by one texel on every side, do not overlap: at least one
// empty texel between them.
bool arali(const Yerlesen& a, const Yerlesen& b) {
    return a.x + a.w + 1 <= b.x || b.x + b.w + 1 <= a.x || a.y + a.h + 1 <= b.y || b.y + b.h + 1 <= a.y;
}

}  // namespace

TEST(GlifRaflari, YerlesenlerAraliVeOdadaDolunca) {
    constexpr int W = 1024, Ust = 100, Alt = 1300;
    hat::GlifRaflari r(W, Ust, Alt);
    std::vector<Yerlesen> y;
    long alan = 0;
    // Letters of seven sizes, three heights each (x-height, capital, with a descender), one at a
    // time, as a season's names bring them.
    bool reddedildi = false;
    for (int harf = 0; harf < 400 && !reddedildi; ++harf)
        for (int boy : {11, 17, 25, 38, 57, 85, 128}) {
            const int h = boy * (5 + harf % 3 * 2) / 10, w = boy * (4 + harf % 4) / 10;
            const auto k = r.yer_ac(w, h);
            if (!k) {
                reddedildi = true;
                break;
            }
            y.push_back({k->x, k->y, w, h});
            alan += long(w) * h;
        }
    ASSERT_TRUE(reddedildi) << "the room fills";
    ASSERT_GT(y.size(), 100u);
    for (size_t i = 0; i < y.size(); ++i) {
        const Yerlesen& a = y[i];
        EXPECT_GE(a.x, 1);
        EXPECT_GE(a.y, Ust + 1);
        EXPECT_LE(a.x + a.w, W - 1) << "the last column stays empty";
        EXPECT_LE(a.y + a.h, Alt - 1) << "the last row stays empty";
        EXPECT_LE(a.y + a.h, r.alt());
        for (size_t j = i + 1; j < y.size(); ++j)
            ASSERT_TRUE(arali(a, y[j])) << i << " and " << j;
    }
    // The glyphs cover most of the rows the shelves took: a glyph added alone does not take a
    // band of the whole width.
    EXPECT_GT(double(alan) / double(long(W) * (r.alt() - Ust)), 0.55) << y.size() << " glyphs, " << r.alt() - Ust << " rows";

    // Refused, the shelves are as they were.
    const int alt = r.alt();
    EXPECT_FALSE(r.yer_ac(W, 10)) << "wider than the room";
    EXPECT_FALSE(r.yer_ac(10, Alt)) << "taller than the room";
    EXPECT_EQ(r.alt(), alt);
}
