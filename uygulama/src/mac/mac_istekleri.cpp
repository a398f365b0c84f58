#include "uygulama/src/mac/mac_istekleri.h"

#include <algorithm>

#include "uygulama/src/kit/tema.h"

namespace mac {

namespace {

void kart(arayuz::Ui& ui, arayuz::Renk dolgu, arayuz::Renk cizgi, const std::function<void(arayuz::Ui&)>& icerik,
          std::optional<float> genislik) {
    const float w = genislik.value_or(ui.bos_genislik());
    arayuz::Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.dolgu = dolgu;
    c.cizgi = 1;
    c.cizgi_rengi = cizgi;
    c.kose = 6;
    ui.cerceve(c, [&](arayuz::Ui& u) {
        const float ic = std::max(0.0f, w - c.sol - c.sag);
        u.en_fazla_genislik(ic);
        u.en_az_genislik(ic);
        icerik(u);
    });
}

}  // namespace

void gri_kart(arayuz::Ui& ui, const std::function<void(arayuz::Ui&)>& icerik, std::optional<float> genislik) {
    kart(ui, tema::renk::SOLUK_ZEMIN, tema::renk::KART_CIZGISI, icerik, genislik);
}

void mavi_kart(arayuz::Ui& ui, const std::function<void(arayuz::Ui&)>& icerik, std::optional<float> genislik) {
    kart(ui, tema::renk::ARAC_ACIK, tema::renk::VURGU, icerik, genislik);
}

void bosluk(arayuz::Ui& ui) { ui.bosluk(8); }

}  // namespace mac
