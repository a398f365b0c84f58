// What brings the main window's next frame, decided at the end of a frame: at once while something
// on screen moves by itself (a running clock, a transition, a meter, a press waiting for its
// second), at the next change of a source's flow line, and otherwise nothing: new pictures, input
// and the workers' results wake the event loop themselves. Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

// Sets `cizim_istendi` when the next frame must come at once, and brings `sonraki_cizim_zamani`
// forward to the next change of a source's flow line.
void yeniden_cizimi_planla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
