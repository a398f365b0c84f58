#include "uygulama/src/durum/gecis.h"

#include <algorithm>
#include <cmath>

namespace kare {

void gecisi_ilerlet(Gecis& g, double dt, std::optional<size_t>& program, std::optional<size_t>& onizleme) {
    if (!g.suruyor()) return;
    const float ilerleme = float(double(g.ilerleme) + dt);
    bool bitti = std::isinf(dt) || !std::isfinite(ilerleme) || !std::isfinite(g.sure) || g.sure <= 0.0f || g.sure > 10.0f;
    if (!bitti) {
        const float oran = std::clamp(ilerleme / g.sure, 0.0f, 1.0f);
        bitti = oran >= 1.0f;
    }
    if (!bitti) {
        g.ilerleme = ilerleme;
        return;
    }
    g.durum = 0;
    onizleme = program;
    program = size_t(g.hedef);
}

}  // namespace kare
