// UTF-8 checks for the wire code: AMF0 strings and SRT stream ids must be valid text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace utf8 {

// Length of the valid sequence starting at p[0] (1..4), or 0 when it is not one; `kalan` bytes exist.
size_t sira_uzunlugu(const uint8_t* p, size_t kalan);

bool gecerli_mi(std::string_view metin);

// Invalid sequences replaced by U+FFFD, one per maximal ill-formed part (as the Unicode standard
// recommends).
std::string onar(std::string_view bayt);

}  // namespace utf8
