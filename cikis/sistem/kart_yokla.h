// The card-trial child mode: this program started as "--kart-yokla <luid> <first>" tries the
// card's hardware H.264 encoders one by one and reports each step as a marker line on standard
// output, so that the parent knows which encoder was being tried if the process dies or hangs.
// It writes no log line and no file. Runs on the main thread of the child process.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"

namespace cikis::sistem::kart {

// One encoder of the card and its test: success, or the error text.
struct DenenecekKodlayici {
    std::string ad;
    std::function<Sonuc<void, std::string>()> dene;
};

// Where marker lines go: one call per whole line (LF included).
using SatirYazici = std::function<void(std::string_view satir)>;

// Writes one line to standard output in a single write(2); failures are ignored.
void standart_ciktiya_yaz(std::string_view satir);

// The trial proper: entries below `ilk` are skipped; stops at the first encoder that works.
void kart_yokla(const std::vector<DenenecekKodlayici>& liste, uint64_t ilk, const SatirYazici& yaz = standart_ciktiya_yaz);

// The child mode itself, as the program's entry calls it, is `kart_yokla_kipi` (kart.h).

}  // namespace cikis::sistem::kart
