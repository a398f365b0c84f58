#include "uygulama/src/grafik/grafikler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace grafik {

ImTextureID doku_kimligi(const GorselDokusu& d) {
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(d.doku.ad()));
}

std::pair<ImVec2, ImVec2> sigdirilmis(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th) {
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 orta{(min.x + max.x) / 2, (min.y + max.y) / 2};
    if (tw == 0 || th == 0 || !(w > 0) || !(h > 0)) return {orta, orta};
    const float s = std::min(w / float(tw), h / float(th));
    const float gw = float(tw) * s, gh = float(th) * s;
    return {ImVec2{orta.x - gw / 2, orta.y - gh / 2}, ImVec2{orta.x + gw / 2, orta.y + gh / 2}};
}

void gorseli_sigdirarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d) {
    const auto [a, b] = sigdirilmis(min, max, d.genislik, d.yukseklik);
    ressam.AddImage(doku_kimligi(d), a, b, ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
}

void grafikleri_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GrafikDurumu& durum,
                    const YayinGorselleri& gorseller) {
    // Frame overlay.
    if (durum.cerceve_acik && gorseller.cerceve()) {
        const GorselDokusu& d = *gorseller.cerceve();
        const float W = max.x - min.x, H = max.y - min.y;
        if (d.yukseklik > 0 && H > 0 &&
            std::fabs((float(d.genislik) / float(d.yukseklik)) / (W / H) - 1.0f) <= 0.1f)
            ressam.AddImage(doku_kimligi(d), min, max, ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
        else
            gorseli_sigdirarak_ciz(ressam, min, max, d);
    }
}

}  // namespace grafik
