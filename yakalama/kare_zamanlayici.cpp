#include "yakalama/kare_zamanlayici.h"

namespace yakalama {

void KareZamanlayici::one_cikar(KareYuvasi& yuva) {
    bayt_ -= kuyruk_.front().kare->baytlar.size();
    yuva.kare_koy(std::move(kuyruk_.front().kare));
    kuyruk_.pop_front();
}

void KareZamanlayici::koy(int64_t sunum_us, std::shared_ptr<const YakalamaKaresi> kare, const CanliSaat& saat,
                          KareYuvasi& yuva) {
    if (!kare) return;
    bayt_ += kare->baytlar.size();
    kuyruk_.push_back({sunum_us, saat.surum(), std::move(kare)});
    while (kuyruk_.size() > 1 && (kuyruk_.size() > kEnCokBekleyen || bayt_ > en_cok_bayt_)) one_cikar(yuva);
}

void KareZamanlayici::birak(int64_t simdi_us, const CanliSaat& saat, KareYuvasi& yuva) {
    // In the order they came: a picture stamped earlier than one before it waits for that one.
    while (!kuyruk_.empty()) {
        const Bekleyen& b = kuyruk_.front();
        const auto vade = saat.vade_us(b.sunum_us);
        if (b.surum == saat.surum() && vade && *vade > simdi_us) break;
        one_cikar(yuva);
    }
}

void KareZamanlayici::hepsini_birak(KareYuvasi& yuva) {
    while (!kuyruk_.empty()) one_cikar(yuva);
}

}  // namespace yakalama
