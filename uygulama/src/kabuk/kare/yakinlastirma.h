// The interface zoom that follows the show's scale: a change of more than 0.001 sets the zoom and
// the main window's minimum size (900 × 700 points grown with the scale; a scale below 100 % keeps
// 900 × 700); the window cuts that minimum to the room its display has. Pure.
#pragma once

#include <cstdint>
#include <optional>

namespace kare {

struct YakinlastirmaKarari {
    float zum = 1.0f;
    int en_az_genislik = 0;  // window pixels, as wanted: the screen may allow less
    int en_az_yukseklik = 0;
};

// None while the current zoom is within 0.001 of `olcek` / 100. `pencere_olcegi` is the display
// scale the window's pixels carry.
std::optional<YakinlastirmaKarari> yakinlastirma_karari(uint32_t olcek, float simdiki_zum, float pencere_olcegi);

}  // namespace kare
