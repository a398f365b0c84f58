// What a graphics draw list may write in its target, added to the target's record of what was drawn
// since its last whole clear: a few rectangles around its triangles, so that the next frame's clear
// takes the scoreboard's corner and the ticker's band rather than the whole target.
#pragma once

#include <imgui.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>

#include "kare/sistem/gpu_hedefi.h"

namespace hat {

// A triangle's box in target pixels, row 0 at the top, not rounded.
struct UcgenKutusu {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Calls `f` with the box of every triangle of `liste` that `GrafikCizici::listeyi_ciz` draws at
// `ppp` pixels per point and that can change a pixel: held to its command's clip rectangle (the
// draw's scissor), and none for a triangle clear at every corner (the vertex stage clears it, and
// a clear colour blended changes nothing).
template <class F>
void boyanan_ucgenler(const ImDrawList& liste, float ppp, F&& f) {
    for (const ImDrawCmd& c : liste.CmdBuffer) {
        // The commands `listeyi_ciz` skips write nothing.
        if (c.ElemCount == 0 || c.UserCallback || !c.TextureId) continue;
        for (unsigned i = 0; i + 2 < c.ElemCount; i += 3) {
            float x0 = FLT_MAX, y0 = FLT_MAX, x1 = -FLT_MAX, y1 = -FLT_MAX;
            bool saydam = true;
            for (unsigned j = 0; j < 3; ++j) {
                const ImDrawVert& v = liste.VtxBuffer[int(c.VtxOffset + liste.IdxBuffer[int(c.IdxOffset + i + j)])];
                x0 = std::min(x0, v.pos.x), y0 = std::min(y0, v.pos.y);
                x1 = std::max(x1, v.pos.x), y1 = std::max(y1, v.pos.y);
                saydam = saydam && (v.col & IM_COL32_A_MASK) == 0;
            }
            if (saydam) continue;
            x0 = std::max(x0, c.ClipRect.x), y0 = std::max(y0, c.ClipRect.y);
            x1 = std::min(x1, c.ClipRect.z), y1 = std::min(y1, c.ClipRect.w);
            if (x1 > x0 && y1 > y0) f(UcgenKutusu{x0 * ppp, y0 * ppp, x1 * ppp, y1 * ppp});
        }
    }
}

// `liste` as `GrafikCizici::listeyi_ciz` draws it into a W × H target at `ppp` pixels per point.
void listeyi_ize_ekle(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp, kare::sistem::CizimIzi& iz);

}  // namespace hat
