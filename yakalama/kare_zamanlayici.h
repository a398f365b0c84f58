// Pictures of a remote sender handed to the frame slot at the pace they were filmed. A sender (or a
// tool feeding it from a pipe) may deliver two or three pictures within a few milliseconds and then
// nothing for a while; put into the slot as they arrive, all but the newest of such a burst would be
// overwritten before the media line reads them. Each picture is held until its presentation time,
// mapped onto the monotonic clock, but never longer than the connection's latency: the input may
// show a picture late by that much, never later.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>

#include "yakalama/kare_yuvasi.h"

namespace yakalama {

class KareZamanlayici {
public:
    // More pictures than this waiting means the sender is far ahead of its own clock: the oldest
    // goes at once rather than holding more full-size pictures in memory.
    static constexpr size_t kEnCokBekleyen = 16;

    // A decoded picture with its presentation time (µs, the sender's clock), arrived at `simdi_us`
    // (monotonic). `bekletme_us` is the most it may be held; 0 or less hands it over at the next
    // release. The mapping between the two clocks is set by the first picture and set again when a
    // picture would be due more than `bekletme_us` before or after now (a pause, a jump, a restart).
    void koy(int64_t sunum_us, std::shared_ptr<const YakalamaKaresi> kare, int64_t simdi_us, int64_t bekletme_us);

    // Puts every picture that is due by `simdi_us` into the slot, oldest first.
    void birak(int64_t simdi_us, KareYuvasi& yuva);
    // The sender has gone: what it sent is shown now.
    void hepsini_birak(KareYuvasi& yuva);
    // A new sender: nothing held, no mapping.
    void sifirla();

    size_t bekleyen() const { return kuyruk_.size(); }
    // When the oldest held picture is due (none when nothing is held).
    std::optional<int64_t> siradaki_us() const;

private:
    struct Bekleyen {
        int64_t vakit_us;
        std::shared_ptr<const YakalamaKaresi> kare;
    };
    std::deque<Bekleyen> kuyruk_;
    std::optional<int64_t> kayma_us_;  // monotonic time minus presentation time
};

}  // namespace yakalama
