#include "uygulama/src/mac/veri_kaynagi.h"

namespace mac {

VeriKaynagi etkin_veri_kaynagi(std::optional<VeriKaynagi> secim, bool ortak_bagli) {
    if (secim == VeriKaynagi::Elle || secim == VeriKaynagi::Genel) return *secim;
    return ortak_bagli ? VeriKaynagi::Ortak : VeriKaynagi::Elle;
}

}  // namespace mac
