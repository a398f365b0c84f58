#include "uygulama/src/uygulayici/gecis_suresi_adimi.h"

#include <algorithm>
#include <cmath>

float gecis_suresini_duzelt(float sn) {
    if (!std::isfinite(sn)) return 0.5f;
    // Counted in twentieths so that 0.1 and 3.0 stay exact ends of the steps.
    const double yirmide = std::round(std::clamp(double(sn), 0.1, 3.0) * 20.0);
    return float(std::clamp(yirmide, 2.0, 60.0) / 20.0);
}

void gecis_suresi_istegini_uygula(UygulamaDurumu& d, std::optional<float> istek) {
    if (istek) d.gecis_suresi = gecis_suresini_duzelt(*istek);
}
