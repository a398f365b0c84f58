// Shared sound buffers, all 48 kHz interleaved stereo f32 ("sample" = one float, "frame" = a pair):
//  - SesTamponu: the sound of one source (video player, SRT input); one writer, numbered readers,
//    each with its own position; they follow a wall-clock position so that the sound stays with its
//    pictures: a playing file's from the start of its pass, a live input's from its time line.
//  - SesKuyrugu: the headphone monitor queue, newest 0.1 s ("mikrofon"/"medya-hatti" in,
//    "ses-cikisi" out).
//  - SesGecmisi: the last 16 s of programme sound with times, for replay clips.
//  - OrtakSes: the queue, the history and the last microphone monitor write, shared by the media
//    line and every microphone receiver.
// Each has one lock, held only to copy or move positions; a broken lock turns reads into silence
// or nothing and writes into no-ops.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "ortak/kirik_kilit.h"
#include "yakalama/ses_halkasi.h"

namespace yakalama {

using Ani = std::chrono::steady_clock::time_point;  // an "instant"
inline Ani simdi() { return std::chrono::steady_clock::now(); }

constexpr int64_t kOrnekSaniyede = 96'000;  // samples per second (48 kHz stereo)

class SesTamponu {
public:
    // Reader numbers: 0 the microphone receiver, 1 the recording's sound path, 2 + n the stream's
    // encoding slot n. A stream has at most eight picture formats (four sizes, each landscape or
    // vertical), so every slot has its own reader: slots sharing one would each get part of it.
    static constexpr size_t kYayinOkuyucusu = 8;
    static constexpr size_t kOkuyucuSayisi = 2 + kYayinOkuyucusu;
    static constexpr size_t kKapasite = 192'000;  // 2 s
    // A live input's sound waits for its time line: as long as the connection's latency, a sound
    // packed two seconds at a time and stamped up to two seconds ahead of its pictures, with room
    // to spare for a sender asking a longer latency. 8 s (3 MB).
    static constexpr size_t kCanliKapasite = 768'000;
    static constexpr uint64_t kYeniOkuyucuGerisi = 24'000;  // 0.25 s behind the end
    static constexpr uint64_t kOkuyucuPayi = 19'200;        // 0.2 s of reader continuity
    // A live input's readers keep to its time line within 20 ms: its pictures keep to it exactly.
    static constexpr uint64_t kCanliOkuyucuPayi = 3'840;
    // A live block whose first sample is further than this (5 ms) from where the sound before it
    // ends is placed at its own time: a hole is filled with silence, an overlap left out.
    static constexpr int64_t kCanliBoslukPayi = 960;
    // Further than this (1 s) it begins the sound afresh at its own time.
    static constexpr int64_t kCanliKopma = 96'000;

    SesTamponu() : halka_(kKapasite) {}
    SesTamponu(const SesTamponu&) = delete;
    SesTamponu& operator=(const SesTamponu&) = delete;

    // A play pass begins at `an`: the next write anchors the wall clock there.
    void baslangic_isaretle(Ani an);

    // A live input's sound (the SRT input): appends samples whose first one the sender stamped
    // `sunum_us`, due at `sunum_us + gecikme_us` on the monotonic clock (the input's time line).
    // Its readers read what is due at the instant they ask for, as a playing file's do, so that the
    // sound leaves with the pictures stamped with it. The buffer then keeps up to 8 s.
    void canli_yaz(std::span<const float> ornekler, int64_t sunum_us, int64_t gecikme_us);
    // The input's time line moved: its readers move with it (a skip when it comes down, a repeat
    // when it goes up), each keeping its own place against the clock.
    void canli_gecikme(int64_t gecikme_us);

    // Appends; `ofset_us` is the media time of the first sample from the start of the current pass
    // (it only matters for the write that follows a marked start). The oldest sound beyond 2 s is
    // dropped.
    void yaz(std::span<const float> ornekler, int64_t ofset_us);

    // Exactly n samples for reader k into `sonuc` (resized; the caller reuses it): silence where
    // nothing is there, and on a broken buffer or an unknown reader (which changes nothing).
    // With a clock, `an` is the instant the block begins (the reader follows the clock); without
    // one, a new reader starts 0.25 s before the end.
    void oku(size_t k, size_t n, std::vector<float>& sonuc, Ani an = simdi());
    std::vector<float> oku(size_t k, size_t n, Ani an = simdi()) {
        std::vector<float> s;
        oku(k, n, s, an);
        return s;
    }

    // Peak of the last 50 ms before the wall-clock position (or the end), for the meter; 0 when
    // broken or empty.
    float tepe_seviyesi(Ani an = simdi());

    void kir() { kilit_.kir(); }
    bool kirik() const { return kilit_.kirik(); }

    // The absolute sample index that the wall clock points at, at `an`; none before the first
    // write of a pass has anchored the clock, or when broken. For tests and meters.
    std::optional<int64_t> saat_konumu_oku(Ani an = simdi());

    // For tests and meters: absolute index of the oldest sample and of the end.
    uint64_t taban();
    uint64_t son();

private:
    struct Okuyucu {
        bool etkin = false;
        uint64_t konum = 0;
    };
    struct Saat {
        Ani an;
        int64_t capa;
        // A live input's clock also reads before its instant (its blocks are due ahead of time); its
        // anchor sample was stamped `sunum_us` and is due `gecikme_us` later.
        bool canli = false;
        int64_t sunum_us = 0;
        int64_t gecikme_us = 0;
    };
    int64_t saat_konumu(Ani an) const;  // needs saat_
    void canli_oku(Okuyucu& o, size_t n, std::vector<float>& sonuc, Ani an, uint64_t son);  // needs the lock
    void ekle(std::span<const float> ornekler);  // appends, the oldest beyond 2 s dropped; needs the lock
    void canli_gecikme_koy(int64_t gecikme_us);  // needs the lock and a live clock

    KirikKilit kilit_;
    std::array<Okuyucu, kOkuyucuSayisi> okuyucular_{};
    SesHalkasi halka_;
    size_t kapasite_ = kKapasite;
    uint64_t taban_ = 0;
    std::optional<Saat> saat_;
    std::optional<Ani> bekleyen_baslangic_;
};

class SesKuyrugu {
public:
    static constexpr size_t kKapasite = 9'600;  // 0.1 s

    SesKuyrugu() : halka_(kKapasite) {}
    SesKuyrugu(const SesKuyrugu&) = delete;
    SesKuyrugu& operator=(const SesKuyrugu&) = delete;

    // Appends when on; keeps the newest 9,600 samples, dropping an even count from the front.
    void ekle(std::span<const float> ornekler);
    // Stores the flag; switching off also empties the queue.
    void etkinlestir(bool acik);
    bool acik() const { return acik_.load() != 0; }
    // Takes at most m frames from the front (while two samples remain) into `sol` and `sag`
    // (cleared first). Nothing from a broken queue.
    void ciftleri_al(size_t m, std::vector<float>& sol, std::vector<float>& sag);

    size_t boyut();
    void kir() { kilit_.kir(); }

private:
    KirikKilit kilit_;
    SesHalkasi halka_;
    std::atomic<uint8_t> acik_{0};
};

class SesGecmisi {
public:
    static constexpr size_t kKapasite = 1'536'000;  // 16 s
    static constexpr size_t kYaziciSayisi = 3;     // 0 microphone, 1 recording, 2 the stream

    // The 16 s ring (6 MB) is made when the history is switched on and given back when it is
    // switched off: most runs never keep a replay.
    SesGecmisi() : halka_(0) {}
    SesGecmisi(const SesGecmisi&) = delete;
    SesGecmisi& operator=(const SesGecmisi&) = delete;

    // Appends a block stamped `t_us` (first sample's time) for writer w, filling holes with
    // silence, cutting overlaps, and yielding to a lower-numbered writer that wrote within 250 ms.
    void yaz(size_t w, int64_t t_us, std::span<const float> ornekler, Ani an = simdi());
    // Stores the flag; switching on makes the ring, switching off empties the history and frees it.
    void ac_kapa(bool acik);
    bool acik() const { return acik_.load() != 0; }
    // The sound of [T, T + D) µs: silence where the history has none; none when the window misses
    // the history entirely or the history is empty or broken.
    std::optional<std::vector<float>> pencere_oku(int64_t t_us, int64_t d_us);

    size_t boyut();
    int64_t baslangic_us();  // rounded down to whole microseconds
    void kir() { kilit_.kir(); }

private:
    void bosalt();  // under the lock
    // The time just after the newest sample, whole microseconds (rounded down); under the lock.
    int64_t bitis_us() const;
    // Moves the start past `kare` dropped frames; under the lock.
    void bastan_kareler_gitti(int64_t kare);

    KirikKilit kilit_;
    SesHalkasi halka_;
    // The oldest sample's time: whole microseconds plus a remainder in 48,000ths of one. A frame
    // lasts 20.83 µs, so a start moved in whole microseconds would fall behind the sound with every
    // drop, and the growing gap would be filled with silence that was never missing.
    int64_t baslangic_ = 0;
    int64_t baslangic_kalani_ = 0;  // 0 … 47,999
    std::array<std::optional<Ani>, kYaziciSayisi> son_yazim_{};
    std::atomic<uint8_t> acik_{0};
};

// The media line's shared sound: the monitor queue, the history, and the time (ms of the shared
// clock, 0 = never) at which a microphone receiver last fed the monitor.
struct OrtakSes {
    std::shared_ptr<SesKuyrugu> kuyruk = std::make_shared<SesKuyrugu>();
    std::shared_ptr<SesGecmisi> gecmis = std::make_shared<SesGecmisi>();
    std::shared_ptr<std::atomic<uint64_t>> son_mikrofon_izleme_ms = std::make_shared<std::atomic<uint64_t>>(0);

    // The programme paths (recording, the stream) feed the monitor only while the microphone
    // has not fed it for 251 ms: the microphone's own mix, which already carries the video sound,
    // is what the operator should hear.
    void programdan_izlemeye(std::span<const float> ornekler, uint64_t simdi_ms) const;
};

}  // namespace yakalama
