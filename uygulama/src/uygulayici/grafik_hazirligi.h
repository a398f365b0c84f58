// The on-air graphics state of one frame, gathered from the application state: which scoreboard
// counts (score match, external feed or match console), the show content and look, the scene card
// and the template on air. Main thread; the frame and the applier call it.
#pragma once

#include <optional>

#include "uygulama/src/grafik/grafik_durumu.h"

struct UygulamaDurumu;

namespace grafik {

// The state of this frame from the application state: the score match's scoreboard, else the
// external feed's (only with the feed as source and its scoreboard switch on; names cut to 14
// characters, period and clock joined with " · "), then the show content, look and open match
// console (ignored with hand entry for a score sport), the set score card in the program scene
// slot, and the template on air. The live view passes `dis_veri` false: it shows no feed scoreboard.
std::optional<GrafikDurumu> grafik_durumunu_hazirla(const UygulamaDurumu& d, Ani simdi, bool dis_veri = true);


}  // namespace grafik
