// The frame's show-control steps: triggers of the match and of the stream fire the rules, then the
// rules' timeline and a timed flow-plan step give the actions of this frame, applied in order. An
// "on" that changed nothing makes the engine forget it showed that content, so it will not take
// down what another hand put up. Main thread; the frame's instant is passed in.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "uygulama/src/denetim/akis/eylem_uygula.h"
#include "uygulama/src/denetim/akis/otomasyon.h"

struct UygulamaDurumu;

namespace kare {

using Ani = std::chrono::steady_clock::time_point;

// Steps 6 and 7: the timeline's due switch-ons and switch-offs, then the actions of a flow-plan step
// whose whole seconds have run out.
std::vector<akis::Eylem> sirasi_gelen_eylemler(akis::Otomasyon& o, Ani simdi);

// Step 8: each action in order; `uygula` reports whether it changed what is on air.
void eylemleri_uygula(akis::Otomasyon& o, const std::vector<akis::Eylem>& eylemler,
                      const std::function<bool(const akis::Eylem&)>& uygula);

// Carries out actions against the application state: the show content, the brand and the open
// match's scene slots, the request applier's way: what each action answered is not used, and the
// engine's queue stays as it is (only the frame's timeline forgets an "on" that changed nothing).
void eylemleri_durumda_uygula(UygulamaDurumu& d, Ani simdi, const std::vector<akis::Eylem>& eylemler);

// Step 4 and steps 6-8 of the frame.
void otomasyon_tetiklerini_isle(UygulamaDurumu& d, Ani simdi);
void zamanli_eylemleri_isle(UygulamaDurumu& d, Ani simdi);

}  // namespace kare
