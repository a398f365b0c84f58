// The full-screen scene cards: pre-match, lineup, formation, statistics, league table and score
// card, each over the scene background, laid out in multiples of the base size s.
#pragma once

#include <imgui.h>

#include <optional>
#include <string_view>

#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/mac/sahne_icerigi.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

// One centred row of text with optional square slots before and after it: the painted row's
// height and the two slot rectangles (min, max) for the caller to fill.
struct KadroSatiri {
    ImVec2 on_min, on_max;
    float yukseklik = 0;
    ImVec2 arka_min, arka_max;
};
KadroSatiri kadro_satiri_yerlestir(ImDrawList& ressam, ImVec2 min, ImVec2 max, float s, std::string_view metin,
                                   float y, const YaziAilesi& yazi, float boy, uint32_t renk, float on, float arka);

void sahne_kartini_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, const SahneIcerigi& icerik,
                       float s, const YayinGorselleri& gorseller, const yayin_temasi::SkorbordRenkleri& renk);

}  // namespace grafik
