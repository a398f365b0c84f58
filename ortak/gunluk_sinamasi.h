// A seam for tests of the log's pace: the clock that counts a source's lines, so that a flood and
// the end of its span are the test's to set, not the machine's speed. Declared apart so that
// nothing but tests reaches it.
#pragma once

#include <cstdint>

namespace gunluk {

// Replaces the monotonic clock (nanoseconds) that the pace of each source reads; nullptr gives the
// system's back.
void sinama_saati_koy(int64_t (*saat)());

}  // namespace gunluk
