#include "uygulama/src/kabuk/kare/yakinlastirma.h"

#include <algorithm>
#include <cmath>

namespace kare {

std::optional<YakinlastirmaKarari> yakinlastirma_karari(uint32_t olcek, float simdiki_zum, float pencere_olcegi) {
    const float z = float(olcek) / 100.0f;
    if (std::fabs(simdiki_zum - z) <= 0.001f) return std::nullopt;
    const double carpan = double(std::max<uint32_t>(olcek, 100)) / 100.0 * double(pencere_olcegi);
    return YakinlastirmaKarari{z, int(std::lround(900.0 * carpan)), int(std::lround(700.0 * carpan))};
}

}  // namespace kare
