#include "uygulama/src/hat/grafik_izi.h"

#include <algorithm>
#include <cmath>

namespace hat {

namespace {

// Triangles this close (in pixels) to the rectangle gathered so far join it: a text's glyphs and a
// panel's anti-aliased rim come one after another in the list.
constexpr float kKomsuluk = 16;

}  // namespace

void listeyi_ize_ekle(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp, kare::sistem::CizimIzi& iz) {
    if (!iz.biliniyor() || !(ppp > 0)) return;
    bool var = false;
    UcgenKutusu k;
    auto yaz = [&] {
        if (!var) return;
        // Whole pixels around the box, one more each side: a pixel is written when its centre
        // falls inside a triangle, and the rasteriser rounds its edges.
        // Held to the target first: a point far outside it must not overflow the conversion.
        auto tam = [](float v, uint32_t sinir) {
            if (!(v > -2.f)) return int32_t(-2);
            return v < float(sinir) + 2.f ? int32_t(v) : int32_t(sinir) + 2;
        };
        const int32_t x0 = tam(std::floor(k.x0), W) - 1, x1 = tam(std::ceil(k.x1), W) + 1;
        const int32_t ust = tam(std::floor(k.y0), H) - 1, alt = tam(std::ceil(k.y1), H) + 1;
        iz.ekle({x0, int32_t(H) - alt, x1 - x0, alt - ust}, W, H);
        var = false;
    };
    boyanan_ucgenler(liste, ppp, [&](const UcgenKutusu& t) {
        if (var && t.x0 <= k.x1 + kKomsuluk && k.x0 <= t.x1 + kKomsuluk && t.y0 <= k.y1 + kKomsuluk &&
            k.y0 <= t.y1 + kKomsuluk) {
            k = {std::min(k.x0, t.x0), std::min(k.y0, t.y0), std::max(k.x1, t.x1), std::max(k.y1, t.y1)};
            return;
        }
        yaz();
        k = t;
        var = true;
    });
    yaz();
}

}  // namespace hat
