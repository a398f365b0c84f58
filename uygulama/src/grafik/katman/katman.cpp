#include "uygulama/src/grafik/katman/katman.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"

namespace grafik {

std::vector<Katman> baslangic_katmanlari() {
    Katman z;
    z.isim = ceviri::t("Zemin");
    z.durum = katman_durumu::Hazir{};
    z.cesit = KatmanTuru::Renk;
    z.renk = {7, 8, 10, 255};
    z.numara = 0;
    z.opaklik = 1.0f;
    z.gorunur = true;
    return {z};
}

std::optional<AtlamaSebebi> atlama_sebebi(const Katman& k) {
    if (!k.gorunur) return AtlamaSebebi::Kapali;
    if (!std::isfinite(k.opaklik)) return AtlamaSebebi::GecersizOpaklik;
    if (k.opaklik <= 0) return AtlamaSebebi::SifirOpaklik;
    if (std::holds_alternative<katman_durumu::Aciliyor>(k.durum)) return AtlamaSebebi::Aciliyor;
    if (std::holds_alternative<katman_durumu::Arizali>(k.durum)) return AtlamaSebebi::Arizali;
    return std::nullopt;
}

KatmanRaporu katman_raporu(const std::vector<Katman>& yigin) {
    KatmanRaporu r;
    for (const auto& k : yigin) {
        if (const auto s = atlama_sebebi(k))
            r.atlanan.emplace_back(k.numara, *s);
        else
            r.cizilen.emplace_back(k.numara, std::min(k.opaklik, 1.0f));
    }
    return r;
}

std::string atlama_notu(AtlamaSebebi s, const Katman& k) {
    switch (s) {
        case AtlamaSebebi::Kapali: return std::string(ceviri::t("Kapalı."));
        case AtlamaSebebi::GecersizOpaklik: return std::string(ceviri::t("Opaklık değeri geçersiz; katman çizilmiyor."));
        case AtlamaSebebi::SifirOpaklik: return std::string(ceviri::t("Opaklık sıfır."));
        case AtlamaSebebi::Aciliyor: return std::string(ceviri::t("Açılıyor, henüz kare yok."));
        case AtlamaSebebi::Arizali: {
            const auto* a = std::get_if<katman_durumu::Arizali>(&k.durum);
            return ceviri::t_doldur("Arızalı: {sebep}", {{"sebep", a ? a->sebep : std::string()}});
        }
    }
    return {};
}

std::string katman_turu_etiketi(KatmanTuru t) {
    switch (t) {
        case KatmanTuru::Kamera: return std::string(ceviri::t("Kamera"));
        case KatmanTuru::Grafik: return std::string(ceviri::t("Grafik"));
        case KatmanTuru::Renk: return std::string(ceviri::t("Renk"));
    }
    return {};
}

void katmani_tasi(std::vector<Katman>& yigin, const KatmanTasi& istek) {
    const auto it = std::find_if(yigin.begin(), yigin.end(), [&](const Katman& k) { return k.numara == istek.numara; });
    if (it == yigin.end() || istek.hedef_sira >= yigin.size()) return;
    Katman k = std::move(*it);
    yigin.erase(it);
    yigin.insert(yigin.begin() + std::ptrdiff_t(istek.hedef_sira), std::move(k));
}

void katman_gorunurlugu(std::vector<Katman>& yigin, const KatmanAcik& istek) {
    for (auto& k : yigin)
        if (k.numara == istek.numara) {
            k.gorunur = istek.acik;
            return;
        }
}

}  // namespace grafik
