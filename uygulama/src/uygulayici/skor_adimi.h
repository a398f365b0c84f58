// The frame's score-match housekeeping: the score match follows the show's event kind. Main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "uygulama/src/mac/skor_maci.h"

namespace kare {

// For a score sport (0-4): a missing match, or one of another sport, is replaced by a fresh one of
// this sport and the score console's copy flag cleared. Any other kind leaves the match alone.
void skor_macini_izle(uint8_t etkinlik, std::optional<mac::SkorMaci>& m, uint16_t& konsol_kopyasi);

}  // namespace kare
