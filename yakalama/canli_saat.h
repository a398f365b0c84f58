// The time line of a remote sender: when each of its presentation times is due on the monotonic
// clock, one mapping for its pictures and its sound alike, so that they leave the input together as
// the sender stamped them.
//
// A sender's media arrives late by varying amounts: pictures nearly as they are filmed, sound in
// packets that may hold a third of a second (ffmpeg's TS muxer packs quiet AAC that coarsely), the
// first frame of a packet arriving as late as the packet is long. The time line is late enough for
// the latest arrival of the last two seconds plus a margin: raised at once when something comes
// within the margin of its due time (or it would be shown or heard late), lowered when two whole
// windows' arrivals allow a time line earlier by more than a step (so that a sender whose packets
// shrink, or whose clock runs fast, is not kept waiting for good). An arrival further than a second
// from the time line (the sender's clock jumped, a new stream began) starts it afresh.
#pragma once

#include <cstdint>
#include <optional>

namespace yakalama {

class CanliSaat {
public:
    // The least an arrival must come before it is due: the input's own loop and decoding. One that
    // comes later raises the time line.
    static constexpr int64_t kPay_us = 30'000;
    // The time line is set this far beyond that least, for the arrivals it has seen: jitter within
    // it moves nothing, and a sender whose clock runs slow is followed in steps of this size, not
    // with a repeat of a few samples at every packet.
    static constexpr int64_t kFazlalik_us = 20'000;
    // The time line comes down only when it can come down by more than this: each move is a short
    // skip in the sound and the pictures.
    static constexpr int64_t kInmeAdimi_us = 30'000;
    // Arrivals are judged over windows this long (wall time); the latest of the last two counts.
    static constexpr int64_t kPencere_us = 1'000'000;
    // Further than this from the time line (either way) an arrival starts it afresh.
    static constexpr int64_t kKopma_us = 1'000'000;

    enum class Degisim { Yok, Kaydi, Yeniden };

    // Something stamped `sunum_us` (the sender's clock, µs) arrived at `simdi_us` (monotonic).
    // Says whether the time line moved (Kaydi) or started afresh (Yeniden: what was held under the
    // old one is due at once).
    Degisim gelen(int64_t sunum_us, int64_t simdi_us);

    // Ends the windows that are over by `simdi_us` and lowers the time line when they allow it;
    // true when it moved. Called on every pass of the input's loop, so that it comes down also
    // while nothing arrives late.
    bool ilerle(int64_t simdi_us);

    // When `sunum_us` is due (monotonic µs); none before the first arrival.
    std::optional<int64_t> vade_us(int64_t sunum_us) const {
        if (!gecikme_us_) return std::nullopt;
        return sunum_us + *gecikme_us_;
    }
    // The monotonic time minus the presentation time; none before the first arrival.
    std::optional<int64_t> gecikme_us() const { return gecikme_us_; }
    // How many times the time line started afresh: what was held under an earlier one is due at once.
    uint64_t surum() const { return surum_; }

    // A new sender: no time line.
    void sifirla() {
        const uint64_t s = surum_ + 1;
        *this = CanliSaat{};
        surum_ = s;
    }

private:
    std::optional<int64_t> gecikme_us_;
    int64_t pencere_basi_us_ = 0;
    std::optional<int64_t> bu_pencere_;      // latest arrival (arrival minus stamp) in this window
    std::optional<int64_t> onceki_pencere_;  // in the window before
    uint64_t surum_ = 0;
};

}  // namespace yakalama
