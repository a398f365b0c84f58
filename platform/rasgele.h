// The system random source (getrandom). Every secret and access code (stream keys, stream ids,
// passphrases, SRT keys and cookies) is drawn here, never from the clock or the process id.
#pragma once

#include <cstddef>
#include <cstdint>

namespace rasgele {

// Fills `n` bytes; false when the system gives none (then the caller makes no secret).
bool doldur(void* hedef, size_t n);

}  // namespace rasgele
