// The frame's graphics step: the on-air graphics the live view paints, and the window's renderer
// for them. (The media line gets its graphics with the rest of its settings.) Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

// Before the pass: the state the live view paints (without the external feed's scoreboard), and
// the window's graphics renderer, made on the main window's context the first time something is
// on air (a renderer that cannot be made is logged and not tried again).
void canli_grafigini_hazirla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
