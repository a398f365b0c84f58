// A lower third: a name and a title. The show content keeps the operator's list of them; the
// on-air state carries the one on air. Plain value.
#pragma once

#include <string>

namespace grafik {

struct AltBant {
    std::string ad;     // at most 48 characters, never empty in the show content
    std::string unvan;  // at most 48 characters
    bool operator==(const AltBant&) const = default;
};

}  // namespace grafik
