// The frame's graphics step: the on-air graphics of the moment, built from the state once the
// requests of the pass are applied, handed to the media line, which paints them on the programme
// frame it records and streams. Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

// Replaces only the graphics of the line's shared settings; the sources and layouts the record
// carries stay as the frame last handed them. Nothing without a media line.
void grafigi_hatta_ver(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

// Before the pass: the state the live view paints (without the external feed's scoreboard), and
// the window's graphics renderer, made on the main window's context the first time something is
// on air (a renderer that cannot be made is logged and not tried again).
void canli_grafigini_hazirla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
