// Which installed copy this is: shown in the About card and written in the start line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>

// Product name and version of an installed copy: ("Vavudevi", "1.0.1") when a regular file
// "UCUNCU-TARAF-LISANSLARI.txt" sits in `klasor`, else none.
std::optional<std::pair<std::string, std::string>> kurulu_surum(const std::filesystem::path& klasor);
// The same for the folder of the running program (/proc/self/exe).
std::optional<std::pair<std::string, std::string>> kurulu_surum();
