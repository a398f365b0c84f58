// Texts read off the wire (SRT stream ids, the ones in stream addresses) made valid UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace utf8 {

// Every byte that does not start a valid UTF-8 sequence becomes U+FFFD.
std::string onar(std::string_view bayt);

}  // namespace utf8
