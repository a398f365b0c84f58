// The selected source on the live page while the operator prepares it: the measurement row (rate,
// counters and faults as numbers) and, while the source is neither on programme nor on preview,
// its own picture with a status pill. Both are drawn from the frame's status snapshot of the
// source and ask for nothing. Main thread, inside an interface pass.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "yakalama/kaynak_durumu.h"
#include "yakalama/kaynak_girdisi.h"

namespace arayuz {

// A measurement tile: caption (upper-cased when drawn), value, value colour.
struct OlcumKutusu {
    std::string baslik, deger;
    Renk renk;
};

// The tiles of a source, in row order; the wrong-format tile only once a picture was refused.
std::vector<OlcumKutusu> olcum_kutulari(const yakalama::KaynakDurumu& d);

// One row of measurement tiles, then the no-signal note and the source's name.
void olcum_satiri(Ui& ui, const yakalama::KaynakDurumu& d, std::span<const yakalama::KaynakGirdisi> kaynaklar);

// The source's latest picture fitted into the free area with its flow pill, or, without one, what
// the operator waits for.
void secili_kaynak_gorunumu(Ui& ui, const yakalama::KaynakDurumu& d);

}  // namespace arayuz
