#include "uygulama/src/tasarim_ekrani/yayin_grafigi.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "ortak/ceviri.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/grafik/sablon_cizimi.h"
#include "uygulama/src/grafik/sahne_karti.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace arayuz {

namespace {

bool hazir(Dikdortgen alan, const YayinGrafigi& g) {
    return g.durum && g.gorseller && g.cizici && alan.w > 0 && alan.h > 0;
}

using GrafikBoyasi = std::function<void(ImDrawList&, ImVec2, ImVec2, const grafik::YaziAileleri&)>;

// Fills a list of the window's renderer over `alan` with `boya` and hands it to the interface's
// paint. The list's points are the window's: the renderer's canvas reaches to the area's far corner, and
// the painters clip to the area themselves.
void grafikle_ciz(Ui& ui, Dikdortgen alan, hat::GrafikCizici* c, const grafik::YayinGorselleri& gorseller,
                  const GrafikBoyasi& boya) {
    if (!c || alan.w <= 0 || alan.h <= 0) return;
    hat::GrafikCizici& cizici = *c;
    auto liste = std::make_shared<ImDrawList>(&cizici.paylasilan());
    const auto diz = [&] {
        cizici.listeyi_hazirla(*liste, ImVec2(alan.sag(), alan.alt()));
        boya(*liste, ImVec2(alan.x, alan.y), ImVec2(alan.sag(), alan.alt()), cizici.aileler(ui.baglam().ppp()));
    };
    diz();
    // Characters the atlas had yet to bake drew as missing: laid out again with them.
    if (cizici.eksik_harfleri_ekle()) diz();
    if (liste->VtxBuffer.Size == 0) return;
    // `tutulan` keeps the textures the list names alive until the paint.
    ui.boyayici().kendi_cizimi(
        {std::move(liste), [&cizici, tutulan = gorseller.tutamaclar()](const ImDrawList& l, const CizimHedefi& h) {
             const ImVec4 kirpma(h.kirpma.x, h.kirpma.y, h.kirpma.sag(), h.kirpma.alt());
             cizici.listeyi_ciz(l, h.genislik, h.yukseklik, h.ppp, kirpma);
         }});
}

}  // namespace

void sablonu_alana_ciz(Ui& ui, Dikdortgen alan, hat::GrafikCizici* cizici, const grafik::YayinGorselleri& gorseller,
                       std::span<const grafik::SablonOgesi> ogeler, const grafik::SablonDegerleri& degerler) {
    const grafik::GorselDokusu* logo = gorseller.logo().get();
    grafikle_ciz(ui, alan, cizici, gorseller, [&](ImDrawList& l, ImVec2 min, ImVec2 max, const grafik::YaziAileleri& y) {
        l.PushClipRect(min, max, true);
        grafik::sablonu_ciz(l, y, min, max, ogeler, degerler, logo);
        l.PopClipRect();
    });
}

void yayin_grafigini_ciz(Ui& ui, Dikdortgen alan, const YayinGrafigi& g) {
    if (!hazir(alan, g)) return;
    grafikle_ciz(ui, alan, g.cizici, *g.gorseller, [&](ImDrawList& l, ImVec2 min, ImVec2 max, const grafik::YaziAileleri& y) {
        grafik::grafikleri_ciz(l, min, max, *g.durum, *g.gorseller, y);
    });
}

void onizleme_sahnesini_ciz(Ui& ui, Dikdortgen alan, const YayinGrafigi& g) {
    if (!hazir(alan, g) || !g.durum->onizleme_sahnesi) return;
    const float b = std::clamp(alan.h / 13.0f, 12.0f, 36.0f);
    grafikle_ciz(ui, alan, g.cizici, *g.gorseller, [&](ImDrawList& l, ImVec2 min, ImVec2 max, const grafik::YaziAileleri& y) {
        yayin_temasi::SkorbordRenkleri renk{};
        yayin_temasi::skorbord_renkleri(renk, g.durum->ozel_renkler, g.durum->tema);
        l.PushClipRect(min, max, true);
        grafik::sahne_kartini_ciz(l, y, min, max, *g.durum->onizleme_sahnesi, b, *g.gorseller, renk);
        l.PopClipRect();
    });
    // The tag on its plate at the top-left corner.
    const Etiket e{std::string(ceviri::t("HAZIR · yayında değil")), 0.42f * b, std::nullopt, kBeyaz};
    const Vek2 boy = ui.metin_boyutu(e);
    const Dikdortgen levha{alan.x + 0.3f * b, alan.y + 0.3f * b, boy.x + 0.5f * b, boy.y + 0.24f * b};
    Boyayici p = ui.boyayici();
    p.dikdortgen_doldur(levha, renk(0x46A758), 3);
    p.metin({levha.x + 0.25f * b, levha.y + 0.12f * b}, e);
}

}  // namespace arayuz
