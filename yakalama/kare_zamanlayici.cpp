#include "yakalama/kare_zamanlayici.h"

namespace yakalama {

void KareZamanlayici::koy(int64_t sunum_us, std::shared_ptr<const YakalamaKaresi> kare, const CanliSaat& saat,
                          KareYuvasi& yuva) {
    if (!kare) return;
    kuyruk_.push_back({sunum_us, saat.surum(), std::move(kare)});
    if (kuyruk_.size() <= kEnCokBekleyen) return;
    yuva.kare_koy(std::move(kuyruk_.front().kare));
    kuyruk_.pop_front();
}

void KareZamanlayici::birak(int64_t simdi_us, const CanliSaat& saat, KareYuvasi& yuva) {
    // In the order they came: a picture stamped earlier than one before it waits for that one.
    while (!kuyruk_.empty()) {
        const Bekleyen& b = kuyruk_.front();
        const auto vade = saat.vade_us(b.sunum_us);
        if (b.surum == saat.surum() && vade && *vade > simdi_us) break;
        yuva.kare_koy(std::move(kuyruk_.front().kare));
        kuyruk_.pop_front();
    }
}

void KareZamanlayici::hepsini_birak(KareYuvasi& yuva) {
    for (auto& b : kuyruk_) yuva.kare_koy(std::move(b.kare));
    kuyruk_.clear();
}

}  // namespace yakalama
