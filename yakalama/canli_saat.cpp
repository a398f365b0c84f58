#include "yakalama/canli_saat.h"

#include <algorithm>

namespace yakalama {

CanliSaat::Degisim CanliSaat::gelen(Akis akis, int64_t ilk_us, int64_t son_us, int64_t simdi_us) {
    const int64_t gec = simdi_us - ilk_us;
    const int64_t sonu = simdi_us - son_us;
    AkisDurumu& a = akislar_[size_t(akis)];
    const bool sicradi = a.son_gelis && (sonu > *a.son_gelis + kKopma_us || sonu < *a.son_gelis - kKopma_us);
    if (!gecikme_us_ || sicradi) {
        // The other stream is judged afresh against the new line: its first arrival sets its pace.
        akislar_ = {};
        akislar_[size_t(akis)].son_gelis = sonu;
        akislar_[size_t(akis)].bu = gec;
        gecikme_us_ = gec + pay_us_;
        pencere_basi_us_ = simdi_us;
        ++surum_;
        return Degisim::Yeniden;
    }
    a.son_gelis = sonu;
    a.bu = std::max(a.bu.value_or(gec), gec);
    if (gec + kPay_us <= *gecikme_us_) return Degisim::Yok;
    gecikme_us_ = gec + pay_us_;
    return Degisim::Kaydi;
}

bool CanliSaat::ilerle(int64_t simdi_us) {
    if (!gecikme_us_ || simdi_us - pencere_basi_us_ < kPencere_us) return false;
    // A loop that did not pass for a whole window saw nothing of it: no evidence either way.
    const bool atlandi = simdi_us - pencere_basi_us_ >= 2 * kPencere_us;
    pencere_basi_us_ = simdi_us;
    for (AkisDurumu& a : akislar_) {
        if (atlandi) {
            a.bu = a.son = a.once = std::nullopt;
            a.bos_pencere = 0;
        } else if (a.bu) {
            a.once = a.son;
            a.son = a.bu;
            a.bu.reset();
            a.bos_pencere = 0;
        } else if (a.son && ++a.bos_pencere >= kUnutmaPencereleri) {
            a.son = a.once = std::nullopt;
            a.bos_pencere = 0;
        }
    }
    // Every stream still sending must allow it, each on two windows of its own (a coarse packet
    // comes every other window).
    std::optional<int64_t> en_gec;
    for (const AkisDurumu& a : akislar_) {
        if (!a.son) continue;
        if (!a.once) return false;
        en_gec = std::max({en_gec.value_or(*a.son), *a.son, *a.once});
    }
    if (!en_gec) return false;
    const int64_t hedef = *en_gec + pay_us_;
    if (hedef >= *gecikme_us_ - kInmeAdimi_us) return false;
    gecikme_us_ = hedef;
    return true;
}

}  // namespace yakalama
