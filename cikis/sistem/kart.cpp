#include "cikis/sistem/kart.h"

namespace cikis::sistem::kart {

// No hardware encoder is known to this build yet: the trial finds none and writes no marker.
void kart_yokla_kipi(uint64_t, uint64_t) {}

// Without a card list there are no present cards that a cache could belong to.
Sonuc<bool, std::string> bellek_buyumesi_isaretle(const std::filesystem::path&, const std::string&) {
    return hata(std::string("kart önbelleği bu kartlara ait değil"));
}

}  // namespace cikis::sistem::kart
