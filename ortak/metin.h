// Small UTF-8 helpers shared by the log's masking, the layout-name cleaner and the server-text
// cleaner: stepping through code points and the Unicode White_Space set. Pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace metin {

// One decoded code point and the number of bytes it took. A byte that does not start a valid
// UTF-8 sequence decodes as U+FFFD with boy 1, so walking never stalls.
struct KodNoktasi {
    char32_t kod;
    size_t boy;
};

KodNoktasi coz(std::string_view s, size_t konum);

// Every character with the Unicode White_Space property (U+0009..U+000D, U+0020, U+0085, U+00A0,
// U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F, U+3000).
constexpr bool beyaz_bosluk_mu(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// The invisible format characters that steer how a text is shown rather than what it says: zero
// width space, non-joiner and joiner, the direction marks (U+200B..U+200F), the bidirectional
// embeddings and overrides (U+202A..U+202E), the word joiner and invisible operators
// (U+2060..U+2064), the bidirectional isolates (U+2066..U+2069), the variation selectors
// (U+FE00..U+FE0F) and the byte-order mark (U+FEFF).
constexpr bool bicim_karakteri_mi(char32_t c) {
    return (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x2069) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// The text without its format characters (`bicim_karakteri_mi`): `s` itself when it has none, else
// the rest written into `yer`. Invalid bytes are kept as they are.
std::string_view bicim_karakterlerini_at(std::string_view s, std::string& yer);

// True when the whole text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool utf8_gecerli_mi(std::string_view s);

// The text with every byte that does not start a valid UTF-8 sequence replaced by U+FFFD; valid
// text comes back unchanged. For names taken from the file system, which need not be UTF-8.
std::string utf8_onar(std::string_view s);

// Number of code points of well-formed UTF-8 (an invalid byte counts as one).
size_t kod_noktasi_sayisi(std::string_view s);

// The pieces between the separators, empty ones kept: "a,,b" gives "a", "", "b"; "" gives one "".
std::vector<std::string_view> bol(std::string_view s, char ayirici);

// One line of at most `en_fazla` characters for names and on-air texts: control characters
// (U+0000..U+001F, U+007F..U+009F) become blanks, runs of white space one blank, the ends are
// trimmed, then the text is cut to its first `en_fazla` characters.
std::string satir_metnini_temizle(std::string_view s, size_t en_fazla);

// The UTF-8 form of one code point (U+FFFD for a surrogate or a value above U+10FFFF), appended.
void ekle(std::string& hedef, char32_t kod);

// The text without White_Space characters at either end.
std::string_view kirp(std::string_view s);

// The first `n` code points of the text (an invalid byte counts as one and is kept as it is).
std::string_view ilk_kod_noktalari(std::string_view s, size_t n);

// The pieces of the text between runs of White_Space characters; no empty pieces.
std::vector<std::string_view> kelimeler(std::string_view s);

// An unsigned decimal number as the show file writes it: an optional leading "+", then at least one
// digit and nothing else; nothing when it does not read or exceeds `en_cok`.
std::optional<uint64_t> ondalik_oku(std::string_view s, uint64_t en_cok = UINT64_MAX);

}  // namespace metin
