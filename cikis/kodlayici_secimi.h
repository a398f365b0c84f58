// The process-wide encoder choice: written once by the start-up graphics-card decision, before the
// media line opens any encoder or writer, and read anew by every open. Any thread.
#pragma once

#include <cstdint>
#include <optional>

namespace cikis {

struct KodlayiciSecimi {
    enum class Tur : uint8_t { DonanimBilinen, DonanimYok };
    Tur tur = Tur::DonanimYok;
    uint64_t kodlayici_sirasi = 0;  // index in donanim_donusturuculeri(kart) of the working encoder
    uint64_t kart = 0;              // the chosen card (its render node's device number)
    bool islemciyle = true;         // MP4 writers encode with the processor
};

// A copy of the choice; none when nothing was written (or its lock broke).
std::optional<KodlayiciSecimi> kodlayici_secimini_oku();

// Writes the choice. Meant to be called once; a later call replaces it.
void kodlayici_secimini_yaz(const KodlayiciSecimi& secim);

}  // namespace cikis
