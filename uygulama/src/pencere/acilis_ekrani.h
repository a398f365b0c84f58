// The splash's picture: a BGRA canvas with the logo mark, the wordmark (or the product name as
// text when the wordmark does not decode) and a progress track whose segment runs left to right
// every 1.3 s; and the window's fade-in. Pure: the splash thread draws it and puts it on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "yakalama/varlik.h"

namespace acilis {

// round(k) half away from zero; above 2,147,483,520 gives 2,147,483,647.
int32_t yuvarla(double k);

// Every size and position of the canvas at scale s (already clamped to 1 … 4).
struct Olculer {
    int32_t W = 0, H = 0;
    int32_t B = 0, logo_x = 0, logo_y = 0;         // logo mark box
    int32_t yazi_h = 0, bant_ust = 0, bant_alt = 0;  // wordmark height, the fallback text's band
    int32_t yazi_bandi = 0;                          // the wordmark is centred in this height from bant_ust
    int32_t yedek_h = 0;                             // the fallback text's character height
    int32_t L = 0, T = 0, x0 = 0, y0 = 0;          // progress track
};
Olculer olculer(float s);

// The wordmark's width and top-left corner for an image of w × h pixels.
struct YaziYeri {
    int32_t w = 0, h = 0, x = 0, y = 0;
};
YaziYeri yazi_yeri(const Olculer& o, uint32_t resim_w, uint32_t resim_h);

struct Tuval {
    int32_t w = 0, h = 0;
    std::vector<uint8_t> bgra;  // top-down rows
};

// The canvas drawn once: background, logo mark, track, wordmark or the fallback text.
Tuval tuvali_ciz(const Olculer& o, const std::optional<yakalama::CozulmusGorsel>& logo,
                 const std::optional<yakalama::CozulmusGorsel>& yazi);

// The segment's columns [bas, son) relative to x0 at `ms` since the start.
struct Parca {
    int32_t bas = 0, son = 0;
};
Parca parca(int64_t ms, int32_t L);

// Redraws the track with the segment of `ms`.
void ilerlemeyi_ciz(Tuval& t, const Olculer& o, int64_t ms);

// Window opacity 0 … 255 at `ms` since the start (fully opaque from 160 ms on).
uint8_t opaklik(int64_t ms);

// The compiled-in logo mark and wordmark, decoded (none when they do not decode).
std::optional<yakalama::CozulmusGorsel> logo_isareti();
std::optional<yakalama::CozulmusGorsel> yazi_logosu();

}  // namespace acilis
