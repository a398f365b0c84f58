#include "uygulama/src/kabuk/veri_kaynagi.h"

#include <algorithm>

VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, std::span<const Baglanti> baglantilar) {
    if (secim == VeriKaynagi::Elle || secim == VeriKaynagi::Genel) return *secim;
    const bool bagli = std::any_of(baglantilar.begin(), baglantilar.end(),
                                   [](const Baglanti& b) { return b.saglayici == "KORVATEK"; });
    return bagli ? VeriKaynagi::Ortak : VeriKaynagi::Elle;
}
