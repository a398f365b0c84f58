// The graphics templates of the data folder, read at start-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/grafik/sablon.h"

inline constexpr size_t EN_FAZLA_SABLON = 20;

// A file name with exactly the extension "vavudevitema" or the older "vesktema" (case counts).
bool sablon_dosyasi_mi(const std::string& ad);

// The text of a template file, or nothing when it is not valid UTF-8 or not a regular file of at
// most grafik::kSablonDosyaSiniri bytes. A file comes from anyone (dropped on the window, put in the
// folder): a FIFO or a device is refused without waiting on it, a huge file without reading it.
std::optional<std::string> sablon_dosyasini_oku(const std::filesystem::path& yol);

// Every "*.vavudevitema" (or older "*.vesktema") file of `klasor`, sorted by template name
// (lower-case bytes, stable), byte-equal names once, at most 20; and the count of files left out
// (unreadable, refused, or beyond the 20th). A folder that cannot be listed gives nothing.
std::pair<std::vector<grafik::Sablon>, uint64_t> sablonlari_yukle(const std::filesystem::path& klasor);
