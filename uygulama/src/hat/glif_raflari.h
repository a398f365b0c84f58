// Places the glyphs the on-air atlas takes in while it runs into the room below its first bake, on
// shelves: a glyph goes onto the lowest-waste shelf whose height suits it and which has room left,
// else onto a new shelf below the others, so that a character added alone takes the area of its
// glyphs, not a band of rows across the whole width. Every glyph keeps one empty texel on each
// side (no neighbour bleeds into it when sampled between texels). Pure; no GL.
#pragma once

#include <optional>
#include <vector>

namespace hat {

class GlifRaflari {
public:
    // Room `genislik` texels wide from row `ust` down to (not including) row `en_cok_alt`, empty.
    GlifRaflari(int genislik, int ust, int en_cok_alt);

    struct Yer {
        int x = 0, y = 0;
    };
    // The top-left texel of a glyph of w × h texels; none when it no longer fits.
    std::optional<Yer> yer_ac(int w, int h);

    // The row below the lowest shelf: rows from here on hold nothing.
    int alt() const { return alt_; }

private:
    struct Raf {
        int y = 0, h = 0, x = 0;  // top row, height, first free column
    };
    int genislik_ = 0, alt_ = 0, en_cok_alt_ = 0;
    std::vector<Raf> raflar_;
};

}  // namespace hat
