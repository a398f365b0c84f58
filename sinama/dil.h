// The interface language for one test case: Turkish again when the case ends, a failed assertion
// included, so that the next case starts in the language the program starts in.
#pragma once

#include <cstdint>

#include "ortak/ceviri.h"

namespace sinama {

struct DilKoru {
    DilKoru() = default;
    explicit DilKoru(uint8_t dil) { ceviri::DIL = dil; }
    ~DilKoru() { ceviri::DIL = 0; }
    DilKoru(const DilKoru&) = delete;
    DilKoru& operator=(const DilKoru&) = delete;
};

}  // namespace sinama
