// Pictures of a remote sender handed to the frame slot when the sender's time line says they are
// due. A sender (or a tool feeding it from a pipe) may deliver two or three pictures within a few
// milliseconds and then nothing for a while; put into the slot as they arrive, all but the newest of
// such a burst would be overwritten before the media line reads them. And its sound may arrive far
// later than its pictures (packed two seconds at a time, or stamped apart from them): the pictures
// wait as long as the time line waits for the sound, so that they go out together.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>

#include "yakalama/canli_saat.h"
#include "yakalama/kare_yuvasi.h"

namespace yakalama {

class KareZamanlayici {
public:
    // More pictures than this waiting, or more bytes of them, means the sender is far ahead of its
    // own clock (or its sound far behind its pictures): the oldest goes at once rather than holding
    // more full-size pictures in memory. 2.9 s of 1080p at 30 pictures a second (the latency and a
    // sound two seconds behind its pictures), 2.7 s of 720p at 60.
    static constexpr size_t kEnCokBekleyen = 160;
    static constexpr size_t kEnCokBayt = 256u << 20;

    explicit KareZamanlayici(size_t en_cok_bayt = kEnCokBayt) : en_cok_bayt_(en_cok_bayt) {}

    // A decoded picture with its presentation time (µs, the sender's clock), held until it is due
    // on the time line `saat` (which has seen its arrival).
    void koy(int64_t sunum_us, std::shared_ptr<const YakalamaKaresi> kare, const CanliSaat& saat, KareYuvasi& yuva);

    // Puts every picture that is due by `simdi_us` on the time line into the slot, oldest first;
    // those held under a time line that has since started afresh are due at once.
    void birak(int64_t simdi_us, const CanliSaat& saat, KareYuvasi& yuva);
    // What is held is shown now.
    void hepsini_birak(KareYuvasi& yuva);
    // A new sender: nothing held.
    void sifirla() {
        kuyruk_.clear();
        bayt_ = 0;
    }

    size_t bekleyen() const { return kuyruk_.size(); }
    size_t bekleyen_bayt() const { return bayt_; }

private:
    struct Bekleyen {
        int64_t sunum_us;
        uint64_t surum;  // of the time line it was held under
        std::shared_ptr<const YakalamaKaresi> kare;
    };
    void one_cikar(KareYuvasi& yuva);

    std::deque<Bekleyen> kuyruk_;
    size_t bayt_ = 0;
    size_t en_cok_bayt_;
};

}  // namespace yakalama
