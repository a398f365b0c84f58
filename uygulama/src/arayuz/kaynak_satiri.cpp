#include "uygulama/src/arayuz/kaynak_satiri.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

std::string kaynak_dugmesi_etiketi(size_t i) { return i < 9 ? std::to_string(i + 1) : "·"; }

KaynakDugmesiDurumu kaynak_dugmesi_durumu(size_t i, std::optional<size_t> program, std::optional<size_t> onizleme,
                                         std::optional<size_t> secili) {
    if (program == i) return KaynakDugmesiDurumu::Program;
    if (onizleme == i) return KaynakDugmesiDurumu::Onizleme;
    if (secili == i) return KaynakDugmesiDurumu::Secili;
    return KaynakDugmesiDurumu::Duz;
}

void kaynak_dugmeleri_seridi(Ui& ui, ArayuzIstekleri& istekler, size_t kaynak_sayisi, std::optional<size_t> program,
                             std::optional<size_t> onizleme, std::optional<size_t> secili) {
    Dugme ac = Dugme::yazili(std::string(ceviri::t("Aç")));
    ac.en_az_boy = {56, 30};
    ac.kesin_boy = true;
    if (ui.dugme(ac, "kaynak-dock-ac").tiklandi) istekler.canli_gorunum_a_istegi = true;
    ui.bosluk(8);
    for (size_t i = 0; i < kaynak_sayisi; ++i) {
        Dugme d;
        d.parcalar.push_back({kaynak_dugmesi_etiketi(i), 13.0f, tema::YAZI_KALIN});
        d.en_az_boy = {40, 30};
        d.kesin_boy = true;
        switch (kaynak_dugmesi_durumu(i, program, onizleme, secili)) {
            case KaynakDugmesiDurumu::Program: d.dolgu = carp(renk(0xE5484D), 0.85f); break;
            case KaynakDugmesiDurumu::Onizleme: d.dolgu = carp(renk(0x46A758), 0.85f); break;
            case KaynakDugmesiDurumu::Secili:
                d.cizgi = 1.5f;
                d.cizgi_rengi = tema::renk::VURGU;
                break;
            case KaynakDugmesiDurumu::Duz: break;
        }
        // The same request as the source's tile: an ended video plays again from its start.
        if (ui.dugme(d, "kaynak-" + std::to_string(i)).tiklandi) {
            istekler.onizleme_secimi = i;
            istekler.kaynagi_baslat = true;
        }
    }
}

}  // namespace arayuz
