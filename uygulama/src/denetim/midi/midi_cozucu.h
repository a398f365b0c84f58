// MIDI input bytes as shortcut triggers: the queue that the input layer's callback fills on its own
// thread and the frame drains, and the decoder that turns the drained bytes into note and control
// presses. A control acts as a button: one trigger when its value crosses up to 64 or more.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "uygulama/src/denetim/midi/kisayol.h"

namespace midi {

// One flag per channel and controller (channel × 128 + controller): held at 64 or more.
using CcBasili = std::array<bool, 16 * 128>;

inline constexpr size_t kKuyrukSiniri = 4096;

// Raw bytes of whole short messages in arrival order. At most 4096 bytes wait: past that the
// oldest go (a message may be cut at its front; the decoder skips stray data bytes).
class MidiKuyrugu {
public:
    explicit MidiKuyrugu(std::function<void()> uyandirici = {}) : uyandirici_(std::move(uyandirici)) {}

    // The input thread's side: queues the bytes of one packed short message (status in the lowest
    // byte); other statuses are dropped. Wakes the event loop after releasing the lock.
    void mesaj_ekle(uint32_t paket);
    // The frame's side: everything queued, leaving the queue empty.
    std::vector<uint8_t> bosalt();

private:
    std::mutex kilit_;
    std::vector<uint8_t> baytlar_;
    std::function<void()> uyandirici_;
};

// The byte count a status byte carries into the queue (0 = dropped).
size_t mesaj_uzunlugu(uint8_t durum);

// Decodes triggers in message order; no running status; a truncated last message is discarded.
std::vector<kisayol::KisayolTetigi> midi_tetiklerini_coz(const std::vector<uint8_t>& baytlar, CcBasili& cc_basili);

// The input list is refreshed once at least 2 whole seconds have passed since the last refresh; a
// last refresh in the future is not due.
bool yenileme_zamani(std::chrono::steady_clock::time_point son, std::chrono::steady_clock::time_point simdi);

}  // namespace midi
