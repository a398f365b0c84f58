// Letter case through ICU, the one place the program maps case. The Turkish forms do not follow
// the interface language: a short name or a badge is written the same way whichever language the
// operator chose. Pure; any thread. Invalid UTF-8 reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace harf {

// Turkish upper case: "i" -> "İ", "ı" -> "I", every other character by its full Unicode mapping
// (which may be longer, "ß" -> "SS").
std::string turkce_buyuk_harf(std::string_view metin);

// Upper case with no language (the root mapping, full: "ß" -> "SS", "i" -> "I", "ı" -> "I"): the
// interface's capitals while it is in English, and server error codes matched by their words.
std::string buyuk_harf(std::string_view metin);

// Turkish lower case: "I" -> "ı", "İ" -> "i", A-Z and U+00C0..U+00DE (not U+00D7) to their small
// letters, every other character below U+0100 unchanged, from U+0100 on the simple Unicode mapping.
std::string turkce_kucuk_harf(std::string_view metin);

// Lower case with no language (the root mapping): "İ" becomes "i" followed by U+0307. For
// comparing names and words that are not Turkish text (parameter names, device names).
std::string kucuk_harf(std::string_view metin);

// The text in its composed form (NFC): a letter typed as a base and a combining accent becomes the
// one precomposed character, where Unicode has one. Returns `metin` itself when it is already
// composed, else the composed text written into `yer`.
std::string_view bilesik_bicim(std::string_view metin, std::string& yer);

// A letter or a digit: the Unicode Alphabetic property or a number (general category N).
bool harf_ya_da_rakam_mi(char32_t kod);

}  // namespace harf
