// The geometry of the programme frame: letterboxing, the side-by-side and corner layouts, the
// vertical cut and the slide's instance number. Pure computation in top-left pixel coordinates;
// the media line and the interface's two-source monitor share it.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace hat {

struct Dikdortgen {
    double x = 0, y = 0, w = 0, h = 0;
};

// Crop rectangles are (left, top, width, height) in 0..1 of a picture.
using Kirpma = std::array<float, 4>;

struct YerlesimParcasi {
    Dikdortgen hedef;
    Kirpma kirp{0, 0, 1, 1};
};

// The picture w × h scaled to fit W × H whole and centred.
Dikdortgen sigdir(double W, double H, double w, double h);

// Both pictures of the side-by-side layout in the outer rectangle; none when it has no room.
std::optional<std::pair<YerlesimParcasi, YerlesimParcasi>> yan_yana_yerlesim(float x, float y, float W, float H,
                                                                             uint32_t a, uint32_t b, uint32_t c,
                                                                             uint32_t d, bool doldur);

// The corner picture of a w × h picture: width `boyut` percent of W (20..50), at most 90 % of H
// high, 3 % of W from the edges; corner 0 top left, 1 top right, 2 bottom left, 3 bottom right.
std::optional<Dikdortgen> pip_yerlesimi(double W, double H, uint32_t w, uint32_t h, uint32_t boyut, uint8_t kose);

// The middle of a W × H frame cut to the aspect of w × h.
Kirpma dikey_kirpma(uint32_t W, uint32_t H, uint32_t w, uint32_t h);

// A layout's crop applied inside a source's own crop.
Kirpma kirpmalari_birlestir(const Kirpma& kaynak, const Kirpma& yerlesim);

// The slide's instance number for shift s (clip-space widths): round(clamp(s, −2, 2) × 1000) + 4000.
int kaydirma_ornegi(double s);

}  // namespace hat
