#include "cikis/sistem/kart_kodlayicilari.h"

#include "cikis/sistem/yayin.h"

namespace cikis::sistem::kart {

DenenecekKodlayici denenecek_kodlayici(kare::mf::DonanimDonusturucu kodlayici, bool kartla, uint64_t luid) {
    std::string ad = kodlayici.ad;
    return {std::move(ad), [kodlayici = std::move(kodlayici), kartla, luid] {
                return yayin::kodlayiciyi_dene(kodlayici, GoruntuAyari{1920, 1080, 30, 6'000'000}, kartla, luid);
            }};
}

std::vector<DenenecekKodlayici> kart_kodlayicilari(uint64_t luid) {
    std::vector<DenenecekKodlayici> liste;
    if (!kare::mf::kart_dugumu(luid)) return liste;
    for (auto& d : kare::mf::donanim_donusturuculeri(luid))
        liste.push_back(denenecek_kodlayici(std::move(d), true, luid));
    return liste;
}

}  // namespace cikis::sistem::kart
