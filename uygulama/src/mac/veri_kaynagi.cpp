#include "uygulama/src/mac/veri_kaynagi.h"

#include <algorithm>

namespace mac {

bool ortak_bagli_mi(std::span<const Baglanti> baglantilar) {
    return std::any_of(baglantilar.begin(), baglantilar.end(),
                       [](const Baglanti& b) { return b.saglayici == "KORVATEK"; });
}

VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, std::span<const Baglanti> baglantilar) {
    if (secim == VeriKaynagi::Elle || secim == VeriKaynagi::Genel) return *secim;
    return ortak_bagli_mi(baglantilar) ? VeriKaynagi::Ortak : VeriKaynagi::Elle;
}

}  // namespace mac
