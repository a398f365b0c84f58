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
};

// The queue capacity of an output at a frame rate: 3 × max(rate, 1) + 141 packets.
size_t kuyruk_kapasitesi(double kare_hizi);

// Creates the queue, the status channel and the counters, and starts "yayin-agi". When the thread
// cannot be started, the handle has none and every push finds the queue closed.
GondericiTutamaci yayin_agini_baslat(const GondericiAyari& ayar, const AkisParametreleri& parametreler,
                                     size_t kapasite);

// The thread's body (exposed for tests that run it on their own thread).
void yayin_agi_govdesi(GondericiAyari ayar, AkisParametreleri parametreler, kanal::Alici<YayinPaketi> kuyruk,
                       kanal::Gonderici<GondericiOlayi> olaylar, std::shared_ptr<std::atomic<uint64_t>> gonderilen_bayt,
                       std::shared_ptr<std::atomic<uint64_t>> kuyruktaki_paket);
