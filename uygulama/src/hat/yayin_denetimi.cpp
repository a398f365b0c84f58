#include "uygulama/src/hat/yayin_denetimi.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "uygulama/src/hat/hedef_metinleri.h"

namespace hat {

bool yeni_yayin_reddi_mi(const YayinHatasi& hata) {
    const auto* r = hata.al<YayinHatasi::Reddedildi>();
    if (!r) return false;
    if (r->kod.find("BadName") != std::string::npos || r->kod.find("Publish") != std::string::npos) return true;
    const auto neden = srt_ret_nedeni(r->kod);
    return neden && (*neden == 3 || *neden == 5 || *neden == 1503);
}

std::optional<uint32_t> yeniden_baglanma_gecikmesi_sn(const YayinHatasi& hata, bool bir_kez_baglandi,
                                                      uint32_t deneme, std::optional<int64_t>& ilk_red_ns,
                                                      int64_t simdi_ns) {
    bool gecici = std::holds_alternative<YayinHatasi::Io>(hata.deger) ||
                  std::holds_alternative<YayinHatasi::Kapandi>(hata.deger) ||
                  std::holds_alternative<YayinHatasi::ZamanAsimi>(hata.deger);
    if (bir_kez_baglandi && deneme > 0 && yeni_yayin_reddi_mi(hata)) {
        if (!ilk_red_ns) ilk_red_ns = simdi_ns;
        gecici = simdi_ns - *ilk_red_ns < kRedDenemeSuresiNs;
    }
    if (!bir_kez_baglandi || !gecici || deneme > 19) return std::nullopt;
    constexpr uint32_t kGecikmeler[] = {1, 2, 4, 8};
    return deneme < 4 ? kGecikmeler[deneme] : 15;
}

BitHiziDenetimi bit_hizi_denetimi(uint32_t ayarlanan) {
    BitHiziDenetimi d;
    d.simdiki = d.azami = ayarlanan;
    return d;
}

std::optional<uint32_t> bit_hizini_denetle(BitHiziDenetimi& d, double oran, uint64_t atilan, uint64_t bayt,
                                           int64_t simdi_ns) {
    constexpr int64_t kSaniye = 1'000'000'000;
    if (d.son_denetim_ns && simdi_ns - *d.son_denetim_ns < kSaniye) return std::nullopt;
    const std::optional<int64_t> onceki_denetim = d.son_denetim_ns;
    d.son_denetim_ns = simdi_ns;

    std::optional<uint64_t> olculen;
    if (d.onceki_var && onceki_denetim && bayt >= d.onceki_bayt && simdi_ns > *onceki_denetim) {
        const uint64_t ms = static_cast<uint64_t>((simdi_ns - *onceki_denetim) / 1'000'000);
        if (ms > 0) olculen = std::min<uint64_t>((bayt - d.onceki_bayt) * 8000 / ms, UINT32_MAX);
    }
    const bool atilan_artti = d.onceki_var && atilan > d.onceki_atilan;
    d.onceki_var = true;
    d.onceki_bayt = bayt;
    d.onceki_atilan = atilan;

    if (atilan_artti || oran >= 0.5) {
        d.onceki_oran = oran;
        d.iyi_sayisi = 0;
        if (d.son_dusus_ns && simdi_ns - *d.son_dusus_ns < 2 * kSaniye) return std::nullopt;
        double hedef = static_cast<double>(static_cast<uint64_t>(d.simdiki) * 7 / 10);
        if (olculen && *olculen != 0) hedef = std::min(hedef, static_cast<double>(*olculen) * 0.8);
        const uint32_t taban = std::min(std::max<uint32_t>(d.azami / 8, 300'000), d.azami);
        const uint32_t yeni = std::max(static_cast<uint32_t>(hedef), taban);
        if (yeni >= d.simdiki) return std::nullopt;
        d.simdiki = yeni;
        d.son_dusus_ns = simdi_ns;
        return yeni;
    }
    std::optional<uint32_t> sonuc;
    if (d.onceki_oran - 0.05 > oran) {
        d.iyi_sayisi = 0;  // the queue is still draining
    } else {
        d.iyi_sayisi = oran >= 0.1 ? 0 : d.iyi_sayisi + 1;
        if (d.iyi_sayisi >= 10 && d.simdiki < d.azami) {
            d.iyi_sayisi = 0;
            d.simdiki = std::min(d.simdiki + d.azami / 10, d.azami);
            sonuc = d.simdiki;
        }
    }
    d.onceki_oran = oran;
    return sonuc;
}

}  // namespace hat
