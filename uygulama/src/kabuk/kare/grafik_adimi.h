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

}  // namespace kare
