// What brings the main window's next frame, decided at the end of a frame: at once while something
// on screen moves by itself (a transition, a meter, a press waiting for its second, automation),
// at the next tick of a clock (a source's flow line, the recording's and the stream's time, the end
// of a pending close-source press), and otherwise nothing: new pictures, input and the workers'
// results wake the event loop themselves.
// Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

// The next instant a clock started at `baslangic` shows a new whole second, after `simdi`.
std::chrono::steady_clock::time_point sonraki_saniye(std::chrono::steady_clock::time_point baslangic,
                                                     std::chrono::steady_clock::time_point simdi);

// Sets `cizim_istendi` when the next frame must come at once, and brings `sonraki_cizim_zamani`
// forward to the next clock tick.
void yeniden_cizimi_planla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
