#include "uygulama/src/pencere/olay_kurallari.h"

#include <algorithm>

namespace pencere {

using namespace std::chrono_literals;

KapatmaSonucu kapatma_kurali(bool mesgul, std::optional<Ani>& basis, Ani simdi) {
    if (!mesgul) return KapatmaSonucu::Cik;
    if (basis && (*basis > simdi || std::chrono::duration_cast<std::chrono::seconds>(simdi - *basis) < 3s)) {
        basis.reset();
        return KapatmaSonucu::Cik;
    }
    basis = simdi;
    return KapatmaSonucu::Uyar;
}

bool kisa_uyanma(const UyanmaDurumu& d) {
    if (d.mac_yuklu && d.bekleyen_mac_duzenlemesi) return true;
    if (d.sayfa == 1) {
        if (d.mac_yuklu) return true;
        return d.mac_listesi_bekleniyor && d.yayin_paneli && d.genislik_nokta >= 1180 &&
               !(d.elle_veri && d.etkinlik_turu == 5);
    }
    if (d.sayfa == 4) return d.mac_yuklu || d.mac_listesi_bekleniyor;
    return false;
}

Ani uyanma_ani(const UyanmaDurumu& d, Ani taban) {
    Ani an = taban + 1s;
    if (d.sonraki_cizim) an = std::min(an, *d.sonraki_cizim);
    if (kisa_uyanma(d)) an = std::min(an, taban + 250ms);
    return an;
}

Bekleme bekleme(const UyanmaDurumu& d, Ani simdi, std::chrono::nanoseconds aralik) {
    Bekleme b;
    if (d.cizim_istendi || d.kaynakta_yenilik) {
        b.simdi_ciz = true;
        return b;
    }
    const Ani uyanma = uyanma_ani(d, d.son_kare);
    if (uyanma <= simdi) {
        b.simdi_ciz = true;
        return b;
    }
    const Ani bak = simdi + std::chrono::duration_cast<Ani::duration>(std::max(aralik, std::chrono::nanoseconds(1)));
    if (d.kaynak_acik && bak < uyanma) {
        b.ani = bak;
        return b;
    }
    b.ani = uyanma;
    b.sonra_ciz = true;
    return b;
}

std::chrono::nanoseconds kare_araligi(int yenileme_hz) {
    const int hz = yenileme_hz > 0 ? yenileme_hz : 60;
    return std::chrono::nanoseconds(1'000'000'000 / hz);
}

Ani siradaki_kare_ani(std::optional<Ani> son_kare, std::chrono::nanoseconds aralik, Ani simdi) {
    if (!son_kare) return simdi;
    return std::max(simdi, *son_kare + std::chrono::duration_cast<Ani::duration>(aralik));
}

}  // namespace pencere
