// Paints a graphics template's elements into a rectangle that stands for the whole picture: boxes,
// the logo fitted, and texts with their fixed words or this frame's live values. Used on air and by
// the designer's preview.
#pragma once

#include <imgui.h>

#include <span>
#include <string>

#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/sablon.h"

namespace grafik {

// The text a text element shows: its fixed text or the live value of its source (scores in
// decimal); empty when the value is absent (no score, no lower third, no ticker).
std::string oge_metni(const MetinKaynagi& kaynak, const SablonDegerleri& degerler);

// The element's box: the rectangle's corner plus (x, y) thousandths of its size, (w, h) thousandths
// wide and high.
std::pair<ImVec2, ImVec2> oge_kutusu(const SablonOgesi& oge, ImVec2 min, ImVec2 max);

// Paints the elements in order, later over earlier. The caller's clip rectangle should already be
// cut to `min`..`max`; texts are further clipped to their boxes.
void sablonu_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max,
                 std::span<const SablonOgesi> ogeler, const SablonDegerleri& degerler, const GorselDokusu* logo);

}  // namespace grafik
