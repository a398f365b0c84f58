#include "uygulama/src/uygulayici/skor_adimi.h"

namespace kare {

void skor_macini_izle(uint8_t etkinlik, std::optional<mac::SkorMaci>& m, uint16_t& konsol_kopyasi) {
    if (etkinlik >= mac::SPOR_SAYISI) return;
    if (m && m->ayar && m->ayar->sira == etkinlik) return;
    m = mac::skor_maci_yeni(mac::spor_ayari(etkinlik));
    konsol_kopyasi = 0;
}

}  // namespace kare
