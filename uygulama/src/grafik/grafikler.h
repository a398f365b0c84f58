// The on-air graphics painter: paints one frame of graphics from a `GrafikDurumu` and the image
// registry into a Dear ImGui draw list, inside a rectangle in canvas points. It keeps no state and
// touches no GPU object (the list names textures; a renderer draws it). Used by the media line.
#pragma once

#include <imgui.h>

#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace grafik {

// The texture id a draw list carries for a registry texture (its GL name).
ImTextureID doku_kimligi(const GorselDokusu& d);

// The image rectangle of a texture fitted whole into `min`..`max`, centred; a zero-size
// rectangle at the centre when the texture or the rectangle is empty.
std::pair<ImVec2, ImVec2> sigdirilmis(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th);

// Paints the texture fitted into the rectangle, white tint.
void gorseli_sigdirarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d);

// One frame of on-air graphics inside `min`..`max`. Paints the frame overlay when it is on and the
// registry holds one: stretched over the rectangle when its proportions are within 10 % of the
// rectangle's, fitted otherwise.
void grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& durum,
                    const YayinGorselleri& gorseller);

}  // namespace grafik
