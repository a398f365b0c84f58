// Broadcast themes and the fifteen-colour palette every on-air graphic paints with, the operator's
// own two colours with their legibility correction, and the colour rules behind them (premultiplied
// alpha, contrast of sRGB colours, white or dark text). Pure functions; any thread that paints.
//
// Colours are u32 values laid out as 0xAABBGGRR (bytes R, G, B, A in memory), straight alpha.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace yayin_temasi {

// Three bytes R, G, B: an own colour of the brand settings.
using Rgb = std::array<uint8_t, 3>;

// The operator's own scoreboard colours: background first, accent second.
using OzelRenkler = std::pair<Rgb, Rgb>;

inline constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | uint32_t(g) << 8 | uint32_t(b) << 16 | uint32_t(a) << 24;
}
inline constexpr uint32_t rgba(Rgb c, uint8_t a = 255) { return rgba(c[0], c[1], c[2], a); }
inline constexpr uint8_t kirmizi(uint32_t c) { return uint8_t(c); }
inline constexpr uint8_t yesil(uint32_t c) { return uint8_t(c >> 8); }
inline constexpr uint8_t mavi(uint32_t c) { return uint8_t(c >> 16); }
inline constexpr uint8_t alfa(uint32_t c) { return uint8_t(c >> 24); }

// The two text colours: white and the dark text colour #0B1220, both opaque.
inline constexpr uint32_t kBeyaz = rgba(0xFF, 0xFF, 0xFF);
inline constexpr uint32_t kKoyuYazi = rgba(0x0B, 0x12, 0x20);

inline constexpr uint8_t kTemaSayisi = 9;

// Entries by role: 0 panel, 1 main text, 2 score cell, 3 clock/status cell, 4 text on 3, 5 accent,
// 6 text on 5, 7 red-card fill, 8 red-card text, 9 scene background, 10 secondary scene text,
// 11 inner scene fill, 12 scene highlight, 13 holding-screen background, 14 countdown text.
using SkorbordRenkleri = std::array<uint32_t, 15>;

// Translated name and description of themes 0..8 ("Standart", "Koyu kutular, yeşil dakika", ...);
// empty for any other index.
std::string_view tema_adi(uint8_t tema);
std::string_view tema_aciklamasi(uint8_t tema);

// The preset palette; an index outside 0..8 gives theme 0's.
void tema_paleti(SkorbordRenkleri& renkler, uint8_t tema);

// With own colours the palette derived from them, else the theme's preset.
void skorbord_renkleri(SkorbordRenkleri& renkler, const std::optional<OzelRenkler>& ozel, uint8_t tema);

// The own colours moved, 10 % a step, until text stays readable on them: the background (as the
// translucent panel and the tinted inner fill) and the accent.
OzelRenkler okunur_renkler(OzelRenkler renkler);

// A show-file colour text: exactly six hexadecimal digits RRGGBB, either case; nothing otherwise.
std::optional<Rgb> renk_oku(std::string_view metin);

// The colour with R, G, B multiplied by its alpha (rounded exactly); 0 for alpha 0.
uint32_t alfa_ile_carp(uint32_t renk);

// Contrast ratio of two colours by relative luminance, 1 .. 21; alpha is ignored.
float kontrast_orani(uint32_t a, uint32_t b);

// White, or #0B1220 when that contrasts more with the colour (a tie goes to white); alpha ignored.
uint32_t okunur_yazi_rengi(uint32_t renk);

// The text colour for a translucent fill that may lie over dark or light pictures: white or
// #0B1220, whichever keeps the higher worst-case contrast, with that contrast.
std::pair<uint32_t, float> yazi_rengi_sec(uint32_t dolgu);

// `aday` when it keeps a contrast of at least 3 against the fill composited over black and over
// white, else `yedek`.
uint32_t renk_okunursa(uint32_t aday, uint32_t dolgu, uint32_t yedek);

// The initials of badges without a picture: the first letter or digit of each of the first two
// words that have one, in Turkish upper case (i gives İ, ı gives I, ß gives S). May be empty.
std::string bas_harfler(std::string_view metin);

}  // namespace yayin_temasi
