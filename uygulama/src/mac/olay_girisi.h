// Entering a goal, own goal, card or substitution one pick at a time: the step the console shows,
// the start with the match minute frozen, the picks, and the finished add edit that waits out its
// undo window in the console. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {

struct OlayAdimi {
    std::string baslik;
    std::vector<const Oyuncu*> adaylar;  // players of the console's snapshot, roster order
    std::optional<std::string> atla;     // the skip choice; none when the step cannot be skipped
};

// The current step, or none without an entry in progress or before the first snapshot.
std::optional<OlayAdimi> olay_adimi(const MacKonsolu& konsol);

// The minute and added time frozen at `simdi` (none outside the two halves and half-time, before
// kick-off, or without a clock reference).
struct DonukDakika {
    std::optional<uint32_t> dakika;
    std::optional<uint32_t> uzatma_dakikasi;
};
DonukDakika donuk_dakika(const MacKonsolu& konsol, An simdi);

// Starts an entry for side 0 (home) or 1 (away): false, changing nothing, without a snapshot or
// when that team has no `takim_kimligi`. Replaces an entry in progress and clears `secili_olay`.
bool olay_girisini_baslat(MacKonsolu& konsol, uint8_t taraf, OlayTuru tur, An simdi);

void olay_girisini_iptal(MacKonsolu& konsol);

// The operator's pick: a player id, or none for the step's skip choice. A pick that is not a
// candidate, or a skip where the step has none, is ignored. A finished entry's edit waits in
// `geri_alinabilir` with its label and `simdi`; an edit waiting there before goes to the area's
// queue to be applied at once.
void olay_secimi_uygula(MacKonsolAlani& alan, const std::optional<std::string>& oyuncu, An simdi);

}  // namespace mac
