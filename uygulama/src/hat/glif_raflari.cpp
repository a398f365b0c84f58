#include "uygulama/src/hat/glif_raflari.h"

namespace hat {

GlifRaflari::GlifRaflari(int genislik, int ust, int en_cok_alt)
    : genislik_(genislik), alt_(ust), en_cok_alt_(en_cok_alt) {}

std::optional<GlifRaflari::Yer> GlifRaflari::yer_ac(int w, int h) {
    if (w < 0 || h < 0) return std::nullopt;
    // Each glyph takes one more texel left of it and above it; the last column and the rows below
    // the lowest shelf stay empty, so every glyph has its empty ring.
    const int bw = w + 1, bh = h + 1;
    if (bw > genislik_ - 1) return std::nullopt;
    // A shelf up to a quarter taller than the glyph takes it: the letters of one size (x-height,
    // capitals, descenders) share shelves without wasting most of their height.
    Raf* secilen = nullptr;
    for (Raf& r : raflar_)
        if (r.h >= bh && r.h <= bh + bh / 4 + 2 && r.x + bw <= genislik_ - 1 && (!secilen || r.h < secilen->h))
            secilen = &r;
    if (!secilen) {
        if (bh + 1 > en_cok_alt_ - alt_) return std::nullopt;
        raflar_.push_back({alt_, bh, 0});
        alt_ += bh;
        secilen = &raflar_.back();
    }
    const Yer y{secilen->x + 1, secilen->y + 1};
    secilen->x += bw;
    return y;
}

}  // namespace hat
