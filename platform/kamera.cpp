#include "platform/kamera.h"

namespace kamera {

uint32_t sistem_kodu(uint32_t v) {
    if (v == v4l2_dortlu('Y', 'U', 'Y', 'V')) return dortlu('Y', 'U', 'Y', '2');
    if (v == v4l2_dortlu('Y', 'U', '1', '2')) return dortlu('I', '4', '2', '0');
    if (v == v4l2_dortlu('X', 'R', '2', '4') || v == v4l2_dortlu('B', 'X', '2', '4')) return dortlu('R', 'G', 'B', '3');
    return __builtin_bswap32(v);
}

uint32_t v4l2_kodu(uint32_t s) {
    if (s == dortlu('Y', 'U', 'Y', '2')) return v4l2_dortlu('Y', 'U', 'Y', 'V');
    if (s == dortlu('I', '4', '2', '0')) return v4l2_dortlu('Y', 'U', '1', '2');
    if (s == dortlu('R', 'G', 'B', '3')) return v4l2_dortlu('X', 'R', '2', '4');
    return __builtin_bswap32(s);
}

std::vector<DogalTur> dogal_turler(const std::vector<V4l2Turu>& turler) {
    std::vector<DogalTur> s;
    s.reserve(turler.size());
    for (size_t i = 0; i < turler.size(); ++i) {
        const auto& t = turler[i];
        // The interval is seconds per frame: the rate is its inverse.
        const double hiz = t.aralik_pay == 0 ? 0.0 : double(t.aralik_payda) / double(t.aralik_pay);
        s.push_back({hiz, uint32_t(i), sistem_kodu(t.v4l2_kodu), t.genislik, t.yukseklik});
    }
    return s;
}

}  // namespace kamera
