// One stream output's sender: the thread "yayin-agi" connects to the destination (RTMP or RTMPS
// here; SRT through the SRT caller), sends every packet the media line queues, tells the media line
// when it is connected and, at most once, why it ended. Started only by `yayin_agini_baslat`.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "yayin/kayitlar.h"

// The media line's handle of one running output.
struct GondericiTutamaci {
    kanal::Alici<GondericiOlayi> olaylar;       // the sender's status messages
    kanal::Gonderici<YayinPaketi> kuyruk;       // push with `dene_gonder`: never wait
    std::shared_ptr<std::atomic<uint64_t>> gonderilen_bayt;   // written by the sender only
    std::shared_ptr<std::atomic<uint64_t>> kuyruktaki_paket;  // raised per push, lowered per take
    is_parcacigi::IsParcacigi is_parcacigi;     // none when the thread could not be started
    size_t kapasite = 0;
    // Set with the queue's close: the sender gives up connecting and bounds its drain from then.
    std::shared_ptr<std::atomic<bool>> durdur;
};

// How long a sender goes on sending what was queued before it was stopped and closing in order: a
// destination that takes it slowly is cut off then (one write may still run to its own send
// time-out), and an SRT listener's latency is waited for only within it.
inline constexpr int64_t kBosaltmaSuresiUs = 3'000'000;

// The queue capacity of an output at a frame rate: 3 × max(rate, 1) + 141 packets.
size_t kuyruk_kapasitesi(double kare_hizi);

// Creates the queue, the status channel and the counters, and starts "yayin-agi". When the thread
// cannot be started, the handle has none and every push finds the queue closed.
GondericiTutamaci yayin_agini_baslat(const GondericiAyari& ayar, const AkisParametreleri& parametreler,
                                     size_t kapasite);

// Stops an output: sets its stop flag, closes its queue and lets the sender end on its own, without
// waiting for it. A connected sender sends what is queued (for at most `kBosaltmaSuresiUs`) and
// closes in order; one still connecting gives up at its next stop check. The thread is joined here
// when it has already ended, otherwise handed to `is_parcacigi::sonra_katil`.
void gondericiyi_kapat(GondericiTutamaci& t);

// The thread's body (exposed for tests that run it on their own thread).
void yayin_agi_govdesi(GondericiAyari ayar, AkisParametreleri parametreler, kanal::Alici<YayinPaketi> kuyruk,
                       kanal::Gonderici<GondericiOlayi> olaylar, std::shared_ptr<std::atomic<uint64_t>> gonderilen_bayt,
                       std::shared_ptr<std::atomic<uint64_t>> kuyruktaki_paket,
                       std::shared_ptr<const std::atomic<bool>> durdur);
