// The words and field forms of the show file, both ways: enumeration words and free-text fields.
// (The action and trigger words of rules and flow steps are show control's.) Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "uygulama/src/durum/yayin_ayarlari/belge.h"

namespace yayin_dosyasi {

// A free-text field: control characters (U+0000..U+001F, U+007F..U+009F) become blanks and each byte
// that is not UTF-8 becomes U+FFFD; an empty or all-white-space result is "-". A text that is exactly
// "-" is written "- ", so that it does not read back as the empty text.
std::string alan_metni(std::string_view metin);
// "-" is the empty text; anything else the field as it is.
std::string alan_metnini_oku(std::string_view alan);

std::string_view etkinlik_kelimesi(EtkinlikTuru e);
std::optional<EtkinlikTuru> etkinlik_coz(std::string_view k);

// Corners of the scoreboard and the logo (0..4).
std::string_view kose_kelimesi(uint8_t kose);
std::optional<uint8_t> kose_coz(std::string_view k);
// Corners of picture in picture (0..3): exactly one of the four seven-letter words.
std::string_view kucuk_kose_kelimesi(uint8_t kose);
std::optional<uint8_t> kucuk_kose_coz(std::string_view k);

// Words of the non-default values (0 is not written); the readers also know the word of 0 where
// the format has one.
std::string_view skorbord_bicimi_kelimesi(uint8_t b);
uint8_t skorbord_bicimi_coz(std::string_view k);  // unknown: 0
std::string_view tema_kelimesi(uint8_t t);
uint8_t tema_coz(std::string_view k);  // unknown, "standart" included: 0
std::string_view veri_kaynagi_kelimesi(VeriKaynagi v);
std::optional<VeriKaynagi> veri_kaynagi_coz(std::string_view k);
std::string_view gecis_bicimi_kelimesi(uint8_t g);
std::optional<uint8_t> gecis_bicimi_coz(std::string_view k);
std::string_view zayif_baglanti_kelimesi(uint8_t z);
std::optional<uint8_t> zayif_baglanti_coz(std::string_view k);
std::optional<bool> dil_coz(std::string_view k);  // "tr" false, "en" true

// Player role: "-" none (255), "GK" 0, "DEF" 1, "MID" 2, "FW" 3.
std::string_view rol_kelimesi(uint8_t rol);
std::optional<uint8_t> rol_coz(std::string_view k);

// "yok", "ayna", "180", "ayna-180".
std::string_view donusum_kelimesi(bool ayna, bool dondur);

// A signed decimal number of a field's width: an optional "+" or "-", at least one digit, digits
// only, within the width.
std::optional<int64_t> isaretli_oku(std::string_view s, int64_t en_az, int64_t en_fazla);

}  // namespace yayin_dosyasi
