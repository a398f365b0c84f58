#include "uygulama/src/hat/gonderici_kuyrugu.h"

#include <algorithm>
#include <cmath>

namespace hat {

bool paketi_kuyruga_koy(GondericiTutamaci& t, YayinPaketi p) {
    if (!t.kuyruk.gecerli() || !t.kuyruktaki_paket) return false;
    t.kuyruktaki_paket->fetch_add(1);
    if (t.kuyruk.dene_gonder(std::move(p))) return true;
    // Never below 0: the sender lowers it by compare-and-swap as well.
    uint64_t n = t.kuyruktaki_paket->load();
    while (n > 0 && !t.kuyruktaki_paket->compare_exchange_weak(n, n - 1)) {
    }
    return false;
}

bool goruntu_paketini_sun(GondericiTutamaci& t, GonderimDurumu& d, YayinPaketi p) {
    if (!p.anahtar_kare && d.anahtar_bekleniyor) {
        if (!d.baslamadi) ++d.atilan;
        return false;
    }
    if (paketi_kuyruga_koy(t, std::move(p))) {
        d.anahtar_bekleniyor = false;
        d.baslamadi = false;
        return true;
    }
    d.anahtar_bekleniyor = true;
    ++d.atilan;
    return false;
}

uint8_t kuyruk_dolulugu(const GondericiTutamaci& t) {
    if (!t.kuyruktaki_paket || t.kapasite == 0) return 0;
    const double y = std::round(static_cast<double>(t.kuyruktaki_paket->load()) * 100.0 / t.kapasite);
    return static_cast<uint8_t>(std::clamp(y, 0.0, 100.0));
}

}  // namespace hat
