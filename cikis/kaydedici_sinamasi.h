// A seam for tests of the road a failing recording writer takes, declared apart so that nothing but
// tests reaches it. None is set in the program (one pointer read per picture).
#pragma once

#include <cstdint>

namespace cikis {

// Runs on the recorder's writer thread before each picture is encoded, given how many were encoded
// before it; what it throws ends the writer as any failure on that thread would. Null: none.
void sinamada_kare_oncesi(void (*kanca)(uint64_t kodlanan));

}  // namespace cikis
