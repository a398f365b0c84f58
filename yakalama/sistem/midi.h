// The MIDI input layer: every MIDI input device of the computer is listened to, the short messages
// that arrive on the reader thread "midi-girisi" are collected in one bounded byte queue, and the
// main thread takes them once per frame. Devices come and go; a refresh (the frame runs one at most
// every 2 s) keeps the open inputs in step with them.
//
// Threads: `MidiGirisleri` and its functions belong to the main thread; the reader thread only
// appends to the shared queue and calls the wake-up hook after releasing the queue's lock.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "ortak/kirik_kilit.h"
#include "platform/midi.h"

namespace yakalama::sistem {

inline constexpr size_t kMidiKuyrukSiniri = 4096;

// Raw MIDI bytes of complete short messages in arrival order, back to back. When more than 4096
// bytes wait, the oldest are dropped (a message may be cut at the front; the decoder skips the
// stray data bytes).
struct MidiKuyrugu {
    explicit MidiKuyrugu(std::function<void()> uyandirici = {}) : uyandirici(std::move(uyandirici)) {}

    const std::function<void()> uyandirici;  // called after each queued message, outside the lock
    KirikKilit kilit;
    std::array<uint8_t, kMidiKuyrukSiniri> baytlar{};
    size_t bas = 0;
    size_t uzunluk = 0;
};

// The layer, held in the application state for the whole run.
struct MidiGirisleri {
    std::shared_ptr<MidiKuyrugu> kuyruk;
    std::map<std::string, midi::Aygit> girisler;  // one open input per distinct device name

    // The sequencer connection and its reader; empty while the sequencer cannot be opened.
    std::unique_ptr<midi::Baglanti> baglanti;
    is_parcacigi::IsParcacigi okuyucu;
    int durdurma_fd = -1;
    std::shared_ptr<std::atomic<bool>> okuyucu_durdu = std::make_shared<std::atomic<bool>>(false);
    bool acilamadi_yazildi = false;  // "MIDI açılamadı" is logged once per run

    // Builds the empty queue holding the hook, then runs one refresh, so inputs are open before the
    // first frame.
    explicit MidiGirisleri(std::function<void()> uyandirici = {});
    ~MidiGirisleri();
    MidiGirisleri(const MidiGirisleri&) = delete;
    MidiGirisleri& operator=(const MidiGirisleri&) = delete;
};

// How many bytes a message with this status byte queues: 3 for note off/on, key pressure, control
// change and pitch bend and for song position, 2 for program change, channel pressure, time code
// and song select, 0 (dropped) for everything else.
size_t midi_mesaj_boyu(uint8_t durum);

// The reader's hand-off: queues one message (cut to its status's size; a message shorter than that
// is dropped), then calls the wake-up hook.
void midi_geri_cagirimi(MidiKuyrugu& k, std::span<const uint8_t> mesaj);

// All queued bytes in order; the queue is left empty.
std::vector<uint8_t> midi_kuyrugunu_bosalt(MidiKuyrugu& k);

// Opens inputs of new device names and closes those whose names vanished. A sequencer that cannot
// be opened, or whose reader thread the system refuses, leaves no devices and is tried again at the
// next refresh; a reader that failed is replaced here, with its inputs opened again.
void midi_girislerini_yenile(MidiGirisleri& g);

// The names of the open inputs in ascending byte order.
std::vector<std::string> midi_aygit_adlari(const MidiGirisleri& g);

// Stops the reader and closes every input; no message is queued afterwards. Harmless twice.
void midi_girislerini_kapat(MidiGirisleri& g);

}  // namespace yakalama::sistem
