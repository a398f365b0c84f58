// What a graphics draw list may write in its target, added to the target's record of what was drawn
// since its last whole clear: a few rectangles around its triangles, so that the next frame's clear
// takes the scoreboard's corner and the ticker's band rather than the whole target.
#pragma once

#include <imgui.h>

#include <cstdint>

#include "kare/sistem/gpu_hedefi.h"

namespace hat {

// `liste` as `GrafikCizici::listeyi_ciz` draws it into a W × H target at `ppp` pixels per point.
void listeyi_ize_ekle(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp, kare::sistem::CizimIzi& iz);

}  // namespace hat
