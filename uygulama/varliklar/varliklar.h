// The program's own assets compiled into it: the five interface fonts (IBM Plex Sans Regular,
// Medium and SemiBold and IBM Plex Mono Medium, converted from the pinned npm packages to TrueType at
// build time, and the Phosphor icon font), the code points the program's texts use, and the
// open-source notices text, and the product's logo images. Static, borrowed bytes: never freed, never copied.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace varliklar {

std::span<const unsigned char> yazi();        // IBM Plex Sans Regular
std::span<const unsigned char> yazi_orta();   // IBM Plex Sans Medium
std::span<const unsigned char> yazi_kalin();  // IBM Plex Sans SemiBold
std::span<const unsigned char> rakam();       // IBM Plex Mono Medium
std::span<const unsigned char> simge();       // Phosphor Icons Regular (private-use range)

// The product's logo: the small square icon ("simge-kucuk", PNG 64 × 64) and the wordmark
// ("yazi", PNG 921 × 160), both 8-bit RGBA.
std::span<const unsigned char> urun_simgesi();
std::span<const unsigned char> urun_yazisi();

// Every code point above ASCII that a source text or a translation table holds, ascending.
std::span<const char32_t> metin_kod_noktalari();

// The licences of the embedded fonts (SIL OFL 1.1, MIT) as they join the notices text.
std::string_view yazi_tipi_lisanslari();

}  // namespace varliklar
