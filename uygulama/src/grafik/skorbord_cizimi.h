// The scoreboard in its four styles (Şerit, Kompakt, Yayın bandı, Rozet) or on the operator's own
// image with five placed texts. Painted by the on-air painter after the logo and the lower third.
#pragma once

#include <imgui.h>

#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

// What the three scoreboard painters share: the painter (already clipped to the picture), fonts,
// straight palette, base size and margin, the area and the registry for crests.
struct SkorbordCizimi {
    ImDrawList& ressam;
    const YaziAileleri& yazi;
    const yayin_temasi::SkorbordRenkleri& renk;
    float s, m;
    Alan alan;
    const YayinGorselleri& gorseller;
};

// Height of the scoreboard the state shows: the own image's size × 1.15 ÷ 100 × s when it is in use
// (placement present and an image registered), else by style 1.15, 2.65, 2.15 or 1.0 s.
float skorbord_yuksekligi(const GrafikDurumu& durum, const YayinGorselleri& gorseller, float s);

// The own image fitted at the corner, narrowed to the area, with minute, home name, home score,
// away score and away name centred at their percentages of its width (above 100 counts as 100).
void ozel_skorbordu_ciz(ImDrawList& ressam, const YaziAileleri& yazi, const GrafikDurumu& durum,
                        const GorselDokusu& doku, float s, float m, const Alan& alan, uint8_t kose);

// Style 0: boxes for minute, home (crest left, colour strip), score and away (crest right), 2
// points apart; a slot with an empty text is left out.
void serit_ciz(const SkorbordCizimi& c, const GrafikDurumu& durum, uint8_t kose);

// Styles 1 Kompakt, 2 Yayın bandı and 3 Rozet.
void skorbordu_ciz(const SkorbordCizimi& c, const GrafikDurumu& durum, uint8_t bicim, uint8_t kose);

}  // namespace grafik
