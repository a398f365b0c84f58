// The one monotonic clock of the program: microphone packets, recording and stream sound, the
// replay history and every deadline read it, so their times compare directly.
#pragma once

#include <cstdint>

namespace saat {

// Microseconds on CLOCK_MONOTONIC (never goes back, not moved by clock changes).
int64_t simdi_us();

}  // namespace saat
