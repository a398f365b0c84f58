#include "uygulama/src/hat/grafik_izi.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace hat {

namespace {

// Triangles this close (in pixels) to the rectangle gathered so far join it: a text's glyphs and a
// panel's anti-aliased rim come one after another in the list.
constexpr float kKomsuluk = 16;

struct Kutu {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels, row 0 at the top
};

}  // namespace

void listeyi_ize_ekle(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp, kare::sistem::CizimIzi& iz) {
    if (!iz.biliniyor() || !(ppp > 0)) return;
    bool var = false;
    Kutu k;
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
    for (const ImDrawCmd& c : liste.CmdBuffer) {
        // The commands `listeyi_ciz` skips write nothing.
        if (c.ElemCount == 0 || c.UserCallback || !c.TextureId) continue;
        for (unsigned i = 0; i + 2 < c.ElemCount; i += 3) {
            Kutu t{FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX};
            for (unsigned j = 0; j < 3; ++j) {
                const ImDrawVert& v = liste.VtxBuffer[int(c.VtxOffset + liste.IdxBuffer[int(c.IdxOffset + i + j)])];
                t.x0 = std::min(t.x0, v.pos.x * ppp);
                t.y0 = std::min(t.y0, v.pos.y * ppp);
                t.x1 = std::max(t.x1, v.pos.x * ppp);
                t.y1 = std::max(t.y1, v.pos.y * ppp);
            }
            if (var && t.x0 <= k.x1 + kKomsuluk && k.x0 <= t.x1 + kKomsuluk && t.y0 <= k.y1 + kKomsuluk &&
                k.y0 <= t.y1 + kKomsuluk) {
                k = {std::min(k.x0, t.x0), std::min(k.y0, t.y0), std::max(k.x1, t.x1), std::max(k.y1, t.y1)};
                continue;
            }
            yaz();
            k = t;
            var = true;
        }
    }
    yaz();
}

}  // namespace hat
