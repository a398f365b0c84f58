// Colours and fonts of the interface layer: the tint, the font definitions and families, the
// shared atlas that bakes (family, size) pairs, and the style installed into Dear ImGui.
#include <imgui.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "ortak/dosya.h"
#include "platform/arayuz.h"
#include "platform/arayuz_imgui_ic.h"
#include "platform/gl.h"

namespace arayuz {

// ---- colours -------------------------------------------------------------------------------

Renk carp(Renk r, float c) {
    auto k = [c](uint8_t v) { return uint8_t(std::clamp(std::lround(float(v) * c), 0L, 255L)); };
    return {k(r.r), k(r.g), k(r.b), k(r.a)};
}

namespace {

// Latin-1, Latin Extended-A and B, Greek, Cyrillic: always baked.
constexpr std::pair<char32_t, char32_t> kTemelAraliklar[] = {
    {0x20, 0x7E}, {0xA0, 0x24F}, {0x370, 0x3FF}, {0x400, 0x4FF}};

}  // namespace

// ---- fonts ---------------------------------------------------------------------------------

YaziTanimlari YaziTanimlari::varsayilan() {
    YaziTanimlari t;
    const char* dosyalar[][2] = {{"dejavu", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
                                 {"symbola", "/usr/share/fonts/truetype/ancient-scripts/Symbola_hint.ttf"}};
    std::vector<std::string> yedekler;
    for (auto& [ad, yol] : dosyalar) {
        auto b = dosya::oku(yol);
        if (!b || b->empty()) continue;
        auto sahip = std::make_shared<const std::string>(std::move(*b));
        t.veriler.push_back({ad, {reinterpret_cast<const unsigned char*>(sahip->data()), sahip->size()}, sahip});
        yedekler.push_back(ad);
    }
    t.aileler[std::string(kOrantili)] = yedekler;
    t.aileler[std::string(kEsAralikli)] = yedekler;
    return t;
}

void YaziTanimlari::ekle(std::string ad, std::span<const unsigned char> baytlar) {
    for (auto& v : veriler)
        if (v.ad == ad) {
            v.baytlar = baytlar;
            v.sahip.reset();
            return;
        }
    veriler.push_back({std::move(ad), baytlar, nullptr});
}

const YaziVerisi* YaziTanimlari::bul(std::string_view ad) const {
    for (auto& v : veriler)
        if (v.ad == ad) return &v;
    return nullptr;
}

const YaziBicimi& Stil::bicim(YaziStili s) const {
    static const YaziBicimi kVarsayilan;
    auto it = yazi_stilleri.find(s);
    return it == yazi_stilleri.end() ? kVarsayilan : it->second;
}

YaziAtlasi::~YaziAtlasi() {
    if (doku && gl_var) glDeleteTextures(1, &doku);
}

void YaziAtlasi::araliklari_kur() {
    std::set<char32_t> hepsi;
    for (auto [a, b] : kTemelAraliklar)
        for (char32_t c = a; c <= b; ++c) hepsi.insert(c);
    for (char32_t c : ek_noktalar)
        if (c <= 0xFFFF && c >= 0x20) hepsi.insert(c);
    araliklar.clear();
    for (auto it = hepsi.begin(); it != hepsi.end();) {
        char32_t bas = *it, son = *it;
        for (++it; it != hepsi.end() && *it == son + 1; ++it) son = *it;
        araliklar.push_back(ImWchar(bas));
        araliklar.push_back(ImWchar(son));
    }
    araliklar.push_back(0);
}

void YaziAtlasi::kur() {
    const auto bas = std::chrono::steady_clock::now();
    std::set<std::pair<std::string, int>> ciftler;
    for (auto& [k, f] : fontlar) ciftler.insert(k);
    ciftler.insert(istenen.begin(), istenen.end());
    istenen.clear();
    if (ciftler.empty()) ciftler.insert({std::string(kOrantili), 13 * 4});
    araliklari_kur();
    atlas.Clear();
    atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    atlas.Flags |= ImFontAtlasFlags_NoPowerOfTwoHeight;
    atlas.TexDesiredWidth = 4096;
    fontlar.clear();
    for (auto& [aile, ceyrek] : ciftler) {
        const float px = float(ceyrek) / 4.0f;
        ImFont* ilk = nullptr;
        auto it = tanimlar.aileler.find(aile);
        if (it != tanimlar.aileler.end())
            for (auto& ad : it->second) {
                const YaziVerisi* v = tanimlar.bul(ad);
                if (!v || v->baytlar.empty()) continue;
                ImFontConfig c;
                // Handed over as owned so that the atlas does not copy it (megabytes per pair
                // and rebuild, most of a rebuild's time); taken back at once, since the bytes
                // are compiled in and must never be freed by the atlas.
                c.FontDataOwnedByAtlas = true;
                c.MergeMode = ilk != nullptr;
                c.OversampleH = 1;
                c.PixelSnapH = false;
                std::snprintf(c.Name, sizeof c.Name, "%s", ad.c_str());
                ImFont* f = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(v->baytlar.data()),
                                                       int(v->baytlar.size()), px, &c, araliklar.data());
                atlas.ConfigData.back().FontDataOwnedByAtlas = false;
                if (!ilk) ilk = f;
            }
        if (!ilk) {
            ImFontConfig c;
            c.SizePixels = px;
            ilk = atlas.AddFontDefault(&c);
        }
        fontlar[{aile, ceyrek}] = ilk;
    }
    atlas.Build();
    if (gl_var) yukle();
    kirli = false;
    kurma_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
}

void YaziAtlasi::yukle() {
    unsigned char* p = nullptr;
    int w = 0, h = 0;
    atlas.GetTexDataAsRGBA32(&p, &w, &h);
    if (!doku) glGenTextures(1, &doku);
    glBindTexture(GL_TEXTURE_2D, doku);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, p);
    glBindTexture(GL_TEXTURE_2D, 0);
    ++yukleme_sayisi;
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(doku)));
    atlas.ClearTexData();
}

ImFont* YaziAtlasi::al(std::string_view aile, float boy, float ppp) {
    const int q = ceyrek(boy * ppp);
    if (auto it = fontlar.find(std::pair<std::string_view, int>(aile, q)); it != fontlar.end()) return it->second;
    std::pair<std::string, int> k{std::string(aile), q};
    istenen.insert(k);
    kirli = true;
    if (fontlar.empty()) {  // outside any frame, before the first: bake at once
        kur();
        return fontlar.at(k);
    }
    ImFont* en_iyi = nullptr;
    int fark = INT32_MAX;
    for (auto& [kk, f] : fontlar) {
        const int d = std::abs(kk.second - q) + (kk.first == k.first ? 0 : 1 << 20);
        if (d < fark) fark = d, en_iyi = f;
    }
    return en_iyi ? en_iyi : ImGui::GetDefaultFont();
}

void Baglam::yazi_tanimlarini_kur(YaziTanimlari t) {
    ic_->atlas->tanimlar = std::move(t);
    ic_->atlas->kirli = true;
}
const YaziTanimlari& Baglam::yazi_tanimlari() const { return ic_->atlas->tanimlar; }

void Baglam::tema_tercihi_koyu() { ic_->stil.koyu = true; }

void Baglam::kod_noktalari_ekle(std::span<const char32_t> noktalar) {
    const size_t once = ic_->atlas->ek_noktalar.size();
    ic_->atlas->ek_noktalar.insert(noktalar.begin(), noktalar.end());
    if (ic_->atlas->ek_noktalar.size() != once) ic_->atlas->kirli = true;
}

void Baglam::stil_kur(const Stil& s) {
    etkinlestir();
    ic_->stil = s;
    ImGuiStyle st;
    ImGui::StyleColorsDark(&st);
    st.WindowPadding = ImVec2(s.pencere_kenar, s.pencere_kenar);
    st.WindowRounding = s.pencere_kose;
    st.WindowBorderSize = s.pencere_cizgi;
    st.ChildRounding = 0;
    st.PopupRounding = s.menu_kose;
    st.PopupBorderSize = 1;
    st.FramePadding = ImVec2(s.dugme_ic_boslugu.x, s.dugme_ic_boslugu.y);
    st.FrameRounding = s.duragan.kose;
    st.ItemSpacing = iv(s.oge_araligi);
    st.ItemInnerSpacing = ImVec2(s.oge_araligi.x, s.oge_araligi.y / 2);
    st.ScrollbarSize = s.kaydirma_cubugu;
    st.ScrollbarRounding = s.kaydirma_cubugu / 2;
    st.GrabRounding = s.kaydirici_yuvarlak ? 255 : 4;
    st.GrabMinSize = 12;
    auto& c = st.Colors;
    const Renk yazi = s.yazi_rengi.value_or(renk(0xEDEEF0));
    c[ImGuiCol_Text] = duz4(yazi);
    c[ImGuiCol_TextDisabled] = duz4(s.etkilesimsiz.yazi);
    c[ImGuiCol_WindowBg] = duz4(s.pencere_dolgu);
    c[ImGuiCol_ChildBg] = duz4(kSaydam);
    c[ImGuiCol_PopupBg] = duz4(s.pencere_dolgu);
    c[ImGuiCol_Border] = duz4(s.pencere_cizgi_rengi);
    c[ImGuiCol_FrameBg] = duz4(s.uc_zemin);
    c[ImGuiCol_FrameBgHovered] = duz4(s.uc_zemin);
    c[ImGuiCol_FrameBgActive] = duz4(s.uc_zemin);
    c[ImGuiCol_Button] = duz4(s.duragan.dolgu);
    c[ImGuiCol_ButtonHovered] = duz4(s.uzerinde.dolgu);
    c[ImGuiCol_ButtonActive] = duz4(s.basili.dolgu);
    c[ImGuiCol_Header] = duz4(s.secim_dolgu);
    c[ImGuiCol_HeaderHovered] = duz4(s.uzerinde.dolgu);
    c[ImGuiCol_HeaderActive] = duz4(s.basili.dolgu);
    c[ImGuiCol_CheckMark] = duz4(yazi);
    c[ImGuiCol_SliderGrab] = duz4(yazi);
    c[ImGuiCol_SliderGrabActive] = duz4(yazi);
    c[ImGuiCol_TextSelectedBg] = duz4(s.secim_dolgu);
    c[ImGuiCol_ScrollbarBg] = duz4(kSaydam);
    c[ImGuiCol_NavHighlight] = duz4(s.secim_cizgi_rengi);
    c[ImGuiCol_ModalWindowDimBg] = ImVec4(0, 0, 0, 0.45f);
    ImGui::GetStyle() = st;
}

const Stil& Baglam::stil() const { return ic_->stil; }

std::u32string Baglam::eksik_karakterler(std::u32string_view metin, std::string_view aile, float boy) {
    etkinlestir();
    YaziAtlasi& a = *ic_->atlas;
    ImFont* f = a.al(aile, boy, ppp());
    if (a.kirli) {
        a.kur();
        f = a.al(aile, boy, ppp());
    }
    std::u32string eksik;
    for (char32_t c : metin) {
        if (c < 0x20 || c == 0x7F) continue;
        if (c > 0xFFFF || !f->FindGlyphNoFallback(ImWchar(c)))
            if (eksik.find(c) == std::u32string::npos) eksik += c;
    }
    return eksik;
}

std::string Baglam::karakterin_yazisi(char32_t c, std::string_view aile) {
    // Which of the family's fonts has it first: the merged font takes the first glyph.
    const YaziAtlasi& a = *ic_->atlas;
    auto it = a.tanimlar.aileler.find(aile);
    if (it == a.tanimlar.aileler.end()) return {};
    for (auto& ad : it->second) {
        const YaziVerisi* v = a.tanimlar.bul(ad);
        if (!v) continue;
        ImFontAtlas tek;
        tek.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
        ImFontConfig cfg;
        cfg.FontDataOwnedByAtlas = false;
        const ImWchar aralik[] = {ImWchar(c), ImWchar(c), 0};
        ImFont* f = tek.AddFontFromMemoryTTF(const_cast<unsigned char*>(v->baytlar.data()), int(v->baytlar.size()),
                                             16, &cfg, aralik);
        tek.Build();
        if (f && f->FindGlyphNoFallback(ImWchar(c))) return ad;
    }
    return {};
}

Baglam::AtlasBilgisi Baglam::atlas_bilgisi() const {
    const YaziAtlasi& a = *ic_->atlas;
    return {a.atlas.TexWidth, a.atlas.TexHeight, int(a.fontlar.size()), a.kurma_ms};
}

void Baglam::yazilari_hazirla(std::span<const std::pair<std::string, float>> ciftler) {
    etkinlestir();
    for (auto& [aile, boy] : ciftler) ic_->atlas->al(aile, boy, ppp());
    if (ic_->atlas->kirli) ic_->atlas->kur();
}

}  // namespace arayuz
