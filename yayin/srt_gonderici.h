// The SRT half of a stream output's sender thread "yayin-agi": connects as an SRT caller, turns the
// queue's packets into a transport stream in SRT data packets, serves the connection while the queue
// is idle and closes cleanly when the queue ends. The thread's frame calls it and reports its end.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

#include "ortak/kanal.h"
#include "ortak/sonuc.h"
#include "yayin/kayitlar.h"

namespace srt {

// Runs the whole SRT half: nothing on an orderly end (the queue closed and the close succeeded),
// otherwise the one error that ends the output. `GondericiOlayi::Baglandi` is sent on `olaylar`
// once connected; the error is left to the caller to send. `durdu` says the output was stopped: the
// set-up gives up, and what is still queued gets `kBosaltmaSuresiUs` to go out.
Sonuc<void, YayinHatasi> yayin_agi_srt(const GondericiAyari& ayar, const AkisParametreleri& akis,
                                       kanal::Alici<YayinPaketi>& kuyruk, kanal::Gonderici<GondericiOlayi>& olaylar,
                                       std::atomic<uint64_t>& gonderilen_bayt, std::atomic<uint64_t>& kuyruktaki_paket,
                                       const std::function<bool()>& durdu);

}  // namespace srt
