// The graphics layer of the media line: a Dear ImGui draw list laid out on the logical canvas and
// drawn by our own small GL renderer over a composed target, without clearing it. Textures are
// premultiplied, so blending is (ONE, ONE_MINUS_SRC_ALPHA). The draw lists use their own shared
// data, never ImGui's global context (which belongs to the interface thread). "medya-hatti" only.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <cfloat>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "kare/donustur.h"
#include "kare/sistem/gpu_hedefi.h"
#include "ortak/sonuc.h"
#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/grafik/cizim.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "uygulama/src/hat/glif_raflari.h"
#include "uygulama/varliklar/varliklar.h"

namespace hat {

// Logical canvas height of the on-air graphics, in points, at every output size.
inline constexpr float kTuvalYuksekligi = 468.0f;

// The faces of the two on-air families, medium ("yazi-orta") and bold ("yazi-kalin"): the
// interface's own Plex faces, with the system's fallbacks (DejaVu Sans, then Symbola) merged
// behind each for the glyphs Plex lacks. Borrowed bytes that must outlive the renderer, which
// bakes from them again for characters met later.
struct YaziKaynaklari {
    std::span<const unsigned char> orta = varliklar::yazi_orta();
    std::span<const unsigned char> kalin = varliklar::yazi_kalin();
    std::vector<arayuz::YaziVerisi> yedekler = arayuz::YaziTanimlari::varsayilan().veriler;
};

// Pixel sizes every family is baked at, at most 1.5 apart, up to 128: a text is drawn from the
// nearest size at or above its pixels (the largest above 128), so it is only ever scaled down a
// little, at any output height.
inline constexpr float kYaziBoylari[] = {11.24f, 16.86f, 25.28f, 37.93f, 56.89f, 85.33f, 128.0f};

// Starts baking the atlas of the default faces on a worker thread, once per process: the bake is
// a large share of the start-up (FreeType at seven sizes of two families, one family per thread,
// an 8 MB coverage picture), needs no GL, and so runs while the start-up opens the GPU. The next
// `kur` with the default faces takes it, waiting for the worker if it has not finished.
void varsayilan_atlasi_hazirla();

class GrafikCizici {
public:
    // Builds the renderer and its font atlas on the current context: the Latin letters of Europe
    // and the common signs at first, every other character the faces or their fallbacks hold once
    // a text asks for it (see `eksik_harfleri_ekle`). A face that cannot be loaded leaves both
    // families on Dear ImGui's built-in font (Latin-1 only), logged once. Without `yazilar` the
    // default faces are used, from the bake started by `varsayilan_atlasi_hazirla` when there is
    // one still untaken.
    static Sonuc<GrafikCizici, std::string> kur(gpu::Baglam& b);
    static Sonuc<GrafikCizici, std::string> kur(gpu::Baglam& b, const YaziKaynaklari& yazilar);

    // Paints `durum` on a canvas of (W ÷ ppp) × (H ÷ ppp) points, ppp = `ppp`, and draws it into
    // the framebuffer bound now, W × H pixels. With ppp 0 the canvas is 468 points high. What it
    // may have written is added to `iz`, the target's record, when one is given. A template is
    // laid out for a picture of `sablon_orani` width ÷ height (0: the canvas's own shape).
    void ciz(const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller, uint32_t W, uint32_t H,
             float ppp = 0, kare::sistem::CizimIzi* iz = nullptr, float sablon_orani = 0);

    // Where `durum` paints on a W × H target at `ppp` as `ciz` draws it (the list is laid out and
    // dropped): one rectangle per band of rows its triangles touch, top first, disjoint, with even
    // corners inside the even part of the target. None when it paints nothing: a state can be
    // present and still show nothing.
    std::vector<kare::donustur::PikselAlani> cizim_alanlari(const grafik::GrafikDurumu& durum,
                                                           const grafik::YayinGorselleri& gorseller, uint32_t W,
                                                           uint32_t H, float ppp = 0, float sablon_orani = 0);

    // Bakes into the atlas the characters that texts laid out with `aileler` since the last call
    // asked for and the faces or their fallbacks hold, at every size of both families: true when
    // glyphs were added, and a list laid out before must be laid out again to show them (it drew
    // the missing mark). Each new glyph is placed in the room left below the first bake, beside
    // the glyphs added before (see `GlifRaflari`); the texture grows up to 8192 rows. Lists laid
    // out before stay drawable: the glyphs already baked keep their place. No GL call: the new
    // glyphs reach the texture at the next `listeyi_ciz`. A character no face holds, or one that no
    // longer fits, is remembered, draws the missing mark and is never baked for again (a full
    // atlas is logged once). Only the thread that paints with this renderer calls it.
    bool eksik_harfleri_ekle();

    // Starts a list for a canvas of `tuval` points: the font atlas as its texture (text samples it;
    // filled shapes name its white pixel and are drawn without it) and the whole canvas as its clip
    // rectangle.
    void listeyi_hazirla(ImDrawList& liste, ImVec2 tuval);

    // Draws a filled draw list whose points are pixels / ppp into the bound W × H framebuffer,
    // inside `kirpma` (x0, y0, x1, y1 in points) as well as the list's own clip rectangles. Glyphs
    // baked since the last draw are sent to the atlas's texture first.
    void listeyi_ciz(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp,
                     ImVec4 kirpma = ImVec4(-FLT_MAX, -FLT_MAX, FLT_MAX, FLT_MAX));

    ImDrawListSharedData& paylasilan() { return *paylasilan_; }
    // The largest size of each family.
    ImFont* orta() const { return orta_.back(); }
    ImFont* kalin() const { return kalin_.back(); }
    // Both families for a target of `ppp` pixels per point; what their texts lack is noted for
    // `eksik_harfleri_ekle`.
    grafik::YaziAileleri aileler(float ppp) const { return {{orta_, ppp, &eksikler_}, {kalin_, ppp, &eksikler_}}; }
    // The atlas texture's size in texels. Its rows grow as characters are added; a glyph's V is its
    // row divided by the height of the first bake (`atlas_taban_yuksekligi`), whatever the height now.
    ImVec2 atlas_boyutu() const { return {float(atlas_->TexWidth), float(doku_yuksekligi_)}; }
    int atlas_taban_yuksekligi() const { return atlas_->TexHeight; }

private:
    void diz(ImDrawList& liste, const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller,
             uint32_t W, uint32_t H, float ppp, float sablon_orani);
    // The renderer around an atlas already baked (its fonts empty when the bake failed) from
    // `yazilar` (none when the families are on the built-in font).
    static Sonuc<GrafikCizici, std::string> atlasla_kur(gpu::Baglam& b, std::unique_ptr<ImFontAtlas> atlas,
                                                        std::vector<ImFont*> orta, std::vector<ImFont*> kalin,
                                                        std::optional<YaziKaynaklari> yazilar);
    // Sends the glyphs `eksik_harfleri_ekle` baked to the texture, making it taller when they do
    // not fit. GL, on the renderer's context.
    void bekleyen_glifleri_yukle();

    std::unique_ptr<ImDrawListSharedData> paylasilan_;
    std::unique_ptr<ImFontAtlas> atlas_;
    std::vector<ImFont*> orta_, kalin_;  // smallest first, never empty
    std::optional<YaziKaynaklari> yazilar_;  // the faces the atlas was baked from
    mutable grafik::EksikHarfler eksikler_;   // noted by the texts laid out since the last addition
    std::set<char32_t> bulunmayan_;           // characters no face holds, or that found no room
    int doku_yuksekligi_ = 0;   // rows of the texture
    int en_cok_satir_ = 0;      // the tallest the texture may grow
    GlifRaflari raflar_{0, 0, 0};  // where the glyphs added later go, below the first bake's rows
    // A glyph baked and placed, not yet sent to the texture: its texels at (x, y).
    struct BekleyenGlif {
        int x, y, w, h;
        std::vector<unsigned char> piksel;
    };
    std::vector<BekleyenGlif> bekleyen_;
    gpu::Nesne atlas_dokusu_;
    gpu::Nesne program_, ornekleyici_, dizi_, kose_tamponu_, indis_tamponu_;
    gpu::Nesne dolgu_programi_;  // untextured fills
    GLint izdusum_ = -1, dolgu_izdusum_ = -1, v_olcegi_ = -1;
};

}  // namespace hat
