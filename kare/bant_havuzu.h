// The banded BGRA→NV12 conversion's workers: a few named threads ("nv12-bant") started on first
// use and kept, so a conversion costs two wake-ups instead of starting and joining a thread per
// band. Any thread may call; one conversion at a time uses the workers, and a caller that finds
// them busy converts on its own thread. Joined at exit; a forked child starts its own.
#pragma once

#include <vector>

#include "kare/donustur.h"

namespace kare::donustur::bant_havuzu {

// Runs every band job and returns when all of them have finished. The calling thread takes jobs
// too, so `isci_sayisi` counts it: at most isci_sayisi − 1 (and at most 7) workers are kept.
void calistir(const std::vector<BantIsi>& isler, unsigned isci_sayisi);

// Workers running in this process now.
unsigned isci_sayisi();

}  // namespace kare::donustur::bant_havuzu
