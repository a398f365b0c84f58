// Resampling of the pictures the program carries inside itself (the splash's product logo, the
// icons of icon-and-text rows) to the pixel size they are shown at. Pure; any thread.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace urun_logosu {

// The RGBA picture (straight alpha, rows without gaps) resampled to `hedef_w` × `hedef_h` by
// area averaging: colour weighted by alpha, so transparent pixels do not darken the edges; alpha
// the plain mean of its block. A width of 0 counts as 1; a height of 0 gives an empty picture.
// A source too short for its size, or without pixels, gives a fully transparent picture.
std::vector<uint8_t> olcekle(std::span<const uint8_t> pikseller, uint32_t kaynak_w, uint32_t kaynak_h,
                             uint32_t hedef_w, uint32_t hedef_h);

}  // namespace urun_logosu
