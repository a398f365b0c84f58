// What every on-air painter shares: the two font families, the base size and margin of a picture,
// the corner rule, one-line texts, and pictures fitted, covered or replaced by an initials badge.
// Colours handed in are straight 0xAABBGGRR; these helpers premultiply them before they reach the
// draw list (the renderers blend premultiplied). No ImGui context, no GL call.
#pragma once

#include <imgui.h>

#include <cstdint>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "kimlik/mac/tipler.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace grafik {

// Characters that texts asked a family for and its fonts did not hold, noted as the texts are
// measured and laid out, for the renderer that baked the fonts to add those its fallbacks hold.
using EksikHarfler = std::set<char32_t>;

// One font family as a renderer baked it: the same face at several pixel sizes, smallest first,
// and the target's pixels per point. A text is drawn from the smallest size that is at least its
// size in pixels (scaled down), or from the largest. Texts are measured and drawn in their
// composed form (NFC); the characters no size holds are added to `eksikler` when it is given.
struct YaziAilesi {
    std::vector<ImFont*> boylar;
    float ppp = 1;
    EksikHarfler* eksikler = nullptr;

    // The font to draw a text of `boy` points from; null when the family is empty.
    ImFont* sec(float boy) const;
};

// "yazi-orta" (medium) and "yazi-kalin" (bold) of the renderer that paints.
struct YaziAileleri {
    YaziAilesi orta;
    YaziAilesi kalin;
};

// The base size s of a picture `H` points high: H ÷ 13 within 12..36; the margin is s ÷ 2.
float taban_olcusu(float H);

// The area an element is placed in: the picture with its bottom raised over the ticker strip.
struct Alan {
    float sol, ust, sag, alt;
};

// Top-left corner of a w × h element at corner 0 top left, 1 top centre, 2 top right, 3 bottom
// left, 4 bottom right (any other value counts as 4) of the area, `m` from its edges.
ImVec2 kose_konumu(uint8_t kose, float w, float h, const Alan& alan, float m);
inline bool alt_kose_mu(uint8_t kose) { return kose == 3 || kose == 4; }

// The draw-list colour of a straight colour: alpha premultiplied.
ImU32 boya(uint32_t duz);

// The texture id a draw list carries for a registry texture (its GL name).
ImTextureID doku_kimligi(const GorselDokusu& d);

// The image rectangle of a texture fitted whole into `min`..`max`, centred; a zero-size
// rectangle at the centre when the texture or the rectangle is empty.
std::pair<ImVec2, ImVec2> sigdirilmis(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th);

// Paints the texture fitted into the rectangle, white tint.
void gorseli_sigdirarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d);

// The part of the texture (u0, v0, u1, v1) that covers a rectangle of that size, cropped evenly on
// the long side; the whole texture for an empty rectangle or texture.
ImVec4 kaplama_araligi(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th);

// Paints the texture cropped to cover the rectangle, corners rounded by `yaricap` (0..255, whole).
void gorseli_kaplayarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d, float yaricap);

// Size of a one-line text at `boy` points.
ImVec2 yazi_olcusu(const YaziAilesi& yazi, float boy, std::string_view metin);
// One line of text with its top-left at `konum`.
void yazi_yaz(ImDrawList& ressam, const YaziAilesi& yazi, float boy, ImVec2 konum, uint32_t renk, std::string_view metin);
// Centred on `orta` both ways.
void yazi_ortala(ImDrawList& ressam, const YaziAilesi& yazi, float boy, ImVec2 orta, uint32_t renk, std::string_view metin);
// Left edge at `x`, centred vertically on `orta_y`.
void yazi_sol_orta(ImDrawList& ressam, const YaziAilesi& yazi, float boy, float x, float orta_y, uint32_t renk,
                   std::string_view metin);

// A filled rectangle (corners `yaricap`, 0..255, whole) with the text centred in bold at 0.42 of its
// height; an empty text paints the fill alone.
void bas_harf_rozeti_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, std::string_view metin,
                         uint32_t dolgu, uint32_t yazi_rengi, float yaricap);

// The crest fitted into the rectangle, or without one a badge of the team's initials: filled with
// the team colour (else `yedek_dolgu`), written in the ink colour when both are set, else the
// readable colour for the team colour, else `yedek_yazi`.
void arma_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, const GorselDokusu* arma,
              std::string_view takim_adi, mac::MacRengi renk, mac::MacRengi murekkep, uint32_t yedek_dolgu,
              uint32_t yedek_yazi);

}  // namespace grafik
