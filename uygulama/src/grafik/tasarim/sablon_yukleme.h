// The graphics templates of the data folder, read at start-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/grafik/sablon.h"

inline constexpr size_t EN_FAZLA_SABLON = 20;

// A file name with exactly the extension "vavudevitema" or the older "vesktema" (case counts).
bool sablon_dosyasi_mi(const std::string& ad);

// Every "*.vavudevitema" (or older "*.vesktema") file of `klasor`, sorted by template name
// (lower-case bytes, stable), byte-equal names once, at most 20; and the count of files left out
// (unreadable, refused, or beyond the 20th). A folder that cannot be listed gives nothing.
std::pair<std::vector<grafik::Sablon>, uint64_t> sablonlari_yukle(const std::filesystem::path& klasor);
