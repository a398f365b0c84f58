// The sound block of a recording's tick: exactly the 48 kHz stereo frames that fell due on the
// recording's clock since the last tick, silence or a 1 kHz test tone at half amplitude, mixed with
// the on-air source's own sound. "medya-hatti" thread.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "uygulama/src/hat/ses_mikseri.h"
#include "yakalama/ses_tamponu.h"

namespace hat {

inline constexpr int64_t kSesHizi = 48'000;
// The recording's sound reader number in a SesTamponu.
inline constexpr size_t kKayitOkuyucusu = 1;

// The recording's sound part.
struct KayitSesParcasi {
    uint64_t yazilan_kare = 0;  // stereo frames written
    double faz = 0;             // tone phase, radians in [0, 2π)
    ses_mikseri::MikserDurumu mikser;
    int64_t baslangic_us = 0;   // the recording's start on the shared µs clock
};

struct SesBlogu {
    std::vector<float> ornekler;  // interleaved stereo
    int64_t zaman_us = 0;         // time of the first frame on the shared µs clock
};

// Frames due at `gecen_us` since the start: ⌊t × 48,000 ÷ 10⁶⌋.
uint64_t vadesi_gelen_ses_karesi(uint64_t gecen_us);

// The base block (silence or tone) of the frames due now; none when nothing is due. Advances the
// written count and the phase (the phase moves whether or not the tone is on).
std::optional<SesBlogu> ses_blogu_uret(KayitSesParcasi& p, uint64_t gecen_us, bool test_tonu);

// The mixer's settings leave the block untouched: unity gains, not muted, no delay, no video sound.
bool dogrudan_yol_mu(const ses_mikseri::MikserAyarlari& a, bool video_sesi_var);

// The instant on the shared µs clock (CLOCK_MONOTONIC, the clock of std::chrono::steady_clock).
yakalama::Ani ses_ani(int64_t us);

// The block as it goes into the recording: unchanged on the direct path, else mixed with the video
// sound (read as reader 1) through the part's own mixing state. The video sound is read for the
// block's own time, not for the moment of reading: a late tick, or ticks dropped under load, then
// take the sound that belongs to their span instead of stepping over it.
void kayit_blogunu_karistir(KayitSesParcasi& p, SesBlogu& blok, const ses_mikseri::MikserAyarlari& a,
                            const std::shared_ptr<yakalama::SesTamponu>& video_sesi);

}  // namespace hat
