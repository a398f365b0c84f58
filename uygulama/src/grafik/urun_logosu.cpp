#include "uygulama/src/grafik/urun_logosu.h"

#include <algorithm>

namespace urun_logosu {

namespace {

// The source span [bas, son) of output cell i of n over a source of k cells; never empty.
std::pair<uint32_t, uint32_t> blok(uint32_t k, uint32_t i, uint32_t n) {
    const uint32_t bas = uint32_t(std::min<uint64_t>(uint64_t(k) * i / n, k - 1));
    const uint32_t son = uint32_t(std::min<uint64_t>(std::max<uint64_t>(uint64_t(k) * (i + 1) / n, bas + 1), k));
    return {bas, son};
}

}  // namespace

std::vector<uint8_t> olcekle(std::span<const uint8_t> pikseller, uint32_t kaynak_w, uint32_t kaynak_h,
                             uint32_t hedef_w, uint32_t hedef_h) {
    const uint32_t w = std::max<uint32_t>(hedef_w, 1), h = hedef_h;
    std::vector<uint8_t> cikti(size_t(w) * h * 4, 0);
    if (h == 0 || kaynak_w == 0 || kaynak_h == 0) return cikti;
    if (uint64_t(pikseller.size()) / 4 < uint64_t(kaynak_w) * kaynak_h) return cikti;
    for (uint32_t e = 0; e < h; ++e) {
        const auto [y0, y1] = blok(kaynak_h, e, h);
        for (uint32_t g = 0; g < w; ++g) {
            const auto [x0, x1] = blok(kaynak_w, g, w);
            uint64_t r = 0, gr = 0, b = 0, a = 0;
            for (uint32_t y = y0; y < y1; ++y) {
                const uint8_t* p = pikseller.data() + (size_t(y) * kaynak_w + x0) * 4;
                for (uint32_t x = x0; x < x1; ++x, p += 4) {
                    r += uint64_t(p[0]) * p[3];
                    gr += uint64_t(p[1]) * p[3];
                    b += uint64_t(p[2]) * p[3];
                    a += p[3];
                }
            }
            if (a == 0) continue;
            const uint64_t n = uint64_t(y1 - y0) * (x1 - x0);
            uint8_t* o = cikti.data() + (size_t(e) * w + g) * 4;
            o[0] = uint8_t(r / a);
            o[1] = uint8_t(gr / a);
            o[2] = uint8_t(b / a);
            o[3] = uint8_t(a / n);
        }
    }
    return cikti;
}

}  // namespace urun_logosu
