#include "yakalama/kare_zamanlayici.h"

#include <algorithm>

namespace yakalama {

void KareZamanlayici::koy(int64_t sunum_us, std::shared_ptr<const YakalamaKaresi> kare, int64_t simdi_us,
                          int64_t bekletme_us) {
    if (!kare) return;
    const int64_t pay = std::max<int64_t>(bekletme_us, 0);
    int64_t vakit = kayma_us_ ? sunum_us + *kayma_us_ : simdi_us;
    if (!kayma_us_ || vakit < simdi_us - pay || vakit > simdi_us + pay) {
        kayma_us_ = simdi_us - sunum_us;
        vakit = simdi_us;
        // Pictures held under the old mapping must not wait behind this one.
        for (auto& b : kuyruk_) b.vakit_us = std::min(b.vakit_us, simdi_us);
    }
    // Never before a picture already held: the slot shows them in the order they came.
    if (!kuyruk_.empty()) vakit = std::max(vakit, kuyruk_.back().vakit_us);
    kuyruk_.push_back({vakit, std::move(kare)});
    if (kuyruk_.size() > kEnCokBekleyen) kuyruk_.front().vakit_us = simdi_us;
}

void KareZamanlayici::birak(int64_t simdi_us, KareYuvasi& yuva) {
    while (!kuyruk_.empty() && kuyruk_.front().vakit_us <= simdi_us) {
        yuva.kare_koy(std::move(kuyruk_.front().kare));
        kuyruk_.pop_front();
    }
}

void KareZamanlayici::hepsini_birak(KareYuvasi& yuva) {
    for (auto& b : kuyruk_) yuva.kare_koy(std::move(b.kare));
    kuyruk_.clear();
}

void KareZamanlayici::sifirla() {
    kuyruk_.clear();
    kayma_us_.reset();
}

std::optional<int64_t> KareZamanlayici::siradaki_us() const {
    if (kuyruk_.empty()) return std::nullopt;
    return kuyruk_.front().vakit_us;
}

}  // namespace yakalama
