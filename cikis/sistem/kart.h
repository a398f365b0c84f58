// The graphics-card side of the encoders: the crash-safe trial child and the card cache's
// memory-growth mark. Runs on the main thread of a trial child, and on "bellek-bekcisi".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "ortak/sonuc.h"

namespace cikis::sistem::kart {

// The trial child's body: tries the hardware H.264 encoders of one card, starting at encoder `ilk`,
// and writes its marker lines to standard output, one flushed line at a time. The entry routine ends
// the process with code 0 when it returns.
void kart_yokla_kipi(uint64_t luid, uint64_t ilk);

// Marks `kart_adi` in the card cache as having shown memory growth and runs the choice again.
// true: the next start chooses another card. Fails with a text that can be shown.
Sonuc<bool, std::string> bellek_buyumesi_isaretle(const std::filesystem::path& onbellek_yolu,
                                                  const std::string& kart_adi);

}  // namespace cikis::sistem::kart
