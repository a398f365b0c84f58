// The graphics layer of the media line: a Dear ImGui draw list laid out on the logical canvas and
// drawn by our own small GL renderer over a composed target, without clearing it. Textures are
// premultiplied, so blending is (ONE, ONE_MINUS_SRC_ALPHA). The draw lists use their own shared
// data, never ImGui's global context (which belongs to the interface thread). "medya-hatti" only.
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ortak/sonuc.h"
#include "platform/gpu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace hat {

// Logical canvas height of the on-air graphics, in points, at every output size.
inline constexpr float kTuvalYuksekligi = 468.0f;

// The TrueType files of the two on-air font families: medium ("yazi-orta") and bold ("yazi-kalin").
struct YaziDosyalari {
    std::filesystem::path orta = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::filesystem::path kalin = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class GrafikCizici {
public:
    // Builds the renderer and its font atlas on the current context. A font file that cannot be
    // read or loaded leaves its family on Dear ImGui's built-in font (Latin-1 only), logged once.
    static Sonuc<GrafikCizici, std::string> kur(gpu::Baglam& b, const YaziDosyalari& yazilar = {});

    // Paints `durum` on a canvas of (W ÷ ppp) × (H ÷ ppp) points, ppp = `ppp`, and draws it into
    // the framebuffer bound now, W × H pixels. With ppp 0 the canvas is 468 points high.
    void ciz(const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller, uint32_t W, uint32_t H,
             float ppp = 0);

    // Starts a list for a canvas of `tuval` points: the font atlas as its texture (text and filled
    // shapes both sample it) and the whole canvas as its clip rectangle.
    void listeyi_hazirla(ImDrawList& liste, ImVec2 tuval);

    // Draws a filled draw list whose points are pixels / ppp into the bound W × H framebuffer.
    void listeyi_ciz(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp);

    ImDrawListSharedData& paylasilan() { return *paylasilan_; }
    ImFont* orta() const { return orta_; }
    ImFont* kalin() const { return kalin_; }

private:
    std::unique_ptr<ImDrawListSharedData> paylasilan_;
    std::unique_ptr<ImFontAtlas> atlas_;
    ImFont* orta_ = nullptr;
    ImFont* kalin_ = nullptr;
    gpu::Nesne atlas_dokusu_;
    gpu::Nesne program_, ornekleyici_, dizi_, kose_tamponu_, indis_tamponu_;
    GLint izdusum_ = -1;
};

}  // namespace hat
