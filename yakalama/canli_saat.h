// The time line of a remote sender: when each of its presentation times is due on the monotonic
// clock, one mapping for its pictures and its sound alike, so that they leave the input together as
// the sender stamped them.
//
// A sender's media arrives late by varying amounts: pictures nearly as they are filmed, sound in
// packets that may hold two seconds (ffmpeg's TS muxer packs quiet AAC a third of a second at a
// time, more when asked to), the first frame of a packet arriving as late as the packet is long; an
// encoder may stamp its sound a second or two off its pictures; and the network stalls and then
// delivers in a burst. The time line plays out as an SRT receiver does: it keeps the connection's
// latency beyond the latest arrival of each stream, so that a stall or a burst within that latency
// moves nothing and the input is as late as its latency (and its coarsest packing). Something that
// comes within a small margin of its due time raises the line at once, back to the full latency
// beyond it (a longer stall: the pictures hold, the sound repeats); the line comes down when two
// whole windows of each stream's arrivals allow one earlier by more than a step (a stall that is
// over, a sender whose packets shrink or whose clock runs fast): the input catches up once.
//
// The sender's clock is judged to have jumped (or a new stream to have begun) only when a stream
// arrives more than a second later or earlier against its own stamps than it did before, measured
// at the end of each packet: the frames of one coarse packet, and sound stamped apart from its
// pictures, never start the line afresh.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace yakalama {

class CanliSaat {
public:
    // The least an arrival must come before it is due: the input's own loop and decoding. One that
    // comes later raises the time line.
    static constexpr int64_t kPay_us = 30'000;
    // The margin kept beyond the latest arrival when the connection asks for no more: an SRT
    // receiver's own latency.
    static constexpr int64_t kEnAzGecikmePayi_us = 120'000;
    // The time line comes down only when it can come down by more than this: each move is a short
    // skip in the sound and the pictures.
    static constexpr int64_t kInmeAdimi_us = 30'000;
    // Arrivals are judged over windows this long (wall time); the latest of each stream's last two
    // windows with arrivals counts.
    static constexpr int64_t kPencere_us = 1'000'000;
    // A stream that arrives this much later or earlier against its own stamps than before: the
    // sender's clock jumped, or a new stream began.
    static constexpr int64_t kKopma_us = 1'000'000;
    // A stream that has sent nothing for this many windows no longer holds the time line up.
    static constexpr int kUnutmaPencereleri = 4;

    enum class Akis : uint8_t { Resim = 0, Ses = 1 };
    enum class Degisim { Yok, Kaydi, Yeniden };

    // The connection's latency (at least kEnAzGecikmePayi_us): the margin the line keeps. Set for
    // each sender before its first arrival.
    void gecikme_payi_koy(int64_t pay_us) { pay_us_ = pay_us > kEnAzGecikmePayi_us ? pay_us : kEnAzGecikmePayi_us; }
    int64_t gecikme_payi_us() const { return pay_us_; }

    // Something of stream `akis` arrived at `simdi_us` (monotonic): a packet whose first part the
    // sender stamped `ilk_us` and whose last part `son_us` (the sender's clock, µs; the same for a
    // picture). Says whether the time line moved (Kaydi) or started afresh (Yeniden: what was held
    // under the old one is due at once).
    Degisim gelen(Akis akis, int64_t ilk_us, int64_t son_us, int64_t simdi_us);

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

    // A new sender: no time line, the latency of none.
    void sifirla() {
        const uint64_t s = surum_ + 1;
        *this = CanliSaat{};
        surum_ = s;
    }

private:
    struct AkisDurumu {
        std::optional<int64_t> son_gelis;  // arrival minus stamp of the last packet's end
        std::optional<int64_t> bu;         // latest arrival (arrival minus first stamp) in this window
        std::optional<int64_t> son, once;  // in the last two windows in which it arrived
        int bos_pencere = 0;               // windows since it last arrived
    };
    std::optional<int64_t> gecikme_us_;
    int64_t pay_us_ = kEnAzGecikmePayi_us;
    int64_t pencere_basi_us_ = 0;
    std::array<AkisDurumu, 2> akislar_{};
    uint64_t surum_ = 0;
};

}  // namespace yakalama
