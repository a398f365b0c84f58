#include "yayin/annexb.h"

namespace annexb {

std::vector<std::span<const uint8_t>> nal_birimleri(std::span<const uint8_t> v) {
    std::vector<std::span<const uint8_t>> birimler;
    constexpr size_t kYok = SIZE_MAX;
    size_t bas = kYok;
    auto bitir = [&](size_t son) {
        if (bas == kYok) return;
        while (son > bas && v[son - 1] == 0) --son;
        if (son > bas) birimler.push_back(v.subspan(bas, son - bas));
    };
    size_t i = 0;
    while (i + 3 <= v.size()) {
        if (v[i] == 0 && v[i + 1] == 0 && v[i + 2] == 1) {
            bitir(i);
            i += 3;
            bas = i;
        } else {
            ++i;
        }
    }
    bitir(v.size());
    return birimler;
}

ErisimBirimi erisim_birimi_kur(std::span<const uint8_t> veri) {
    ErisimBirimi e;
    for (auto b : nal_birimleri(veri)) {
        const uint8_t tur = nal_turu(b);
        if (tur == 9) continue;
        if (tur == 7) {
            e.sps.emplace(b.begin(), b.end());
            continue;
        }
        if (tur == 8) {
            e.pps.emplace(b.begin(), b.end());
            continue;
        }
        if (tur == 5) e.anahtar_kare = true;
        const uint32_t l = uint32_t(b.size());
        e.avcc.insert(e.avcc.end(), {uint8_t(l >> 24), uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l)});
        e.avcc.insert(e.avcc.end(), b.begin(), b.end());
    }
    return e;
}

}  // namespace annexb
