// The graphics templates of the data folder, read at start-up.
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

#include "uygulama/src/grafik/sablon.h"

inline constexpr size_t EN_FAZLA_SABLON = 20;

// Every "*.vavudevitema" (or older "*.vesktema") file of `klasor`, sorted by template name
// (lower-case bytes, stable), byte-equal names once, at most 20; and the count of files left out
// (unreadable, refused, or beyond the 20th). A folder that cannot be listed gives nothing.
std::pair<std::vector<grafik::Sablon>, uint64_t> sablonlari_yukle(const std::filesystem::path& klasor);
