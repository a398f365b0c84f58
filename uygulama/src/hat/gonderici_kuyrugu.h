// How packets are offered to a destination's sender: never waiting, the queued counter kept
// honest, and video resuming at a key frame after a refusal. "medya-hatti" thread.
#pragma once

#include <cstdint>

#include "yayin/kayitlar.h"
#include "yayin/yayin_agi.h"

namespace hat {

// A destination's packet offering state (kept beside its sender handle).
struct GonderimDurumu {
    uint64_t atilan = 0;              // packets counted as not sent
    bool anahtar_bekleniyor = true;   // after a refusal, video waits for the next key frame
    bool baslamadi = true;            // nothing queued yet: held-back packets are not counted
    bool yapilandirma_gitti = false;  // the decoder configuration reached this sender
};

// Queues one packet without waiting. The queued counter is raised before the push (the sender may
// take the packet at once) and lowered again when the push is refused.
bool paketi_kuyruga_koy(GondericiTutamaci& t, YayinPaketi p);

// Offers one picture packet under the key-frame rule; true when it went into the queue.
bool goruntu_paketini_sun(GondericiTutamaci& t, GonderimDurumu& d, YayinPaketi p);

// The queue fill in percent, to the nearest whole number, 0..100.
uint8_t kuyruk_dolulugu(const GondericiTutamaci& t);

}  // namespace hat
