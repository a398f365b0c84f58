// The output clock of a recording or a stream: a start instant, a frame rate and the index of the
// last tick. Every deadline is computed from the start and the index, never from the last wake-up,
// so the rate does not drift; a late wake-up runs one tick and the index jumps to the present.
// Pure arithmetic, used on the "medya-hatti" thread.
#pragma once

#include <cstdint>
#include <optional>

namespace hat {

struct CikisSaati {
    int64_t baslangic_ns = 0;       // S, on CLOCK_MONOTONIC
    uint32_t fps = 0;               // f; 0 acts as 1
    std::optional<uint64_t> son;    // L: none until the first tick
};

// Nanoseconds on CLOCK_MONOTONIC (the same clock as saat::simdi_us).
int64_t simdi_ns();

// e: time since the start, 0 before it.
uint64_t gecen_ns(const CikisSaati& s, int64_t simdi);

// n: the index of the next tick (L + 1, or 0 before the first).
uint64_t siradaki_tik(const CikisSaati& s);

// due: ⌊e × f′ ÷ 10⁹⌋.
uint64_t vadesi_gelen_tik(const CikisSaati& s, int64_t simdi);

// How long to wait for the next tick (0 when it is due already).
int64_t bekleme_ns(const CikisSaati& s, int64_t simdi);

struct KayitTiki {
    uint64_t kacirilan = 0;   // ticks skipped; the recording counts them as dropped frames
    bool yeni_saniye = false; // the first tick, or one that starts a new second
};

// The recording's clock: L := max(n, due).
KayitTiki kayit_saatini_ilerlet(CikisSaati& s, int64_t simdi);

// The stream's clock: L := due on the first tick, else max(L + 1, due). Gives the ticks skipped
// after the first (due − n when positive): their frames never reach the encoder, and the stream
// counts them as dropped so that its timestamps have no gap the counters do not show. A late first
// tick (the encoder's opening) only starts the stream later: there is no frame before it.
uint64_t yayin_saatini_ilerlet(CikisSaati& s, int64_t simdi);

// The time of the last tick since the start: L × 10⁹ ÷ f′ ns (0 before the first tick). Frames are
// stamped with it rather than with the wake-up instant: a late wake-up would otherwise put a frame
// within one frame duration of the next, and muxers that round to the frame rate see equal times.
uint64_t tik_zamani_ns(const CikisSaati& s);

}  // namespace hat
