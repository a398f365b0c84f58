#include "yakalama/canli_saat.h"

#include <algorithm>

namespace yakalama {

CanliSaat::Degisim CanliSaat::gelen(int64_t sunum_us, int64_t simdi_us) {
    const int64_t gec = simdi_us - sunum_us;
    if (!gecikme_us_ || gec > *gecikme_us_ + kKopma_us || gec < *gecikme_us_ - kKopma_us) {
        gecikme_us_ = gec + kPay_us + kFazlalik_us;
        pencere_basi_us_ = simdi_us;
        bu_pencere_ = gec;
        onceki_pencere_.reset();
        ++surum_;
        return Degisim::Yeniden;
    }
    bu_pencere_ = std::max(bu_pencere_.value_or(gec), gec);
    if (gec + kPay_us <= *gecikme_us_) return Degisim::Yok;
    gecikme_us_ = gec + kPay_us + kFazlalik_us;
    return Degisim::Kaydi;
}

bool CanliSaat::ilerle(int64_t simdi_us) {
    if (!gecikme_us_ || simdi_us - pencere_basi_us_ < kPencere_us) return false;
    // A loop that did not pass for a whole window saw nothing of it: no evidence either way.
    const bool atlandi = simdi_us - pencere_basi_us_ >= 2 * kPencere_us;
    const auto son = bu_pencere_, once = onceki_pencere_;
    onceki_pencere_ = atlandi ? std::nullopt : bu_pencere_;
    bu_pencere_.reset();
    pencere_basi_us_ = simdi_us;
    if (atlandi || !son || !once) return false;
    const int64_t hedef = std::max(*son, *once) + kPay_us + kFazlalik_us;
    if (hedef >= *gecikme_us_ - kInmeAdimi_us) return false;
    gecikme_us_ = hedef;
    return true;
}

}  // namespace yakalama
