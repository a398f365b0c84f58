// The request applier's graphics-card step: the operator's choice kept for the next start in
// "ekran-karti.txt" (nothing is switched in this run). Main thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct ArayuzIstekleri;
struct UygulamaDurumu;

void ekran_karti_secimini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i);

// Writes the card `ad` (trimmed, one line) to `dosya`, or removes the file for automatic (none);
// a missing file is no error. Returns the error text on failure.
std::optional<std::string> kart_secimini_yaz(const std::filesystem::path& dosya, const std::optional<std::string>& ad);
