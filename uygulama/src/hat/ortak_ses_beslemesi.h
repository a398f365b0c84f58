// Which stream encoding's programme sound goes to the headphones and the replay history: every open
// encoding makes the same programme on its own sound clock, and one of them must feed those two, or
// a stream whose encodings are all of another format than the main one is silent in the headphones
// and in every replay. "medya-hatti" thread.
//
// At the fed end, the lowest-numbered open encoding whose clock had started by then feeds. A
// handover (an encoding below the feeding one opens, or the feeding one closes) follows time, not
// ticks: the one taking over begins where the feed stopped, so no stretch is fed twice and none is
// missing. Each encoding keeps what it made beyond the fed end (a fraction of a tick in steady
// state) so that it can take over from there.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace hat {

// One open encoding's programme block of this tick.
struct ProgramBlogu {
    int64_t baslangic_us = 0;       // the encoding's sound clock start on the shared µs clock
    uint64_t ilk_kare = 0;          // frames the encoding had made before this block
    std::vector<float> ornekler;    // interleaved stereo, 48 kHz; empty when nothing fell due
};

// A stretch to feed: the time of its first frame on the shared µs clock, and its samples.
struct BeslenecekParca {
    int64_t zaman_us = 0;
    std::vector<float> ornekler;
};

// What an encoding made and has not yet been fed or passed by the fed end.
struct BekleyenSes {
    int64_t baslangic_us = 0;
    uint64_t ilk_kare = 0;
    std::vector<float> ornekler;
};

// The feed's state across ticks, one per stream.
struct OrtakSesBeslemesi {
    std::optional<int64_t> beslenen_son_us;  // the time just after the last fed frame
    std::vector<std::optional<BekleyenSes>> bekleyenler;  // per encoding slot; none while closed
};

// The stretches to feed this tick, oldest first. `bloklar[i]` is slot i's block, none when the slot
// is closed (an open slot with nothing due passes an empty block: its start still counts).
std::vector<BeslenecekParca> beslenecek_parcalar(OrtakSesBeslemesi& b, std::span<const std::optional<ProgramBlogu>> bloklar);

}  // namespace hat
