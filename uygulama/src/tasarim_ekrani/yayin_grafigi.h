// The on-air graphics as the window shows them (the programme monitor, the output window): the
// one painter draws into a list of the window's own graphics renderer, which the interface paints
// in its draw order, premultiplied, with the same fonts and pixels as the media line.
#pragma once

#include <span>

#include "platform/arayuz.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace hat {
class GrafikCizici;
}

namespace arayuz {

// The frame's on-air state, the interface's picture registry and the window's renderer; nothing
// is painted while one of them is missing.
struct YayinGrafigi {
    const grafik::GrafikDurumu* durum = nullptr;
    const grafik::YayinGorselleri* gorseller = nullptr;
    hat::GrafikCizici* cizici = nullptr;
};

// Paints a template's elements over `alan` (points) of the current panel with the window's renderer,
// as on air, with `degerler` for its live texts and the registry's logo (the designer's canvas);
// nothing without a renderer.
void sablonu_alana_ciz(Ui& ui, Dikdortgen alan, hat::GrafikCizici* cizici, const grafik::YayinGorselleri& gorseller,
                       std::span<const grafik::SablonOgesi> ogeler, const grafik::SablonDegerleri& degerler);

// Paints the graphics over `alan` (points) of the current panel, clipped to it. The textures the
// registry holds now are kept until the frame is painted, so a picture the request applier drops
// after the pass still paints in this frame.
void yayin_grafigini_ciz(Ui& ui, Dikdortgen alan, const YayinGrafigi& g);

// The scene waiting in preview over the preview monitor's picture: the scene card at base size
// clamp(height ÷ 13, 12, 36) in the state's palette, and the tag "HAZIR · yayında değil".
void onizleme_sahnesini_ciz(Ui& ui, Dikdortgen alan, const YayinGrafigi& g);

}  // namespace arayuz
