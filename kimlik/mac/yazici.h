// The sending side of the match writer "mac-yazici": its job record and the handle that edits of a
// partner match are sent through, with the sequence counter every sender shares and the write key
// the server uses to recognise a repeated write.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "kimlik/mac/tipler.h"
#include "ortak/kanal.h"

namespace mac {

struct MacYazmaIsi {
    std::string mac_anahtari;
    std::string yazma_anahtari;  // 32 lower-case hex digits, sent as "clientEventId"
    std::chrono::steady_clock::time_point olusturma;
    MacDuzenlemesi duzenleme;
    uint64_t n = 0;
};

struct MacYaziciTutamaci {
    kanal::Gonderici<MacYazmaIsi> isler;
    std::shared_ptr<std::atomic<uint64_t>> sayac = std::make_shared<std::atomic<uint64_t>>(0);

    // The next sequence number: 0 for the first edit of a run, never handed out twice.
    uint64_t sonraki_sira() { return sayac->fetch_add(1, std::memory_order_relaxed); }
};

// Two SipHash-1-3 values of (n, wall-clock nanoseconds since the Unix epoch), each under a fresh
// random key, as 32 lower-case hexadecimal digits. Empty when the system gives no random bytes.
std::string yazma_anahtari(uint64_t n, uint64_t duvar_ns);

// Nanoseconds since the Unix epoch by the wall clock (0 before 1970).
uint64_t duvar_saati_ns();

}  // namespace mac
