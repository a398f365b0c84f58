#include "uygulama/src/kabuk/kare/grafik_adimi.h"

#include <utility>

#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"

namespace kare {

void grafigi_hatta_ver(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    if (!d.hat || !d.hat->ayarlar()) return;
    KirikKilitli<hat::HatAyarlari>& paylasilan = *d.hat->ayarlar();
    hat::HatAyarlari ayarlar = hat::hat_ayarlarini_oku(paylasilan);
    ayarlar.grafik = grafik::grafik_durumunu_hazirla(d, simdi);
    hat::hat_ayarlarini_yaz(paylasilan, std::move(ayarlar));
}

}  // namespace kare
