#include "yakalama/goruntu_ayari.h"

#include <algorithm>

#include "yakalama/kare_yuvasi.h"

namespace yakalama {
namespace {

uint32_t renk_bayti(int8_t v) { return uint8_t(int8_t(std::clamp<int>(v, -50, 50))); }

}  // namespace

uint8_t KaynakGoruntuAyari::cevirme_bayti() const {
    const bool yatay = (dondur_180 != 0) != (ayna != 0);
    const bool dikey = dondur_180 != 0;
    return uint8_t((yatay ? 1 : 0) | (dikey ? 2 : 0));
}

uint32_t KaynakGoruntuAyari::kirpma_degeri() const {
    return kirpmayi_sinirla(uint32_t(kirp_sol) | uint32_t(kirp_ust) << 8 | uint32_t(kirp_sag) << 16 |
                            uint32_t(kirp_alt) << 24);
}

uint32_t KaynakGoruntuAyari::renk_degeri() const {
    return renk_bayti(parlaklik) | renk_bayti(kontrast) << 8 | renk_bayti(doygunluk) << 16;
}

void kaynak_goruntu_ayari_koy(GoruntuAyarListesi& liste, std::string_view anahtar, const KaynakGoruntuAyari& ayar) {
    std::erase_if(liste, [&](const auto& c) { return c.first == anahtar; });
    if (!ayar.notr()) liste.emplace_back(std::string(anahtar), ayar);
}

const KaynakGoruntuAyari* kaynak_goruntu_ayari_bul(const GoruntuAyarListesi& liste, std::string_view anahtar) {
    for (const auto& c : liste)
        if (c.first == anahtar) return &c.second;
    return nullptr;
}

uint32_t kirpmayi_sinirla(uint32_t kirpma) {
    uint32_t sonuc = 0;
    for (int i = 0; i < 4; ++i) sonuc |= std::min<uint32_t>((kirpma >> (8 * i)) & 0xFF, 40) << (8 * i);
    return sonuc;
}

bool goruntu_ayarini_yuvaya_yaz(KareYuvasi& yuva, const KaynakGoruntuAyari* ayar) {
    if (!ayar) return yuva.goruntu_ayarini_koy(0, 0, 0);
    return yuva.goruntu_ayarini_koy(ayar->cevirme_bayti(), ayar->kirpma_degeri(), ayar->renk_degeri());
}

}  // namespace yakalama
