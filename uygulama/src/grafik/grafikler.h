// The on-air graphics painter: paints one frame of graphics from a `GrafikDurumu` and the image
// registry into a Dear ImGui draw list, inside a rectangle in canvas points. It keeps no state and
// touches no GPU object (the list names textures; a renderer draws it). The media line, the output
// window and the live view all paint through it, each with its own fonts and registry.
#pragma once

#include <imgui.h>

#include <utility>

#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace grafik {

// The built-in graphics, then the template on air unless a holding screen, a media item or a
// programme scene covers the picture (a lower third, the ticker, the scoreboard and the banner
// do not stop it). `sablon_orani` is the width ÷ height of the picture templates are placed on
// (the programme's); on a picture of another shape (the vertical cut of a landscape programme)
// the template is laid out in the largest rectangle of that shape centred in it, so its texts and
// boxes scale by one factor, as a frame overlay of another shape is fitted. 0: the picture's own.
void grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& durum,
                    const YayinGorselleri& gorseller, const YaziAileleri& yazi, float sablon_orani = 0);

// The rectangle a template is laid out in on the picture `min`..`max` for `sablon_orani` (above).
std::pair<ImVec2, ImVec2> sablon_alani(ImVec2 min, ImVec2 max, float sablon_orani);

// Exactly one of: the holding screen; the media item (black without its picture); the programme
// scene; or the overlay of frame, ticker, logo, lower third, scoreboard and event banner.
void yerlesik_grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& durum,
                             const YayinGorselleri& gorseller, const YaziAileleri& yazi);

// The banner's body: the substitution's "Giren: … · Çıkan: … · team", or the player, the own-goal
// suffix and the team (translated).
std::string olay_bandi_metni(const mac::OlayBandi& bant);

}  // namespace grafik
