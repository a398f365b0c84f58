#include "uygulama/src/uygulayici/onay.h"

bool ikinci_basis_onayi(bool onay_gerekli, std::optional<std::chrono::steady_clock::time_point>& yuva,
                        std::chrono::steady_clock::time_point simdi, bool onay_goruldu) {
    using namespace std::chrono_literals;
    if (!onay_gerekli || (yuva && (onay_goruldu || *yuva >= simdi || simdi - *yuva < 3s))) {
        yuva.reset();
        return true;
    }
    yuva = simdi;
    return false;
}
