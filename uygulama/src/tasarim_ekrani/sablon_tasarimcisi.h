// The design page's "Şablonlar" tab: the stored templates with the new-template controls and the
// status line, and the editor of the selected one (on-air and delete buttons, the element
// toolbar, a 16:9 canvas painting the template with sample values on which elements are picked
// and dragged, and the selected element's property rows). The editor works on a fresh copy each
// frame and hands a changed copy back as the frame's save request, so every edit reaches the file
// and the picture at once. Only the selection, the armed delete, the name field and the status
// line are changed in place. Main thread, inside the interface pass.
#pragma once

#include <optional>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/sablon.h"
#include "uygulama/src/grafik/sablon_istegi.h"
#include "uygulama/src/grafik/tasarim/sablon_deposu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace hat {
class GrafikCizici;
}

namespace grafik {

struct SablonlarGirdisi {
    const std::vector<Sablon>& liste;
    std::optional<size_t> yayindaki;
    TasarimDurumu& tasarim;
    SablonMesaji& durum;
    // The window's renderer and the picture registry (the logo of logo elements); without them the
    // canvas shows only its fill.
    hat::GrafikCizici* cizici = nullptr;
    const YayinGorselleri* gorseller = nullptr;
};

// The values a template shows on the canvas in place of live ones.
SablonDegerleri ornek_degerler();

// Both columns, side by side when the width holds two, else the editor under the list.
// `gorunur_yukseklik` is the height of the page's visible area (the canvas grows with it).
void sablonlar_sayfasi(arayuz::Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek,
                       float gorunur_yukseklik);

// One column: the list (`liste_sutunu`) or the editor of the selected template. `iki_sutun` tells
// whether the columns stand side by side; `tuval_siniri` is the widest the canvas may be.
void duzenleyici(arayuz::Ui& ui, const SablonlarGirdisi& g, std::optional<SablonIstegi>& istek, bool liste_sutunu,
                 bool iki_sutun, float tuval_siniri);

}  // namespace grafik
