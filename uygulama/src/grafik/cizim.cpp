#include "uygulama/src/grafik/cizim.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>
#include <utility>

#include <imgui_internal.h>

#include "ortak/metin.h"
#include "platform/harf.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace grafik {

namespace {

float yaricap_siniri(float r) { return std::floor(std::clamp(r, 0.0f, 255.0f)); }

// The text as the fonts draw it, whatever road brought it on air: without the invisible format
// characters (direction marks and overrides, joiners, variation selectors, byte-order marks),
// which the painter does not apply and a fallback face would draw as a mark or a bar; then
// composed, so that a letter typed with a combining accent takes the font's precomposed glyph.
// The names keep them where they are stored: a joiner is part of how a Persian name is spelt.
std::string_view yazilacak_bicim(std::string_view metin, std::string& yer) {
    std::string ayiklanan;
    const std::string_view a = metin::bicim_karakterlerini_at(metin, ayiklanan);
    const std::string_view m = harf::bilesik_bicim(a, yer);
    if (a.data() == metin.data() || m.data() != a.data()) return m;
    yer = std::move(ayiklanan);
    return yer;
}

// The text as `f` draws it (`yazilacak_bicim`). Its characters `f` lacks are noted for the
// renderer, read as Dear ImGui reads them (what it cannot decode, or cannot hold above U+FFFF, is
// U+FFFD and stays the missing mark).
std::string_view cizilecek_metin(const YaziAilesi& yazi, const ImFont& f, std::string_view metin, std::string& yer) {
    const std::string_view m = yazilacak_bicim(metin, yer);
    if (!yazi.eksikler) return m;
    const char* p = m.data();
    const char* son = m.data() + m.size();
    while (p < son) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, p, son);
        if (n <= 0) break;
        p += n;
        if (c < 0x20 || c == 0x7F || c == IM_UNICODE_CODEPOINT_INVALID || c > IM_UNICODE_CODEPOINT_MAX) continue;
        if (!f.FindGlyphNoFallback(ImWchar(c))) yazi.eksikler->insert(char32_t(c));
    }
    return m;
}

}  // namespace

float taban_olcusu(float H) { return std::clamp(H / 13.0f, 12.0f, 36.0f); }

ImVec2 kose_konumu(uint8_t kose, float w, float h, const Alan& a, float m) {
    switch (kose) {
        case 0: return {a.sol + m, a.ust + m};
        case 1: return {(a.sol + a.sag) / 2 - w / 2, a.ust + m};
        case 2: return {a.sag - m - w, a.ust + m};
        case 3: return {a.sol + m, a.alt - m - h};
        default: return {a.sag - m - w, a.alt - m - h};
    }
}

ImU32 boya(uint32_t duz) { return yayin_temasi::alfa_ile_carp(duz); }

ImTextureID doku_kimligi(const GorselDokusu& d) {
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(d.doku.ad()));
}

std::pair<ImVec2, ImVec2> sigdirilmis(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th) {
    const float w = max.x - min.x, h = max.y - min.y;
    const ImVec2 orta{(min.x + max.x) / 2, (min.y + max.y) / 2};
    if (tw == 0 || th == 0 || !(w > 0) || !(h > 0)) return {orta, orta};
    const float s = std::min(w / float(tw), h / float(th));
    const float gw = float(tw) * s, gh = float(th) * s;
    return {ImVec2{orta.x - gw / 2, orta.y - gh / 2}, ImVec2{orta.x + gw / 2, orta.y + gh / 2}};
}

void gorseli_sigdirarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d) {
    const auto [a, b] = sigdirilmis(min, max, d.genislik, d.yukseklik);
    ressam.AddImage(doku_kimligi(d), a, b, ImVec2(0, 0), ImVec2(1, 1), IM_COL32_WHITE);
}

ImVec4 kaplama_araligi(ImVec2 min, ImVec2 max, uint32_t tw, uint32_t th) {
    const float w = max.x - min.x, h = max.y - min.y;
    if (!(w > 0) || !(h > 0) || tw == 0 || th == 0) return {0, 0, 1, 1};
    const float a = w / h, t = float(tw) / float(th);
    if (a < t) return {(1 - a / t) / 2, 0, (1 + a / t) / 2, 1};
    return {0, (1 - t / a) / 2, 1, (1 + t / a) / 2};
}

void gorseli_kaplayarak_ciz(ImDrawList& ressam, ImVec2 min, ImVec2 max, const GorselDokusu& d, float yaricap) {
    const ImVec4 uv = kaplama_araligi(min, max, d.genislik, d.yukseklik);
    ressam.AddImageRounded(doku_kimligi(d), min, max, ImVec2(uv.x, uv.y), ImVec2(uv.z, uv.w), IM_COL32_WHITE,
                           yaricap_siniri(yaricap));
}

ImFont* YaziAilesi::sec(float boy) const {
    const float px = boy * ppp;
    for (ImFont* f : boylar)
        if (f->FontSize >= px) return f;
    return boylar.empty() ? nullptr : boylar.back();
}

ImVec2 yazi_olcusu(const YaziAilesi& yazi, float boy, std::string_view metin) {
    ImFont* f = yazi.sec(boy);
    if (!f || metin.empty()) return {0, f ? boy : 0};
    std::string yer;
    const std::string_view m = cizilecek_metin(yazi, *f, metin, yer);
    return f->CalcTextSizeA(boy, FLT_MAX, 0, m.data(), m.data() + m.size());
}

void yazi_yaz(ImDrawList& ressam, const YaziAilesi& yazi, float boy, ImVec2 konum, uint32_t renk,
              std::string_view metin) {
    ImFont* f = yazi.sec(boy);
    if (!f || metin.empty() || yayin_temasi::alfa(renk) == 0) return;
    // Every text drawn was measured at this size first, which noted its missing characters: the
    // draw only prepares it.
    std::string yer;
    const std::string_view m = yazilacak_bicim(metin, yer);
    ressam.AddText(f, boy, konum, boya(renk), m.data(), m.data() + m.size());
}

void yazi_ortala(ImDrawList& ressam, const YaziAilesi& yazi, float boy, ImVec2 orta, uint32_t renk, std::string_view metin) {
    const ImVec2 o = yazi_olcusu(yazi, boy, metin);
    yazi_yaz(ressam, yazi, boy, ImVec2(orta.x - o.x / 2, orta.y - o.y / 2), renk, metin);
}

void yazi_sol_orta(ImDrawList& ressam, const YaziAilesi& yazi, float boy, float x, float orta_y, uint32_t renk,
                   std::string_view metin) {
    const ImVec2 o = yazi_olcusu(yazi, boy, metin);
    yazi_yaz(ressam, yazi, boy, ImVec2(x, orta_y - o.y / 2), renk, metin);
}

void bas_harf_rozeti_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, std::string_view metin,
                         uint32_t dolgu, uint32_t yazi_rengi, float yaricap) {
    ressam.AddRectFilled(min, max, boya(dolgu), yaricap_siniri(yaricap));
    yazi_ortala(ressam, yazi.kalin, 0.42f * (max.y - min.y), ImVec2((min.x + max.x) / 2, (min.y + max.y) / 2),
                yazi_rengi, metin);
}

void arma_ciz(ImDrawList& ressam, const YaziAileleri& yazi, ImVec2 min, ImVec2 max, const GorselDokusu* arma,
              std::string_view takim_adi, mac::MacRengi renk, mac::MacRengi murekkep, uint32_t yedek_dolgu,
              uint32_t yedek_yazi) {
    if (arma) {
        gorseli_sigdirarak_ciz(ressam, min, max, *arma);
        return;
    }
    uint32_t dolgu = yedek_dolgu, yazi_rengi = yedek_yazi;
    if (renk.var) {
        dolgu = yayin_temasi::rgba(renk.r, renk.g, renk.b);
        yazi_rengi = murekkep.var ? yayin_temasi::rgba(murekkep.r, murekkep.g, murekkep.b)
                                  : yayin_temasi::okunur_yazi_rengi(dolgu);
    }
    bas_harf_rozeti_ciz(ressam, yazi, min, max, yayin_temasi::bas_harfler(takim_adi), dolgu, yazi_rengi,
                        0.18f * (max.y - min.y));
}

}  // namespace grafik
