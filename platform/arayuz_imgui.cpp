#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <imgui.h>
#include <imgui_freetype.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <deque>
#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "ortak/dosya.h"
#include "platform/arayuz.h"
#include "platform/gl.h"

namespace arayuz {

// ---- colours -------------------------------------------------------------------------------

Renk carp(Renk r, float c) {
    auto k = [c](uint8_t v) { return uint8_t(std::clamp(std::lround(float(v) * c), 0L, 255L)); };
    return {k(r.r), k(r.g), k(r.b), k(r.a)};
}

namespace {

// Premultiplied to the straight alpha Dear ImGui blends with (within one level of rounding).
ImU32 duz(Renk r) {
    if (r.a == 0) return 0;
    auto k = [a = r.a](uint8_t v) { return unsigned(std::min(255L, std::lround(float(v) * 255.0f / float(a)))); };
    return IM_COL32(k(r.r), k(r.g), k(r.b), r.a);
}
ImVec4 duz4(Renk r) { return ImGui::ColorConvertU32ToFloat4(duz(r)); }

ImVec2 iv(Vek2 v) { return {v.x, v.y}; }
Dikdortgen dd(const ImRect& r) { return {r.Min.x, r.Min.y, r.GetWidth(), r.GetHeight()}; }

std::string hex8(uint32_t v) {
    char t[9];
    std::snprintf(t, sizeof t, "%08X", v);
    return t;
}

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

// The font atlas, shared by the contexts of one GL context (main and output window).
struct YaziAtlasi {
    ImFontAtlas atlas;
    YaziTanimlari tanimlar = YaziTanimlari::varsayilan();
    std::set<char32_t> ek_noktalar;
    std::vector<ImWchar> araliklar;
    // Orders (family, size) keys and looks them up by a borrowed family name, so the lookup of
    // every text's font makes no string.
    struct CiftSirasi {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return std::pair<std::string_view, int>(a.first, a.second) < std::pair<std::string_view, int>(b.first, b.second);
        }
    };
    // (family, size in quarter pixels) -> font; pairs asked for during a frame wait in `istenen`.
    std::map<std::pair<std::string, int>, ImFont*, CiftSirasi> fontlar;
    std::set<std::pair<std::string, int>> istenen;
    bool kirli = true;
    GLuint doku = 0;
    uint64_t yukleme_sayisi = 0;  // the texture keeps its name when it is filled again
    bool gl_var = false;
    double kurma_ms = 0;

    ~YaziAtlasi() {
        if (doku && gl_var) glDeleteTextures(1, &doku);
    }

    void araliklari_kur() {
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

    // Rebuilds every pair in use plus the ones asked for; GL upload when a GL context is there.
    void kur() {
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

    void yukle() {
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

    static int ceyrek(float px) { return std::max(4, int(std::lround(px * 4.0f))); }

    // The font of (family, size × ppp), or the nearest baked one while the pair waits.
    ImFont* al(std::string_view aile, float boy, float ppp) {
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
};

// ---- the context ---------------------------------------------------------------------------

namespace {

struct Duzen {
    Yon yon = Yon::Yukaridan;
    bool kaydir = false, ortala = false, saga_hizali = false;
    bool serbest = false;  // a row whose height follows its children (wrapping or content-high)
    ImVec2 kok, boyut;  // origin and room, points
    float imlec = 0;    // advance along the main axis
    float satir_y = 0, satir_h = 0;
    ImVec2 kapsam{0, 0};  // extent used, from the origin
    ImVec2 aralik;
    int sayac = 0;
    ImRect son;  // last placement
    ImVec2 kapsam_once;  // the extent before the last placement
    ImGuiID anahtar = 0;  // names the scope's groups from frame to frame
};

struct Kayit {  // one deferred key release
    int tus;
};

}  // namespace

struct Baglam::Ic {
    ImGuiContext* imgui = nullptr;
    std::shared_ptr<YaziAtlasi> atlas;
    Stil stil;
    float zoom = 1, ekran_olcegi = 1;
    bool gl = false, sdl = false;
    SDL_Window* pencere = nullptr;
    std::vector<Duzen> duzenler;
    std::string yol;  // the scope ids joined by "/"
    size_t yol_derinligi = 0;
    std::string panel;
    Tanik tanik;
    std::string sonraki_tur;
    std::optional<bool> sonraki_secili;
    bool sonraki_gizli = false;
    bool el = false, el_son = false;
    std::unordered_map<uint32_t, std::shared_ptr<void>> bellek;
    std::unordered_map<ImGuiID, ImVec2> boyutlar;  // last frame's sizes of groups and panels
    // Buttons with an id of their own keep it when their text changes: the text each showed in the
    // last frame, and the text a press still held began on.
    std::unordered_map<ImGuiID, std::string> dugme_metni, basis_metni;
    // Input waits in arrival order and reaches the toolkit a frame's share at a time. The 1.86
    // toolkit keeps one "down" flag a key or button and reads the pointer when the frame starts:
    // a key or button that changed twice before a frame would be seen to change once (two quick
    // Backspaces delete one character, two clicks make one), a release after a quick move away
    // would land elsewhere, and typed text would reach a field before a key pressed ahead of it.
    struct FareDegisimi {
        int dugme = 0;
        bool basili = false;
        ImVec2 konum;      // window pixels
        int tiklama = 1;   // the window system's count of quick presses in a row at one place
    };
    struct Girdi {
        enum class Tur { Fare, Tus, Metin } tur;
        FareDegisimi fare;
        int tus = 0;
        std::function<void()> uygula;  // a key change or text, as the toolkit takes it
    };
    std::deque<Girdi> girdi_kuyrugu;
    bool fare_basili[3] = {false, false, false};
    std::vector<uint8_t> boyanan_iz, son_iz;  // cizim_izi of the last painted and last laid-out frames
    bool son_iz_guncel = false;               // son_iz is this frame's: a paint takes it as it is
    // This frame's own draw lists, in the order they were handed over (stable addresses: the
    // draw commands point at them).
    struct KendiCizimKaydi {
        KendiCizimi c;
        uint32_t sira = 0;
    };
    std::deque<KendiCizimKaydi> kendi_cizimleri;
    // Channel splitters of the frames being drawn, one per nesting depth, kept with their buffers
    // from frame to frame as the toolkit keeps its windows' own.
    std::deque<ImDrawListSplitter> ayiricilar;
    size_t ayirici_derinligi = 0;
    struct OduncAyirici {
        explicit OduncAyirici(Ic& ic) : ic(ic) {
            if (ic.ayiricilar.size() <= ic.ayirici_derinligi) ic.ayiricilar.emplace_back();
            a = &ic.ayiricilar[ic.ayirici_derinligi++];
        }
        ~OduncAyirici() { --ic.ayirici_derinligi; }
        OduncAyirici(const OduncAyirici&) = delete;
        OduncAyirici& operator=(const OduncAyirici&) = delete;
        Ic& ic;
        ImDrawListSplitter* a;
    };

    std::map<uint64_t, Vek2> gorsel_boylari;
    // The triangles of the last painted frame (kept once a caller asks what changed) and of the
    // last laid-out one, with what else decides whether a part may be painted alone.
    struct Ucgen {
        uint64_t iz = 0;
        ImVec4 kutu;  // points, cut to its clip rectangle
        ImTextureID doku = nullptr;
    };
    struct Ucgenler {
        std::vector<Ucgen> v;
        ImVec2 boy, olcek;
        uint64_t atlas = 0;
        bool kendi_cizimi = false;
    };
    Ucgenler boyanan_ucgenler, son_ucgenler;
    bool ucgen_izleniyor = false, boyanan_ucgen_var = false, son_ucgenler_guncel = false;

    float ppp() const { return zoom * ekran_olcegi; }
    Duzen& d(int i) { return duzenler[size_t(i)]; }
    // A picture of `boy` points drawn from the part uv0..uv1 of texture `doku`.
    void gorsel_boyu_kaydet(uint64_t doku, ImVec2 boy, ImVec2 uv0, ImVec2 uv1) {
        const float du = std::abs(uv1.x - uv0.x), dv = std::abs(uv1.y - uv0.y);
        // A wipe's first frame shows nothing of its picture yet.
        if (du < 1e-3f || dv < 1e-3f) return;
        Vek2& b = gorsel_boylari[doku];
        b.x = std::max(b.x, std::abs(boy.x) * ppp() / du);
        b.y = std::max(b.y, std::abs(boy.y) * ppp() / dv);
    }

    // A font pushed for the life of the object.
    struct Yazi {
        Yazi(Ic& ic, std::string_view aile, float boy) { ic.yazi_it(aile, boy); }
        explicit Yazi(Ic& ic) : Yazi(ic, ic.stil.bicim(YaziStili::Govde).aile, ic.stil.bicim(YaziStili::Govde).boy) {}
        // A label's text: its size, and its family, else proportional with a size of its own, else
        // the body style's.
        Yazi(Ic& ic, const Etiket& e)
            : Yazi(ic, e.aile.value_or(e.boy ? std::string(kOrantili) : ic.stil.bicim(YaziStili::Govde).aile),
                   e.boy.value_or(ic.stil.bicim(YaziStili::Govde).boy)) {}
        ~Yazi() { ImGui::PopFont(); }
        Yazi(const Yazi&) = delete;
        Yazi& operator=(const Yazi&) = delete;
    };

    void yazi_it(std::string_view aile, float boy) {
        ImFont* f = atlas->al(aile, boy, ppp());
        // Drawn at `boy` points from a font baked at boy × ppp pixels (or its nearest).
        f->Scale = boy / f->FontSize;
        ImGui::PushFont(f);
    }

    // A place in scope `i` for an element of `boy`.
    ImRect yer_ayir(int i, ImVec2 boy) {
        Duzen& u = d(i);
        u.kapsam_once = u.kapsam;
        ImVec2 p;
        if (u.yon == Yon::Yukaridan) {
            const float bosluk = u.sayac > 0 ? u.aralik.y : 0;
            p.y = u.kok.y + u.imlec + bosluk;
            p.x = u.saga_hizali ? u.kok.x + u.boyut.x - boy.x : u.kok.x;
            u.imlec = p.y - u.kok.y + boy.y;
            u.kapsam.x = std::max(u.kapsam.x, u.saga_hizali ? u.boyut.x : boy.x);
            u.kapsam.y = std::max(u.kapsam.y, u.imlec);
        } else {
            float bosluk = u.sayac > 0 ? u.aralik.x : 0;
            if (u.kaydir && u.sayac > 0 && u.imlec + bosluk + boy.x > u.boyut.x + 0.01f) {
                u.satir_y += u.satir_h + u.aralik.y;
                u.satir_h = 0;
                u.imlec = 0;
                bosluk = 0;
            }
            const float sira_h = u.serbest ? boy.y : u.boyut.y;
            p.y = u.kok.y + u.satir_y + (u.ortala ? std::round((sira_h - boy.y) / 2 * 32) / 32 : 0);
            if (u.yon == Yon::SagdanSola)
                p.x = u.kok.x + u.boyut.x - u.imlec - bosluk - boy.x;
            else
                p.x = u.kok.x + u.imlec + bosluk;
            u.imlec += bosluk + boy.x;
            u.satir_h = std::max(u.satir_h, boy.y);
            u.kapsam.x = std::max(u.kapsam.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
            u.kapsam.y = std::max(u.kapsam.y, u.satir_y + (u.serbest ? u.satir_h : std::max(u.satir_h, u.boyut.y)));
        }
        ++u.sayac;
        u.son = ImRect(p, ImVec2(p.x + boy.x, p.y + boy.y));
        ImGui::SetCursorScreenPos(p);
        return u.son;
    }

    // The last placement of scope `i` turned out `gercek` big (a group measured after drawing).
    void son_boyut(int i, ImVec2 gercek) {
        Duzen& u = d(i);
        const ImVec2 eski = u.son.GetSize();
        // The extent is recomputed from before the placement, so a group smaller than reserved
        // gives its room back.
        if (u.yon == Yon::Yukaridan) {
            u.imlec += gercek.y - eski.y;
            u.kapsam.x = std::max(u.kapsam_once.x, u.saga_hizali ? u.boyut.x : gercek.x);
            u.kapsam.y = std::max(u.kapsam_once.y, u.imlec);
        } else {
            u.imlec += gercek.x - eski.x;
            u.satir_h = std::max(u.satir_h, gercek.y);
            u.kapsam.x = std::max(u.kapsam_once.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
            u.kapsam.y = std::max(u.kapsam_once.y, u.satir_y + (u.serbest ? u.satir_h : std::max(u.satir_h, u.boyut.y)));
        }
        u.son.Max = ImVec2(u.son.Min.x + gercek.x, u.son.Min.y + gercek.y);
    }

    Vek2 bos(int i) {
        const Duzen& u = d(i);
        if (u.yon == Yon::Yukaridan) {
            const float bosluk = u.sayac > 0 ? u.aralik.y : 0;
            return {u.boyut.x, std::max(0.0f, u.boyut.y - u.imlec - bosluk)};
        }
        const float bosluk = u.sayac > 0 ? u.aralik.x : 0;
        return {std::max(0.0f, u.boyut.x - u.imlec - bosluk), u.boyut.y - u.satir_y};
    }

    // The id under which a group's size is kept between frames: its place in its parent scope.
    ImGuiID grup_kimligi(int i, uint32_t tur) {
        const Duzen& u = d(i);
        const uint32_t v[3] = {uint32_t(u.sayac), tur, ImGui::GetID("")};
        return ImHashData(v, sizeof v, u.anahtar);
    }

    int it(Duzen yeni) {
        duzenler.push_back(yeni);
        return int(duzenler.size()) - 1;
    }

    // The colour of a text that brings none of its own.
    Renk yazi_rengi() const { return stil.yazi_rengi.value_or(renk(0xEDEEF0)); }

    // Records an element for the witness; `yazi_boyu` and `yazi_rengi`: how its text was drawn.
    void kaydet(std::string_view tur, std::string_view metin, const ImRect& r, ImGuiID id, bool secili = false,
                std::optional<float> yazi_boyu = {}, std::optional<Renk> yazi_rengi = {}) {
        TanikOgesi o;
        o.tur = sonraki_tur.empty() ? std::string(tur) : sonraki_tur;
        if (sonraki_gizli) {
            o.uzunluk = metin.size();
            o.metin = "•••";
        } else {
            o.metin = std::string(metin);
        }
        o.yol = yol;
        o.kimlik = id;
        o.dikdortgen = dd(r);
        ImGuiContext& g = *GImGui;
        o.etkin = !(g.CurrentItemFlags & ImGuiItemFlags_Disabled);
        o.secili = sonraki_secili.value_or(secili);
        o.gorunur = g.CurrentWindow ? g.CurrentWindow->ClipRect.Overlaps(r) : true;
        o.panel = panel;
        o.yazi_boyu = yazi_boyu;
        o.yazi_rengi = yazi_rengi;
        tanik.ogeler.push_back(std::move(o));
        sonraki_tur.clear();
        sonraki_secili.reset();
        sonraki_gizli = false;
    }

    void tus_olayi(int tus, std::function<void()> uygula) {
        girdi_kuyrugu.push_back({Girdi::Tur::Tus, {}, tus, std::move(uygula)});
    }
    void metin_olayi(std::function<void()> uygula) {
        girdi_kuyrugu.push_back({Girdi::Tur::Metin, {}, 0, std::move(uygula)});
    }
};

Baglam::Baglam() : ic_(std::make_unique<Ic>()) {}

std::unique_ptr<Baglam> Baglam::olustur(Baglam* atlasi_paylas) {
    std::unique_ptr<Baglam> b(new Baglam());
    b->ic_->atlas = atlasi_paylas ? atlasi_paylas->ic_->atlas : std::make_shared<YaziAtlasi>();
    b->ic_->imgui = ImGui::CreateContext(&b->ic_->atlas->atlas);
    ImGui::SetCurrentContext(b->ic_->imgui);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    // Key indices are SDL scancodes, for the window and the harness alike.
    const std::pair<ImGuiKey_, int> esler[] = {
        {ImGuiKey_Tab, SDL_SCANCODE_TAB},           {ImGuiKey_LeftArrow, SDL_SCANCODE_LEFT},
        {ImGuiKey_RightArrow, SDL_SCANCODE_RIGHT},  {ImGuiKey_UpArrow, SDL_SCANCODE_UP},
        {ImGuiKey_DownArrow, SDL_SCANCODE_DOWN},    {ImGuiKey_PageUp, SDL_SCANCODE_PAGEUP},
        {ImGuiKey_PageDown, SDL_SCANCODE_PAGEDOWN}, {ImGuiKey_Home, SDL_SCANCODE_HOME},
        {ImGuiKey_End, SDL_SCANCODE_END},           {ImGuiKey_Insert, SDL_SCANCODE_INSERT},
        {ImGuiKey_Delete, SDL_SCANCODE_DELETE},     {ImGuiKey_Backspace, SDL_SCANCODE_BACKSPACE},
        {ImGuiKey_Space, SDL_SCANCODE_SPACE},       {ImGuiKey_Enter, SDL_SCANCODE_RETURN},
        {ImGuiKey_Escape, SDL_SCANCODE_ESCAPE},     {ImGuiKey_KeyPadEnter, SDL_SCANCODE_KP_ENTER},
        {ImGuiKey_A, SDL_SCANCODE_A},               {ImGuiKey_C, SDL_SCANCODE_C},
        {ImGuiKey_V, SDL_SCANCODE_V},               {ImGuiKey_X, SDL_SCANCODE_X},
        {ImGuiKey_Y, SDL_SCANCODE_Y},               {ImGuiKey_Z, SDL_SCANCODE_Z}};
    for (auto [k, s] : esler) io.KeyMap[k] = s;
    return b;
}

Baglam::~Baglam() {
    if (!ic_->imgui) return;
    ImGuiContext* onceki = ImGui::GetCurrentContext();
    ImGui::SetCurrentContext(ic_->imgui);
    if (ic_->gl) ImGui_ImplOpenGL3_Shutdown();
    if (ic_->sdl) ImGui_ImplSDL2_Shutdown();
    // The shared atlas outlives this context: Dear ImGui must not free it.
    ImGui::GetIO().Fonts = nullptr;
    ImGui::DestroyContext(ic_->imgui);
    ImGui::SetCurrentContext(onceki == ic_->imgui ? nullptr : onceki);
}

void Baglam::etkinlestir() { ImGui::SetCurrentContext(ic_->imgui); }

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

void Baglam::zoom_ayarla(float z) {
    if (z > 0) ic_->zoom = z;
}
float Baglam::zoom() const { return ic_->zoom; }
void Baglam::ekran_olcegi_ayarla(float o) {
    if (o > 0) ic_->ekran_olcegi = o;
}
float Baglam::ppp() const { return ic_->ppp(); }

bool Baglam::gl_kur() {
    etkinlestir();
    ic_->gl = ImGui_ImplOpenGL3_Init("#version 330 core");
    ic_->atlas->gl_var = ic_->gl;
    ic_->atlas->kirli = true;
    return ic_->gl;
}

bool Baglam::sdl_kur(SDL_Window* pencere, void* gl_baglami) {
    etkinlestir();
    ic_->sdl = ImGui_ImplSDL2_InitForOpenGL(pencere, gl_baglami);
    ic_->pencere = pencere;
    return ic_->sdl;
}

bool Baglam::sdl_olayi(const SDL_Event& olay) {
    etkinlestir();
    if (olay.type == SDL_KEYDOWN || olay.type == SDL_KEYUP) {
        SDL_Event kopya = olay;
        ic_->tus_olayi(olay.key.keysym.scancode, [kopya] {
            ImGui_ImplSDL2_ProcessEvent(&kopya);
            // The back end reads the modifiers as they are when it runs, which may be after their
            // own releases; the event carries them as they were.
            ImGuiIO& io = ImGui::GetIO();
            const uint16_t m = kopya.key.keysym.mod;
            io.KeyShift = (m & KMOD_SHIFT) != 0;
            io.KeyCtrl = (m & KMOD_CTRL) != 0;
            io.KeyAlt = (m & KMOD_ALT) != 0;
            io.KeySuper = (m & KMOD_GUI) != 0;
        });
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    if (olay.type == SDL_TEXTINPUT) {
        SDL_Event kopya = olay;
        ic_->metin_olayi([kopya] { ImGui_ImplSDL2_ProcessEvent(&kopya); });
        return ImGui::GetIO().WantCaptureKeyboard;
    }
    if ((olay.type == SDL_MOUSEBUTTONDOWN || olay.type == SDL_MOUSEBUTTONUP) && olay.button.button >= SDL_BUTTON_LEFT &&
        olay.button.button <= SDL_BUTTON_RIGHT) {
        // SDL numbers left, middle, right; the toolkit left, right, middle.
        const int dugme = olay.button.button == SDL_BUTTON_LEFT ? 0 : olay.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
        ic_->girdi_kuyrugu.push_back({Ic::Girdi::Tur::Fare,
                                      {dugme, olay.type == SDL_MOUSEBUTTONDOWN,
                                       ImVec2(float(olay.button.x), float(olay.button.y)), olay.button.clicks},
                                      0,
                                      {}});
        return ImGui::GetIO().WantCaptureMouse;
    }
    ImGui_ImplSDL2_ProcessEvent(&olay);
    return ImGui::GetIO().WantCaptureMouse || ImGui::GetIO().WantCaptureKeyboard;
}

void Baglam::fare_konumu(Vek2 p) {
    etkinlestir();
    ImGui::GetIO().MousePos = iv(p);
}
void Baglam::fare_dugmesi(int d, bool basili) {
    etkinlestir();
    if (d >= 0 && d < 5) ImGui::GetIO().MouseDown[d] = basili;
}
void Baglam::tekerlek(float dy) {
    etkinlestir();
    ImGui::GetIO().MouseWheel += dy;
}

namespace {
int tus_kodu(Tus t) {
    switch (t) {
        case Tus::Enter: return SDL_SCANCODE_RETURN;
        case Tus::Tab: return SDL_SCANCODE_TAB;
        case Tus::Escape: return SDL_SCANCODE_ESCAPE;
        case Tus::Backspace: return SDL_SCANCODE_BACKSPACE;
        case Tus::Delete: return SDL_SCANCODE_DELETE;
        case Tus::Space: return SDL_SCANCODE_SPACE;
        case Tus::Sol: return SDL_SCANCODE_LEFT;
        case Tus::Sag: return SDL_SCANCODE_RIGHT;
        case Tus::Yukari: return SDL_SCANCODE_UP;
        case Tus::Asagi: return SDL_SCANCODE_DOWN;
        case Tus::Home: return SDL_SCANCODE_HOME;
        case Tus::End: return SDL_SCANCODE_END;
        case Tus::A: return SDL_SCANCODE_A;
        case Tus::C: return SDL_SCANCODE_C;
        case Tus::V: return SDL_SCANCODE_V;
        case Tus::X: return SDL_SCANCODE_X;
        case Tus::Z: return SDL_SCANCODE_Z;
        case Tus::F1: return SDL_SCANCODE_F1;
    }
    return 0;
}
}  // namespace

void Baglam::tus(Tus t, bool basili) {
    etkinlestir();
    const int k = tus_kodu(t);
    ImGuiContext* c = ic_->imgui;
    ic_->tus_olayi(k, [c, k, basili] { c->IO.KeysDown[k] = basili; });
}

void Baglam::karakter(char32_t c) {
    etkinlestir();
    ImGuiContext* g = ic_->imgui;
    ic_->metin_olayi([g, c] { g->IO.AddInputCharacter(unsigned(c)); });
}

namespace {

// Hands this frame its share of the queued input, in arrival order, stopping before the first
// entry the toolkit could not tell apart from one already given: a second mouse button change, a
// second change of one key, or text behind a key or button change (a field takes a frame's text
// before its keys). A button change brings the pointer where it happened. With no button change
// queued, a button the system no longer holds is up (its release went to another client, say).
// Returns the button and count of a press that the window system counted as a double (or triple)
// click.
std::optional<std::pair<int, int>> girdileri_ver(Baglam::Ic& ic, ImGuiIO& io, bool fare_okunur) {
    using Tur = Baglam::Ic::Girdi::Tur;
    std::optional<std::pair<int, int>> cift;
    bool fare = false;
    std::set<int> degisen_tuslar;
    bool fare_bekliyor = false;
    while (!ic.girdi_kuyrugu.empty()) {
        auto& g = ic.girdi_kuyrugu.front();
        if (g.tur == Tur::Fare) {
            if (fare) {
                fare_bekliyor = true;
                break;
            }
            fare = true;
            ic.fare_basili[g.fare.dugme] = g.fare.basili;
            io.MousePos = g.fare.konum;
            if (g.fare.basili && g.fare.tiklama >= 2) cift = {g.fare.dugme, g.fare.tiklama};
        } else if (g.tur == Tur::Tus) {
            if (!degisen_tuslar.insert(g.tus).second) break;
            g.uygula();
        } else {
            if (fare || !degisen_tuslar.empty()) break;
            g.uygula();
        }
        ic.girdi_kuyrugu.pop_front();
    }
    // A harness drives the buttons itself and reads no system pointer.
    if (!fare_okunur && !fare) return cift;
    for (const auto& g : ic.girdi_kuyrugu) fare_bekliyor = fare_bekliyor || g.tur == Tur::Fare;
    if (fare_okunur && !fare && !fare_bekliyor) {
        const uint32_t tutulan = SDL_GetMouseState(nullptr, nullptr);
        const uint32_t maske[3] = {SDL_BUTTON_LMASK, SDL_BUTTON_RMASK, SDL_BUTTON_MMASK};
        for (int i = 0; i < 3; ++i)
            if (!(tutulan & maske[i])) ic.fare_basili[i] = false;
    }
    for (int i = 0; i < 3; ++i) io.MouseDown[i] = ic.fare_basili[i];
    return cift;
}

}  // namespace

void Baglam::kare_baslat(std::optional<Vek2> pencere_px, double dt) {
    etkinlestir();
    Ic& ic = *ic_;
    ic.kendi_cizimleri.clear();
    ic.gorsel_boylari.clear();

    YaziAtlasi& a = *ic.atlas;
    if (a.kirli) a.kur();
    ImGuiIO& io = ImGui::GetIO();
    const float p = ic.ppp();
    if (ic.gl) ImGui_ImplOpenGL3_NewFrame();
    std::optional<std::pair<int, int>> cift_tiklama;
    if (ic.sdl && !pencere_px) {
        ImGui_ImplSDL2_NewFrame();
        io.DisplaySize = ImVec2(io.DisplaySize.x / p, io.DisplaySize.y / p);
        if (io.MousePos.x > -FLT_MAX / 2 && ic.pencere && SDL_GetMouseFocus() == ic.pencere) {
            // The back end reads the screen's pointer less the window's position, and SDL never
            // learns that position when another client moves the window with no window manager
            // running: every click would land off target. While the pointer is over the window,
            // its own pointer events are relative to it and always right.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            io.MousePos = ImVec2(float(x), float(y));
        }
        cift_tiklama = girdileri_ver(ic, io, true);
        if (io.MousePos.x > -FLT_MAX / 2) io.MousePos = ImVec2(io.MousePos.x / p, io.MousePos.y / p);
    } else {
        const Vek2 px = pencere_px.value_or(Vek2{1280, 720});
        io.DisplaySize = ImVec2(px.x / p, px.y / p);
        io.DeltaTime = float(dt > 0 ? dt : 1.0 / 60.0);
        cift_tiklama = girdileri_ver(ic, io, false);
    }
    io.DisplayFramebufferScale = ImVec2(p, p);
    // The back end draws the atlas that this layer uploads.
    if (a.doku) a.atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(a.doku)));
    ImGui::NewFrame();
    // The toolkit judges a double click by its frames' clock, two frames apart here (one button
    // change a frame): on a loaded machine whose frames take long, two quick clicks read as two
    // single ones. The window system timed them as they came.
    if (cift_tiklama) {
        const auto [dugme, sayi] = *cift_tiklama;
        if (io.MouseClickedCount[dugme] != 0 && io.MouseClickedCount[dugme] < sayi) {
            io.MouseClickedCount[dugme] = io.MouseClickedLastCount[dugme] = ImU16(sayi);
            io.MouseDoubleClicked[dugme] = sayi == 2;
        }
    }
    // Emptied, not replaced: the element list keeps its room from frame to frame.
    ic.tanik.paneller.clear();
    ic.tanik.ogeler.clear();
    ic.tanik.kare = ImGui::GetFrameCount();
    if (ImGui::IsMouseReleased(ImGuiMouseButton_Left)) ++ic.tanik.tiklama;
    ic.tanik.ppp = p;
    ic.tanik.pencere = {io.DisplaySize.x, io.DisplaySize.y};
    ic.duzenler.clear();
    Duzen kok;
    kok.boyut = io.DisplaySize;
    kok.aralik = iv(ic.stil.oge_araligi);
    ic.duzenler.push_back(kok);
    ic.yol.clear();
    ic.yol_derinligi = 0;
    ic.panel.clear();
    ic.el = false;
}

Ui Baglam::kok() { return Ui(this, 0); }

namespace {

template <typename T>
void iz_ekle(std::vector<uint8_t>& iz, const T& v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    iz.insert(iz.end(), b, b + sizeof v);
}

// Runs an own draw list's paint with the framebuffer the back end is drawing into.
void kendi_cizimini_calistir(const ImDrawList*, const ImDrawCmd* komut) {
    const auto* k = static_cast<const Baglam::Ic::KendiCizimKaydi*>(komut->UserCallbackData);
    const ImDrawData* dd = ImGui::GetDrawData();
    if (!k || !dd || !k->c.liste || !k->c.ciz) return;
    CizimHedefi h;
    h.genislik = uint32_t(std::lround(dd->DisplaySize.x * dd->FramebufferScale.x));
    h.yukseklik = uint32_t(std::lround(dd->DisplaySize.y * dd->FramebufferScale.y));
    h.ppp = dd->FramebufferScale.x;
    const ImVec4& r = komut->ClipRect;
    h.kirpma = {r.x - dd->DisplayPos.x, r.y - dd->DisplayPos.y, r.z - r.x, r.w - r.y};
    k->c.ciz(*k->c.liste, h);
}

// One list's vertices, indices and commands; an own draw list handed over in it counts by its
// place and its own contents, never by the address of the day.
void liste_izi(const ImDrawList& l, std::vector<uint8_t>& iz) {
    iz_ekle(iz, l.VtxBuffer.Size);
    const auto* v = reinterpret_cast<const uint8_t*>(l.VtxBuffer.Data);
    iz.insert(iz.end(), v, v + size_t(l.VtxBuffer.Size) * sizeof(ImDrawVert));
    iz_ekle(iz, l.IdxBuffer.Size);
    const auto* x = reinterpret_cast<const uint8_t*>(l.IdxBuffer.Data);
    iz.insert(iz.end(), x, x + size_t(l.IdxBuffer.Size) * sizeof(ImDrawIdx));
    for (const ImDrawCmd& c : l.CmdBuffer) {
        iz_ekle(iz, c.ClipRect);
        iz_ekle(iz, c.TextureId);
        iz_ekle(iz, c.VtxOffset);
        iz_ekle(iz, c.IdxOffset);
        iz_ekle(iz, c.ElemCount);
        iz_ekle(iz, c.UserCallback);
        if (c.UserCallback == kendi_cizimini_calistir) {
            const auto* k = static_cast<const Baglam::Ic::KendiCizimKaydi*>(c.UserCallbackData);
            iz_ekle(iz, k->sira);
            if (k->c.liste) liste_izi(*k->c.liste, iz);
        } else {
            iz_ekle(iz, c.UserCallbackData);
        }
    }
}

// Everything a paint of `dd` puts on screen, as bytes: sizes, each list's vertices, indices and
// commands (clip, texture, ranges), and the atlas's upload count, since its texture keeps its name.
void cizim_izi(const ImDrawData& dd, uint64_t atlas_yuklemesi, std::vector<uint8_t>& iz) {
    iz.clear();
    iz_ekle(iz, dd.DisplayPos);
    iz_ekle(iz, dd.DisplaySize);
    iz_ekle(iz, dd.FramebufferScale);
    iz_ekle(iz, atlas_yuklemesi);
    iz_ekle(iz, dd.CmdListsCount);
    for (int i = 0; i < dd.CmdListsCount; ++i) liste_izi(*dd.CmdLists[i], iz);
}

uint64_t karistir(uint64_t h, uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xFF51AFD7ED558CCDull;
}

// Each visible triangle of `dd` with its box and a hash of everything that decides its pixels:
// its vertices, texture and clip rectangle.
void ucgenleri_al(const ImDrawData& dd, uint64_t atlas_yuklemesi, Baglam::Ic::Ucgenler& u) {
    u.v.clear();
    u.boy = dd.DisplaySize;
    u.olcek = dd.FramebufferScale;
    u.atlas = atlas_yuklemesi;
    u.kendi_cizimi = false;
    for (int i = 0; i < dd.CmdListsCount; ++i) {
        const ImDrawList& l = *dd.CmdLists[i];
        for (const ImDrawCmd& c : l.CmdBuffer) {
            if (c.UserCallback) {
                if (c.UserCallback == kendi_cizimini_calistir) u.kendi_cizimi = true;
                continue;
            }
            const ImVec4& k = c.ClipRect;
            // The list's place counts: a window brought to the front changes what shows where it
            // overlaps another, with the same triangles.
            uint64_t komut = karistir(uint64_t(i), reinterpret_cast<uintptr_t>(c.TextureId));
            komut = karistir(komut, std::bit_cast<uint32_t>(k.x));
            komut = karistir(komut, (uint64_t(std::bit_cast<uint32_t>(k.y)) << 32) | std::bit_cast<uint32_t>(k.z));
            komut = karistir(komut, std::bit_cast<uint32_t>(k.w));
            for (unsigned e = 0; e + 2 < c.ElemCount; e += 3) {
                uint64_t h = komut;
                ImVec4 kutu(FLT_MAX, FLT_MAX, -FLT_MAX, -FLT_MAX);
                for (unsigned j = 0; j < 3; ++j) {
                    const ImDrawVert& v = l.VtxBuffer[int(c.VtxOffset + l.IdxBuffer[int(c.IdxOffset + e + j)])];
                    h = karistir(h, (uint64_t(std::bit_cast<uint32_t>(v.pos.x)) << 32) | std::bit_cast<uint32_t>(v.pos.y));
                    h = karistir(h, (uint64_t(std::bit_cast<uint32_t>(v.uv.x)) << 32) | std::bit_cast<uint32_t>(v.uv.y));
                    h = karistir(h, v.col);
                    kutu = ImVec4(std::min(kutu.x, v.pos.x), std::min(kutu.y, v.pos.y), std::max(kutu.z, v.pos.x),
                                  std::max(kutu.w, v.pos.y));
                }
                kutu = ImVec4(std::max(kutu.x, k.x), std::max(kutu.y, k.y), std::min(kutu.z, k.z), std::min(kutu.w, k.w));
                if (kutu.z <= kutu.x || kutu.w <= kutu.y) continue;
                u.v.push_back({h, kutu, c.TextureId});
            }
        }
    }
    // Kept in hash order, so that two frames compare in one pass with no table built per paint.
    std::sort(u.v.begin(), u.v.end(), [](const auto& a, const auto& b) { return a.iz < b.iz; });
}

}  // namespace

void Baglam::kare_bitir() {
    etkinlestir();
    if (ic_->el) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    ic_->el_son = ic_->el;
    ImGui::Render();
    ic_->son_iz_guncel = false;
    ic_->son_ucgenler_guncel = false;
}

namespace {

// What a paint of `dd` leaves on screen, for the next comparison.
void boyandi(Baglam::Ic& ic, const ImDrawData& dd) {
    // A frame compared before its paint already has its trace; it is not built a second time.
    if (ic.son_iz_guncel) std::swap(ic.boyanan_iz, ic.son_iz);
    else cizim_izi(dd, ic.atlas->yukleme_sayisi, ic.boyanan_iz);
    ic.son_iz_guncel = false;
    if (!ic.ucgen_izleniyor) return;
    if (ic.son_ucgenler_guncel) std::swap(ic.boyanan_ucgenler, ic.son_ucgenler);
    else ucgenleri_al(dd, ic.atlas->yukleme_sayisi, ic.boyanan_ucgenler);
    ic.son_ucgenler_guncel = false;
    ic.boyanan_ucgen_var = true;
}

}  // namespace

void Baglam::gl_ciz() {
    etkinlestir();
    if (!ic_->gl) return;
    ImDrawData* dd = ImGui::GetDrawData();
    ImGui_ImplOpenGL3_RenderDrawData(dd);
    if (!dd) return;
    boyandi(*ic_, *dd);
}

std::optional<std::vector<Dikdortgen>> Baglam::degisen_alanlar(std::span<const uint64_t> degisen_dokular) {
    etkinlestir();
    Ic& ic = *ic_;
    ic.ucgen_izleniyor = true;
    const ImDrawData* dd = ImGui::GetDrawData();
    if (!dd || !ic.boyanan_ucgen_var) return std::nullopt;
    ucgenleri_al(*dd, ic.atlas->yukleme_sayisi, ic.son_ucgenler);
    ic.son_ucgenler_guncel = true;
    const Ic::Ucgenler& once = ic.boyanan_ucgenler;
    const Ic::Ucgenler& simdi = ic.son_ucgenler;
    if (simdi.kendi_cizimi || once.kendi_cizimi || simdi.atlas != once.atlas || simdi.boy.x != once.boy.x ||
        simdi.boy.y != once.boy.y || simdi.olcek.x != once.olcek.x || simdi.olcek.y != once.olcek.y)
        return std::nullopt;

    // Triangles on one side only, by count: what left the picture and what came into it. Order
    // within a window's list is not compared: the toolkit does not reorder unchanged shapes alone.
    // Both sides are in hash order; triangles of one hash share their vertices, texture and clip,
    // so one box stands for all of them.
    std::vector<ImVec4> kutular;
    const auto degisti = [&](ImTextureID d) {
        return std::find(degisen_dokular.begin(), degisen_dokular.end(), uint64_t(reinterpret_cast<uintptr_t>(d))) !=
               degisen_dokular.end();
    };
    for (size_t i = 0, j = 0; i < once.v.size() || j < simdi.v.size();) {
        const bool simdiden = j < simdi.v.size() && (i == once.v.size() || simdi.v[j].iz <= once.v[i].iz);
        const Ic::Ucgen& u = simdiden ? simdi.v[j] : once.v[i];
        size_t n_once = 0, n_simdi = 0;
        for (; i < once.v.size() && once.v[i].iz == u.iz; ++i) ++n_once;
        for (; j < simdi.v.size() && simdi.v[j].iz == u.iz; ++j) ++n_simdi;
        // A texture written since the paint changes every triangle that samples it.
        if (n_once != n_simdi || degisti(u.doku)) kutular.push_back(u.kutu);
    }
    // Merged into a few rectangles in whole pixels, a pixel wider each way for the edges' fringe.
    const float px = simdi.olcek.x, py = simdi.olcek.y;
    const float W = simdi.boy.x * px, H = simdi.boy.y * py;
    std::vector<ImVec4> alanlar;
    constexpr size_t kEnCokAlan = 24;
    for (const ImVec4& k : kutular) {
        ImVec4 a(std::max(0.0f, std::floor((k.x - dd->DisplayPos.x) * px) - 1),
                 std::max(0.0f, std::floor((k.y - dd->DisplayPos.y) * py) - 1),
                 std::min(W, std::ceil((k.z - dd->DisplayPos.x) * px) + 1),
                 std::min(H, std::ceil((k.w - dd->DisplayPos.y) * py) + 1));
        if (a.z <= a.x || a.w <= a.y) continue;
        // Joins every rectangle it touches (within a few pixels), as often as joining grows it.
        for (bool birlesti = true; birlesti;) {
            birlesti = false;
            for (size_t i = 0; i < alanlar.size(); ++i) {
                const ImVec4& b = alanlar[i];
                if (a.x <= b.z + 8 && b.x <= a.z + 8 && a.y <= b.w + 8 && b.y <= a.w + 8) {
                    a = ImVec4(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.z, b.z), std::max(a.w, b.w));
                    alanlar[i] = alanlar.back();
                    alanlar.pop_back();
                    birlesti = true;
                    break;
                }
            }
        }
        alanlar.push_back(a);
        if (alanlar.size() > kEnCokAlan) return std::nullopt;
    }
    float alan = 0;
    std::vector<Dikdortgen> sonuc;
    for (const ImVec4& a : alanlar) {
        alan += (a.z - a.x) * (a.w - a.y);
        sonuc.push_back({a.x, a.y, a.z - a.x, a.w - a.y});
    }
    // Past most of the window, one whole paint costs less than the parts.
    if (alan > 0.6f * W * H) return std::nullopt;
    return sonuc;
}

void Baglam::gl_ciz(std::span<const Dikdortgen> alanlar, std::array<float, 4> zemin) {
    etkinlestir();
    if (!ic_->gl) return;
    ImDrawData* dd = ImGui::GetDrawData();
    if (!dd) return;
    const float px = dd->FramebufferScale.x, py = dd->FramebufferScale.y;
    const auto H = GLint(std::lround(dd->DisplaySize.y * py));
    // The clip rectangles as the toolkit made them, each cut to one part per pass.
    std::vector<ImVec4> kirpmalar;
    for (int i = 0; i < dd->CmdListsCount; ++i)
        for (const ImDrawCmd& c : dd->CmdLists[i]->CmdBuffer) kirpmalar.push_back(c.ClipRect);
    for (const Dikdortgen& a : alanlar) {
        const ImVec4 p(a.x / px + dd->DisplayPos.x, a.y / py + dd->DisplayPos.y, a.sag() / px + dd->DisplayPos.x,
                       a.alt() / py + dd->DisplayPos.y);
        size_t n = 0;
        for (int i = 0; i < dd->CmdListsCount; ++i)
            for (ImDrawCmd& c : dd->CmdLists[i]->CmdBuffer) {
                const ImVec4& k = kirpmalar[n++];
                c.ClipRect = ImVec4(std::max(k.x, p.x), std::max(k.y, p.y), std::min(k.z, p.z), std::min(k.w, p.w));
            }
        glEnable(GL_SCISSOR_TEST);
        glScissor(GLint(a.x), H - GLint(a.alt()), GLsizei(a.w), GLsizei(a.h));
        glClearColor(zemin[0], zemin[1], zemin[2], zemin[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        glDisable(GL_SCISSOR_TEST);
        ImGui_ImplOpenGL3_RenderDrawData(dd);
    }
    size_t n = 0;
    for (int i = 0; i < dd->CmdListsCount; ++i)
        for (ImDrawCmd& c : dd->CmdLists[i]->CmdBuffer) c.ClipRect = kirpmalar[n++];
    boyandi(*ic_, *dd);
}

bool Baglam::boyanan_kareyle_ayni() {
    etkinlestir();
    const ImDrawData* dd = ImGui::GetDrawData();
    if (!dd || ic_->boyanan_iz.empty()) return false;
    cizim_izi(*dd, ic_->atlas->yukleme_sayisi, ic_->son_iz);
    ic_->son_iz_guncel = true;
    return ic_->son_iz == ic_->boyanan_iz;
}

bool Baglam::imlec_el() const { return ic_->el_son; }

Baglam::OdakDurumu Baglam::odak_durumu() const {
    const ImGuiContext& g = *ic_->imgui;
    // Input still to hand over needs the next frame as much as an item held.
    return {g.ActiveId != 0 || !ic_->girdi_kuyrugu.empty(), g.IO.WantTextInput, double(g.InputTextState.CursorAnim)};
}
const Tanik& Baglam::tanik() const { return ic_->tanik; }
uint64_t Baglam::kare_sayisi() const { return uint64_t(ic_->imgui->FrameCount); }
const std::map<uint64_t, Vek2>& Baglam::gorsel_boylari() const { return ic_->gorsel_boylari; }

std::shared_ptr<void> Baglam::bellek_oku(uint32_t k) const {
    auto it = ic_->bellek.find(k);
    return it == ic_->bellek.end() ? nullptr : it->second;
}
void Baglam::bellek_yaz(uint32_t k, std::shared_ptr<void> v) { ic_->bellek[k] = std::move(v); }
uint32_t Baglam::kimlik_uret(std::string_view ad) const {
    return ImHashStr(ad.data(), ad.size(), 0x5641u);
}

// ---- Ui ------------------------------------------------------------------------------------

Vek2 Ui::bos_alan() const { return b_->ic().bos(duzen_); }
bool Ui::sagdan_sola() const {
    const Duzen& u = b_->ic().d(duzen_);
    return u.yon == Yon::SagdanSola || (u.yon == Yon::Yukaridan && u.saga_hizali);
}
Yon Ui::yon() const { return b_->ic().d(duzen_).yon; }
Vek2 Ui::oge_araligi() const {
    auto a = b_->ic().d(duzen_).aralik;
    return {a.x, a.y};
}
void Ui::oge_araligi_x(float x) { b_->ic().d(duzen_).aralik.x = x; }
void Ui::oge_araligi_y(float y) { b_->ic().d(duzen_).aralik.y = y; }
void Ui::en_fazla_genislik(float w) {
    auto& u = b_->ic().d(duzen_);
    u.boyut.x = std::max(0.0f, std::min(u.boyut.x, w));
}
void Ui::en_az_genislik(float w) {
    auto& u = b_->ic().d(duzen_);
    u.kapsam.x = std::max(u.kapsam.x, w);
}
void Ui::saga_hizala() { b_->ic().d(duzen_).saga_hizali = true; }

void Ui::bosluk(float miktar) {
    auto& ic = b_->ic();
    auto& u = ic.d(duzen_);
    const int sayac = u.sayac;
    if (u.yon == Yon::Yukaridan) {
        u.imlec += miktar;
        u.kapsam.y = std::max(u.kapsam.y, u.imlec);
    } else {
        u.imlec += miktar;
        u.kapsam.x = std::max(u.kapsam.x, u.yon == Yon::SagdanSola ? u.boyut.x : u.imlec);
    }
    // Space is not an element: the next one gets no item spacing before it, as after a space.
    u.sayac = sayac;
}

namespace {

// An element at `r` sensing clicks under `id`: fills the response, tells whether it is held.
bool tiklama(const ImRect& r, ImGuiID id, Yanit& y, ImGuiButtonFlags bayrak = 0) {
    bool uzerinde = false, basili = false;
    y.tiklandi = ImGui::ButtonBehavior(r, id, &uzerinde, &basili, bayrak);
    y.uzerinde = uzerinde;
    y.cift_tiklandi = uzerinde && ImGui::IsMouseDoubleClicked(0);
    return basili;
}

// Runs `f` with a nested scope, closing it also when `f` throws; returns the extent it used.
template <class F>
ImVec2 kapsamda(Baglam::Ic& ic, Duzen yeni, F&& f, Baglam*) {
    const int i = ic.it(yeni);
    struct Kapat {
        Baglam::Ic& ic;
        size_t boy;
        ~Kapat() { ic.duzenler.resize(boy); }
    } kapat{ic, size_t(i)};
    f(i);
    return ic.d(i).kapsam;
}

// Ends a panel's window and gives the witness the enclosing panel back, also when the content throws.
struct PanelKapatici {
    Baglam::Ic& ic;
    std::string panel;
    ~PanelKapatici() {
        ic.panel = panel;
        ImGui::End();
    }
};

// `kapsamda` for a frame's content drawn on the upper channel of `ayirici`, so that the frame's fill
// can go under it afterwards; the channels are merged back also when the content throws.
template <class F>
ImVec2 ust_kanalda_kapsamda(Baglam::Ic& ic, const Duzen& yeni, F&& f, Baglam* b, ImDrawListSplitter& ayirici,
                            ImDrawList* dl) {
    try {
        return kapsamda(ic, yeni, std::forward<F>(f), b);
    } catch (...) {
        ayirici.Merge(dl);
        throw;
    }
}

}  // namespace

void Ui::satir(const Satir& s, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImGuiID id = ic.grup_kimligi(duzen_, 1);
    const float w = s.genislik.value_or(bosa.x);
    float h = s.yukseklik.value_or(s.tum_alan ? bosa.y : ic.stil.etkilesim_yuksekligi);
    const bool serbest = s.kaydir || s.icerik_yuksekligi;
    if (serbest && !s.yukseklik) {
        auto it = ic.boyutlar.find(id);
        h = it != ic.boyutlar.end() ? it->second.y : ic.stil.etkilesim_yuksekligi;
    }
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    Duzen yeni;
    yeni.yon = s.yon == Yon::Yukaridan ? Yon::SoldanSaga : s.yon;
    yeni.kaydir = s.kaydir;
    yeni.serbest = serbest;
    yeni.ortala = s.ortala;
    yeni.anahtar = id;
    yeni.kok = r.Min;
    yeni.boyut = ImVec2(w, serbest ? 1e6f : h);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    // The row keeps what it used: its content's width (the full width when it runs from the
    // right), its height, or for a wrapping row the height of its lines.
    const float kw = s.yon == Yon::SagdanSola || s.tum_alan ? w : std::min(w, k.x);
    const float kh = serbest ? k.y : h;
    if (serbest) ic.boyutlar[id] = ImVec2(w, k.y);
    ic.son_boyut(duzen_, ImVec2(kw, kh));
}

void Ui::dikey(const std::function<void(Ui&)>& icerik, bool saga_hizali) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImGuiID id = ic.grup_kimligi(duzen_, 2);
    auto it = ic.boyutlar.find(id);
    const ImVec2 tahmin = it != ic.boyutlar.end() ? it->second : ImVec2(0, 0);
    const ImRect r = ic.yer_ayir(duzen_, tahmin);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.saga_hizali = saga_hizali;
    yeni.anahtar = id;
    yeni.kok = r.Min;
    if (ic.d(duzen_).yon == Yon::SagdanSola) yeni.kok.x = r.Max.x - std::max(tahmin.x, 0.0f);
    yeni.boyut = ImVec2(bosa.x, bosa.y);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ic.boyutlar[id] = k;
    ic.son_boyut(duzen_, k);
}

Yanit Ui::cerceve(const Cerceve& c, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    // A clickable frame is named by its text (stable for the witness), others by their place.
    const ImGuiID id = c.tiklanabilir && !c.metin.empty() ? ImGui::GetID(("##" + c.tur + c.metin).c_str())
                                                          : ic.grup_kimligi(duzen_, 3);
    auto it = ic.boyutlar.find(id);
    const ImVec2 tahmin = it != ic.boyutlar.end() ? it->second : ImVec2(c.sol + c.sag, c.ust + c.alt);
    const std::string tur = ic.sonraki_tur.empty() ? c.tur : ic.sonraki_tur;
    const std::optional<bool> secili = ic.sonraki_secili;
    ic.sonraki_tur.clear();
    ic.sonraki_secili.reset();
    const ImRect r = ic.yer_ayir(duzen_, tahmin);
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Baglam::Ic::OduncAyirici odunc(ic);
    ImDrawListSplitter& ayirici = *odunc.a;
    ayirici.Split(dl, 2);
    ayirici.SetCurrentChannel(dl, 1);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImVec2(r.Min.x + c.sol, r.Min.y + c.ust);
    yeni.anahtar = id;
    yeni.boyut = ImVec2(std::max(0.0f, bosa.x - c.sol - c.sag), std::max(0.0f, bosa.y - c.ust - c.alt));
    yeni.aralik = ic.d(duzen_).aralik;
    const int ilk_kose = dl->VtxBuffer.Size;
    const size_t ilk_oge = ic.tanik.ogeler.size();
    const ImVec2 k = ust_kanalda_kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_, ayirici, dl);
    const ImVec2 boy(k.x + c.sol + c.sag, k.y + c.ust + c.alt);
    ic.boyutlar[id] = boy;
    ic.son_boyut(duzen_, boy);
    // A row laid out from the right reserved last frame's width: a frame of another width (its
    // first, or a new label) would hang past the row's right end. Its content moves left by the
    // difference, so its right edge stays where the row put it.
    float kayma = 0;
    if (ic.d(duzen_).yon == Yon::SagdanSola && boy.x != tahmin.x) {
        kayma = tahmin.x - boy.x;
        for (int v = ilk_kose; v < dl->VtxBuffer.Size; ++v) dl->VtxBuffer[v].pos.x += kayma;
        for (size_t o = ilk_oge; o < ic.tanik.ogeler.size(); ++o) ic.tanik.ogeler[o].dikdortgen.x += kayma;
        ic.d(duzen_).son.TranslateX(kayma);
    }
    const ImRect son(ImVec2(r.Min.x + kayma, r.Min.y), ImVec2(r.Min.x + kayma + boy.x, r.Min.y + boy.y));
    ayirici.SetCurrentChannel(dl, 0);
    if (c.dolgu.a) dl->AddRectFilled(son.Min, son.Max, duz(c.dolgu), c.kose);
    if (c.cizgi > 0 && c.cizgi_rengi.a) {
        const float y = c.cizgi / 2;
        dl->AddRect(ImVec2(son.Min.x + y, son.Min.y + y), ImVec2(son.Max.x - y, son.Max.y - y), duz(c.cizgi_rengi),
                    c.kose, 0, c.cizgi);
    }
    ayirici.Merge(dl);
    Yanit y;
    y.alan = dd(son);
    if (c.tiklanabilir) {
        ImGui::SetCursorScreenPos(son.Min);
        ImGui::ItemSize(son);
        if (ImGui::ItemAdd(son, id)) {
            tiklama(son, id, y);
        }
        y.kimlik = id;
        ic.sonraki_tur = tur.empty() ? "cerceve" : tur;
        ic.sonraki_secili = secili;
        ic.kaydet("cerceve", c.metin, son, id);
    }
    return y;
}

void Ui::devre_disi(bool kapali, const std::function<void(Ui&)>& icerik) {
    if (!kapali) {
        icerik(*this);
        return;
    }
    ImGui::BeginDisabled(true);
    struct Kapat {
        ~Kapat() { ImGui::EndDisabled(); }
    } kapat;
    icerik(*this);
}

void Ui::kimlik(std::string_view ad, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    ImGui::PushID(ad.data(), ad.data() + ad.size());
    const size_t onceki = ic.yol.size();
    if (ic.yol_derinligi++) ic.yol += '/';
    ic.yol += ad;
    struct Kapat {
        Baglam::Ic& ic;
        size_t onceki;
        ~Kapat() {
            ic.yol.resize(onceki);
            --ic.yol_derinligi;
            ImGui::PopID();
        }
    } kapat{ic, onceki};
    icerik(*this);
}

void Ui::kaydirma(std::string_view ad, const std::function<void(Ui&)>& icerik, Vek2 en_az) {
    auto& ic = b_->ic();
    const Vek2 bosa = bos_alan();
    const ImVec2 boy(std::max(bosa.x, en_az.x), std::max(bosa.y, en_az.y));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const std::string kimlik(ad);
    ImGui::BeginChild(kimlik.c_str(), boy, false, 0);
    struct Kapat {
        ~Kapat() { ImGui::EndChild(); }
    } kapat;
    (void)r;
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImGui::GetCursorScreenPos();
    yeni.boyut = ImVec2(ImGui::GetContentRegionAvail().x, 1e6f);
    yeni.aralik = ic.d(duzen_).aralik;
    const ImVec2 bas = yeni.kok;
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ImGui::SetCursorScreenPos(bas);
    ImGui::Dummy(ImVec2(std::max(k.x, 1.0f), std::max(k.y, 1.0f)));
}

namespace {

// Moves `w` in the display order to just above `alt`, when it is below it.
void ustune_koy(ImGuiWindow* w, ImGuiWindow* alt) {
    ImVector<ImGuiWindow*>& v = GImGui->Windows;
    const int iw = v.index_from_ptr(v.find(w)), ia = v.index_from_ptr(v.find(alt));
    if (iw < 0 || ia < 0 || iw > ia) return;
    v.erase(v.Data + iw);
    v.insert(v.Data + v.index_from_ptr(v.find(alt)) + 1, w);
}

// A panel's separator: `d`'s outline along the edge facing the rest of the window, inside the
// panel and on whole pixels, so a one-point line stays one sharp row or column.
void ayirici_ciz(const ImRect& r, Panel::Yer yer, const GorselDurum& d, float ppp) {
    if (d.cizgi_kalinligi <= 0 || !d.cizgi.a || yer == Panel::Yer::Orta) return;
    const auto piksel = [ppp](float v) { return std::round(v * ppp) / ppp; };
    const float k = std::max(piksel(d.cizgi_kalinligi), 1 / ppp);
    ImRect c(piksel(r.Min.x), piksel(r.Min.y), piksel(r.Max.x), piksel(r.Max.y));
    switch (yer) {
        case Panel::Yer::Sag: c.Max.x = c.Min.x + k; break;
        case Panel::Yer::Sol: c.Min.x = c.Max.x - k; break;
        case Panel::Yer::Alt: c.Max.y = c.Min.y + k; break;
        case Panel::Yer::Ust: c.Min.y = c.Max.y - k; break;
        case Panel::Yer::Orta: break;
    }
    ImGui::GetWindowDrawList()->AddRectFilled(c.Min, c.Max, duz(d.cizgi));
}

}  // namespace

void Ui::panel(const Panel& p, const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    Duzen& kok = ic.d(duzen_);
    const ImGuiID id = ImHashStr(p.kimlik.c_str());
    auto it = ic.boyutlar.find(id);
    const float kenar_y = p.cerceve.ust + p.cerceve.alt, kenar_x = p.cerceve.sol + p.cerceve.sag;
    const float onceki = it != ic.boyutlar.end() ? it->second.y : 0;
    ImRect r;
    const ImVec2 a = kok.kok, s = kok.boyut;
    switch (p.yer) {
        case Panel::Yer::Ust:
        case Panel::Yer::Alt: {
            const float h = std::min(s.y, p.boy.value_or(std::max(20.0f, onceki)));
            r = p.yer == Panel::Yer::Ust ? ImRect(a, ImVec2(a.x + s.x, a.y + h))
                                         : ImRect(ImVec2(a.x, a.y + s.y - h), ImVec2(a.x + s.x, a.y + s.y));
            if (p.yer == Panel::Yer::Ust) kok.kok.y += h;
            kok.boyut.y -= h;
            break;
        }
        case Panel::Yer::Sol:
        case Panel::Yer::Sag: {
            const float onceki_w = it != ic.boyutlar.end() ? it->second.x : 0;
            const float w = std::min(s.x, p.boy.value_or(std::max(20.0f, onceki_w)));
            r = p.yer == Panel::Yer::Sol ? ImRect(a, ImVec2(a.x + w, a.y + s.y))
                                         : ImRect(ImVec2(a.x + s.x - w, a.y), ImVec2(a.x + s.x, a.y + s.y));
            if (p.yer == Panel::Yer::Sol) kok.kok.x += w;
            kok.boyut.x -= w;
            break;
        }
        case Panel::Yer::Orta:
            r = ImRect(a, ImVec2(a.x + s.x, a.y + s.y));
            break;
    }
    ImGui::SetNextWindowPos(r.Min);
    ImGui::SetNextWindowSize(r.GetSize());
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, duz4(p.cerceve.dolgu));
    const ImGuiWindowFlags bayraklar = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
    ImGuiWindow* ust = ic.panel.empty() ? nullptr : ImGui::GetCurrentWindow()->RootWindow;
    ImGui::Begin(p.kimlik.c_str(), nullptr, bayraklar);
    // Panels never come forward on focus, so Dear ImGui stacks each new one behind the others: a
    // panel placed inside another's area goes just above it (popups stay above both).
    if (ust) ustune_koy(ImGui::GetCurrentWindow(), ust);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(3);
    const std::string onceki_panel = ic.panel;
    ic.panel = p.kimlik;
    PanelKapatici kapat{ic, onceki_panel};
    ic.tanik.paneller.push_back({p.kimlik, id, dd(r)});
    if (p.cerceve.cizgi > 0 && p.cerceve.cizgi_rengi.a)
        ImGui::GetWindowDrawList()->AddRect(r.Min, r.Max, duz(p.cerceve.cizgi_rengi), p.cerceve.kose, 0,
                                            p.cerceve.cizgi);
    if (p.ayirici) ayirici_ciz(r, p.yer, ic.stil.etkilesimsiz, ic.ppp());
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.kok = ImVec2(r.Min.x + p.cerceve.sol, r.Min.y + p.cerceve.ust);
    yeni.boyut = ImVec2(std::max(0.0f, r.GetWidth() - kenar_x), std::max(0.0f, r.GetHeight() - kenar_y));
    yeni.aralik = iv(ic.stil.oge_araligi);
    const ImVec2 k = kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_);
    ic.boyutlar[id] = ImVec2(k.x + kenar_x, k.y + kenar_y);
}

void Ui::yuzen(std::string_view ad, Vek2 hiza, Vek2 kaydirma, const Cerceve& c,
               const std::function<void(Ui&)>& icerik) {
    auto& ic = b_->ic();
    const std::string ad_s(ad);
    const ImGuiID id = ImHashStr(ad_s.c_str());
    auto it = ic.boyutlar.find(id);
    const ImVec2 boy = it != ic.boyutlar.end() ? it->second : ImVec2(c.sol + c.sag, c.ust + c.alt);
    const ImGuiViewport* v = ImGui::GetMainViewport();
    const ImVec2 nokta(v->Pos.x + v->Size.x * hiza.x + kaydirma.x, v->Pos.y + v->Size.y * hiza.y + kaydirma.y);
    const ImVec2 sol_ust(nokta.x - boy.x * hiza.x, nokta.y - boy.y * hiza.y);
    // The window spans the screen so the content can take its natural size; only the frame is drawn.
    ImGui::SetNextWindowPos(v->Pos);
    ImGui::SetNextWindowSize(v->Size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, ImVec4(0, 0, 0, 0));
    const ImGuiWindowFlags bayraklar = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoSavedSettings |
                                       ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_NoFocusOnAppearing |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBackground;
    ImGui::Begin(("##yuzen-" + ad_s).c_str(), nullptr, bayraklar);
    ImGui::BringWindowToDisplayFront(ImGui::GetCurrentWindow());
    ImGui::PopStyleColor();
    ImGui::PopStyleVar(2);
    const std::string onceki_panel = ic.panel;
    ic.panel = ad_s;
    PanelKapatici kapat{ic, onceki_panel};
    const size_t panel_sirasi = ic.tanik.paneller.size();
    ic.tanik.paneller.push_back({ad_s, id, {sol_ust.x, sol_ust.y, boy.x, boy.y}});
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const Baglam::Ic::OduncAyirici odunc(ic);
    ImDrawListSplitter& ayirici = *odunc.a;
    ayirici.Split(dl, 2);
    ayirici.SetCurrentChannel(dl, 1);
    Duzen yeni;
    yeni.yon = Yon::Yukaridan;
    yeni.anahtar = id;
    yeni.kok = ImVec2(sol_ust.x + c.sol, sol_ust.y + c.ust);
    yeni.boyut = ImVec2(std::max(0.0f, v->Size.x - c.sol - c.sag), std::max(0.0f, v->Size.y - c.ust - c.alt));
    yeni.aralik = iv(ic.stil.oge_araligi);
    const ImVec2 k = ust_kanalda_kapsamda(ic, yeni, [&](int i) {
        Ui alt(b_, i);
        icerik(alt);
    }, b_, ayirici, dl);
    const ImVec2 yeni_boy(k.x + c.sol + c.sag, k.y + c.ust + c.alt);
    ic.boyutlar[id] = yeni_boy;
    const ImRect son(sol_ust, ImVec2(sol_ust.x + yeni_boy.x, sol_ust.y + yeni_boy.y));
    ic.tanik.paneller[panel_sirasi].dikdortgen = dd(son);
    ayirici.SetCurrentChannel(dl, 0);
    if (c.dolgu.a) dl->AddRectFilled(son.Min, son.Max, duz(c.dolgu), c.kose);
    if (c.cizgi > 0 && c.cizgi_rengi.a) {
        const float y = c.cizgi / 2;
        dl->AddRect(ImVec2(son.Min.x + y, son.Min.y + y), ImVec2(son.Max.x - y, son.Max.y - y), duz(c.cizgi_rengi),
                    c.kose, 0, c.cizgi);
    }
    ayirici.Merge(dl);
}

Vek2 Ui::metin_boyutu(const Etiket& e, float sarma) const {
    auto& ic = b_->ic();
    const YaziBicimi& g = ic.stil.bicim(YaziStili::Govde);
    ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : g.aile), e.boy.value_or(g.boy));
    const ImVec2 s = ImGui::CalcTextSize(e.metin.c_str(), e.metin.c_str() + e.metin.size(), false, sarma);
    ImGui::PopFont();
    return {s.x, s.y};
}

namespace {

// Cuts `metin` to fit `genislik` with a trailing "…" (current font).
std::string uca_kes(const std::string& metin, float genislik) {
    if (ImGui::CalcTextSize(metin.c_str()).x <= genislik) return metin;
    const char* uc = "…";
    const float uc_w = ImGui::CalcTextSize(uc).x;
    size_t n = metin.size();
    while (n > 0) {
        do --n;
        while (n > 0 && (static_cast<unsigned char>(metin[n]) & 0xC0) == 0x80);
        if (ImGui::CalcTextSize(metin.c_str(), metin.c_str() + n).x + uc_w <= genislik) break;
    }
    return metin.substr(0, n) + uc;
}

}  // namespace

Yanit Ui::etiket(const Etiket& e) {
    auto& ic = b_->ic();
    const Duzen& u = ic.d(duzen_);
    const Baglam::Ic::Yazi yazi(ic, e);
    const Vek2 bosa = bos_alan();
    float sarma = 0;
    std::string metin = e.metin;
    switch (e.kaydirma) {
        case Etiket::Kaydirma::Duzen:
            if (u.yon == Yon::Yukaridan) sarma = std::max(1.0f, bosa.x);
            break;
        case Etiket::Kaydirma::Acik: sarma = std::max(1.0f, bosa.x); break;
        case Etiket::Kaydirma::Kapali: break;
        case Etiket::Kaydirma::Uc: metin = uca_kes(metin, bosa.x); break;
    }
    const ImVec2 s = ImGui::CalcTextSize(metin.c_str(), metin.c_str() + metin.size(), false, sarma);
    const ImRect r = ic.yer_ayir(duzen_, s);
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const ImGuiID id = e.tiklanabilir ? ImGui::GetID(e.metin.c_str()) : 0;
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        ImU32 renk32 = duz(rk);
        if (GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled) {
            ImVec4 v = ImGui::ColorConvertU32ToFloat4(renk32);
            v.w *= ImGui::GetStyle().DisabledAlpha;
            renk32 = ImGui::GetColorU32(v);
        }
        ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), r.Min, renk32, metin.c_str(),
                                            metin.c_str() + metin.size(), sarma);
        if (id) {
            tiklama(r, id, y);
        } else {
            y.uzerinde = ImGui::IsItemHovered();
        }
    }
    ic.kaydet("etiket", metin, r, id, false, ImGui::GetFontSize(), rk);
    return y;
}

Dugme Dugme::yazili(std::string metin) {
    Dugme d;
    d.parcalar.push_back(Etiket{std::move(metin)});
    d.yaylar.push_back(false);
    return d;
}

namespace {

// The operator answers what was on screen: a press that began while the button showed one text
// and ends after it changed (a confirmation that ran out meanwhile, say) is the press of the text
// that was shown. The last frame's text is what the screen showed when the press came.
void basildigi_metni_izle(Baglam::Ic& ic, ImGuiID id, const std::string& metin, Yanit& y) {
    std::string& onceki = ic.dugme_metni[id];
    if (ImGui::IsItemActivated()) ic.basis_metni[id] = onceki.empty() ? metin : onceki;
    if (y.tiklandi) {
        const auto it = ic.basis_metni.find(id);
        y.basildigi_metin = it != ic.basis_metni.end() ? it->second : metin;
    }
    if (y.tiklandi || !ImGui::IsItemActive()) ic.basis_metni.erase(id);
    onceki = metin;
}

}  // namespace

Yanit Ui::dugme(const Dugme& d, std::string_view kimlik) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const YaziBicimi& db = st.bicim(YaziStili::Dugme);
    std::string tum;
    std::vector<ImVec2> olcu;
    std::vector<std::string> metinler;
    float w = 0, h = 0;
    bool yay_var = false;
    for (size_t i = 0; i < d.parcalar.size(); ++i) {
        const Etiket& e = d.parcalar[i];
        ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : db.aile), e.boy.value_or(db.boy));
        const ImVec2 s = ImGui::CalcTextSize(e.metin.c_str(), e.metin.c_str() + e.metin.size());
        ImGui::PopFont();
        olcu.push_back(s);
        if (i) w += e.metin.empty() ? 0 : st.oge_araligi.x;
        w += s.x;
        h = std::max(h, s.y);
        if (i < d.yaylar.size() && d.yaylar[i]) yay_var = true;
        tum += e.metin;
    }
    const ImVec2 boy = d.kesin_boy ? iv(d.en_az_boy)
                                   : ImVec2(std::max(d.en_az_boy.x, w + 2 * st.dugme_ic_boslugu.x),
                                            std::max({d.en_az_boy.y, h + 2 * st.dugme_ic_boslugu.y,
                                                      st.etkilesim_yuksekligi}));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const std::string ks = kimlik.empty() ? tum : std::string(kimlik);
    const ImGuiID id = ImGui::GetID(ks.c_str(), ks.c_str() + ks.size());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        const bool basili = tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        const bool kapali = GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled;
        const GorselDurum& g = kapali ? st.etkilesimsiz : basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const float kose = d.kose.value_or(g.kose);
        if (d.cerceveli) {
            const Renk dolgu = d.dolgu.value_or(g.dolgu);
            if (dolgu.a) dl->AddRectFilled(r.Min, r.Max, duz(dolgu), kose);
            const float cz = d.cizgi > 0 ? d.cizgi : g.cizgi_kalinligi;
            const Renk czr = d.cizgi_rengi.value_or(g.cizgi);
            if (cz > 0 && czr.a)
                dl->AddRect(ImVec2(r.Min.x + cz / 2, r.Min.y + cz / 2), ImVec2(r.Max.x - cz / 2, r.Max.y - cz / 2),
                            duz(czr), kose, 0, cz);
        }
        const float bos = boy.x - 2 * st.dugme_ic_boslugu.x - w;
        float x = r.Min.x + st.dugme_ic_boslugu.x + (yay_var ? 0 : bos / 2);
        for (size_t i = 0; i < d.parcalar.size(); ++i) {
            const Etiket& e = d.parcalar[i];
            if (i && !e.metin.empty()) x += st.oge_araligi.x;
            ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : db.aile), e.boy.value_or(db.boy));
            ImU32 rk = duz(e.renk.value_or(g.yazi));
            if (kapali) {
                ImVec4 v = ImGui::ColorConvertU32ToFloat4(rk);
                v.w *= ImGui::GetStyle().DisabledAlpha;
                rk = ImGui::GetColorU32(v);
            }
            dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(),
                        ImVec2(x, r.Min.y + std::round((boy.y - olcu[i].y) / 2)), rk, e.metin.c_str(),
                        e.metin.c_str() + e.metin.size());
            ImGui::PopFont();
            x += olcu[i].x;
            if (i < d.yaylar.size() && d.yaylar[i]) x += std::max(0.0f, bos);
        }
    }
    if (!kimlik.empty()) basildigi_metni_izle(ic, id, tum, y);
    // The witness names the first piece's text: the caption of the button.
    std::optional<float> yazi_boyu;
    std::optional<Renk> yazi_rengi;
    for (const Etiket& e : d.parcalar) {
        if (e.metin.empty()) continue;
        const bool kapali = GImGui->CurrentItemFlags & ImGuiItemFlags_Disabled;
        yazi_boyu = e.boy.value_or(db.boy);
        yazi_rengi = e.renk.value_or(kapali ? st.etkilesimsiz.yazi : st.duragan.yazi);
        break;
    }
    ic.kaydet("dugme", tum, r, id, false, yazi_boyu, yazi_rengi);
    return y;
}

Yanit Ui::secilebilir(bool secili, const Etiket& e, Vek2 boy_istek) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImVec2 boy(std::max(boy_istek.x, s.x + 2 * 4.0f), std::max({boy_istek.y, s.y + 2 * 2.0f}));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        const bool basili = tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const Renk dolgu = secili ? st.secim_dolgu : basili ? st.basili.dolgu : uzerinde ? st.uzerinde.dolgu : kSaydam;
        if (dolgu.a) dl->AddRectFilled(r.Min, r.Max, duz(dolgu), st.duragan.kose);
        dl->AddText(ImGui::GetFont(), ImGui::GetFontSize(), ImVec2(r.Min.x + 4, r.Min.y + (boy.y - s.y) / 2),
                    ImGui::GetColorU32(duz4(rk)), m.c_str());
    }
    ic.kaydet("secilebilir", m, r, id, secili, ImGui::GetFontSize(), rk);
    return y;
}

Yanit Ui::onay_kutusu(bool& deger, const Etiket& e) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    const Renk rk = e.renk.value_or(ic.yazi_rengi());
    const float kare = 18;
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImVec2 boy(kare + (m.empty() ? 0 : ic.stil.oge_araligi.x / 2 + s.x), std::max(kare, s.y));
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        bool uzerinde = false, basili = false;
        y.tiklandi = ImGui::ButtonBehavior(r, id, &uzerinde, &basili);
        if (y.tiklandi) deger = !deger, y.degisti = true;
        y.uzerinde = uzerinde;
        const Stil& st = ic.stil;
        const GorselDurum& gd = basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 k0(r.Min.x, r.Min.y + (boy.y - kare) / 2);
        dl->AddRectFilled(k0, ImVec2(k0.x + kare, k0.y + kare), duz(gd.dolgu), gd.kose);
        if (deger) ImGui::RenderCheckMark(dl, ImVec2(k0.x + 3, k0.y + 3), duz(gd.yazi), kare - 6);
        dl->AddText(ImVec2(k0.x + kare + st.oge_araligi.x / 2, r.Min.y + (boy.y - s.y) / 2),
                    ImGui::GetColorU32(duz4(rk)), m.c_str());
    }
    ic.kaydet("onay", m, r, id, deger, ImGui::GetFontSize(), rk);
    return y;
}

namespace {

// Cuts the edit buffer back to its first `*user_data` code points after every edit, so that the
// toolkit's own copy never runs past the limit either.
int kod_noktasi_siniri(ImGuiInputTextCallbackData* v) {
    const size_t sinir = *static_cast<const size_t*>(v->UserData);
    size_t n = 0;
    for (int i = 0; i < v->BufTextLen; ++i) {
        if ((static_cast<unsigned char>(v->Buf[i]) & 0xC0) == 0x80) continue;
        if (n++ == sinir) {
            v->DeleteChars(i, v->BufTextLen - i);
            break;
        }
    }
    return 0;
}

// Puts the text back as it was before an edit that made it longer than its byte limit (the
// field's own buffer is still the old text while the toolkit's edit copy holds the new one).
struct BaytSiniri {
    size_t sinir;
    const std::string* eski;
    bool asildi = false;
};
int bayt_siniri(ImGuiInputTextCallbackData* v) {
    auto& s = *static_cast<BaytSiniri*>(v->UserData);
    if (size_t(v->BufTextLen) <= s.sinir) return 0;
    v->DeleteChars(0, v->BufTextLen);
    v->InsertChars(0, s.eski->data(), s.eski->data() + s.eski->size());
    s.asildi = true;
    return 0;
}

}  // namespace

Yanit Ui::cok_satirli_alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu_metni, Vek2 boy,
                           size_t en_fazla_bayt, bool* asildi) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic);
    const float w = boy.x > 0 ? boy.x : bos_alan().x;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, boy.y));
    const std::string k = "##" + std::string(kimlik);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    Yanit y;
    const std::string eski = en_fazla_bayt ? tampon : std::string();
    BaytSiniri sinir{en_fazla_bayt, &eski};
    y.degisti = ImGui::InputTextMultiline(k.c_str(), &tampon, ImVec2(w, boy.y),
                                          en_fazla_bayt ? ImGuiInputTextFlags_CallbackEdit : 0,
                                          en_fazla_bayt ? bayt_siniri : nullptr, &sinir);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    if (sinir.asildi && asildi) *asildi = true;
    if (tampon.empty() && !ImGui::IsItemActive() && !ipucu_metni.empty()) {
        const ImGuiStyle& s = ImGui::GetStyle();
        ImGui::GetWindowDrawList()->AddText(ImVec2(r.Min.x + s.FramePadding.x, r.Min.y + s.FramePadding.y),
                                            ImGui::GetColorU32(ImGuiCol_TextDisabled),
                                            ipucu_metni.data(), ipucu_metni.data() + ipucu_metni.size());
    }
    ic.kaydet("alan", tampon, r, y.kimlik, ImGui::IsItemActive());
    return y;
}

Yanit Ui::renk_dugmesi(std::string_view kimlik, std::array<uint8_t, 3>& rgb, float boy) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(boy, boy));
    const std::string k = "##" + std::string(kimlik);
    float f[3] = {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(0, std::max(0.0f, (boy - ImGui::GetFontSize()) / 2)));
    Yanit y;
    const bool degisti = ImGui::ColorEdit3(k.c_str(), f,
                                           ImGuiColorEditFlags_NoInputs | ImGuiColorEditFlags_NoLabel |
                                               ImGuiColorEditFlags_NoAlpha | ImGuiColorEditFlags_NoOptions);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetID(k.c_str());
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    if (degisti) {
        const std::array<uint8_t, 3> yeni = {uint8_t(std::lround(std::clamp(f[0], 0.0f, 1.0f) * 255)),
                                             uint8_t(std::lround(std::clamp(f[1], 0.0f, 1.0f) * 255)),
                                             uint8_t(std::lround(std::clamp(f[2], 0.0f, 1.0f) * 255))};
        y.degisti = yeni != rgb;
        rgb = yeni;
    }
    char ad[8];
    std::snprintf(ad, sizeof ad, "#%02X%02X%02X", rgb[0], rgb[1], rgb[2]);
    ic.kaydet("renk-dugmesi", ad, r, y.kimlik);
    return y;
}

Yanit Ui::alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu_metni, bool parola,
               float genislik, size_t en_fazla, std::optional<float> yazi_boyu) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic, Etiket{.boy = yazi_boyu});
    const float w = genislik > 0 ? genislik : bos_alan().x;
    const float h = std::max(st.etkilesim_yuksekligi, ImGui::GetFontSize() + 2 * st.dugme_ic_boslugu.y);
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    const std::string ip(ipucu_metni);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(8, (h - ImGui::GetFontSize()) / 2));
    ImGui::PushStyleVar(ImGuiStyleVar_FrameBorderSize, 1);
    ImGui::SetNextItemWidth(w);
    Yanit y;
    // A password field never offers its text to the clipboard (the toolkit refuses copy and cut).
    ImGuiInputTextFlags bayraklar = parola ? ImGuiInputTextFlags_Password : 0;
    if (en_fazla) bayraklar |= ImGuiInputTextFlags_CallbackEdit;
    y.degisti = ImGui::InputTextWithHint(k.c_str(), ip.c_str(), &tampon, bayraklar, en_fazla ? kod_noktasi_siniri : nullptr,
                                         &en_fazla);
    ImGui::PopStyleVar(2);
    y.kimlik = ImGui::GetItemID();
    y.alan = dd(r);
    y.uzerinde = ImGui::IsItemHovered();
    y.enter_ile_birakildi = ImGui::IsItemDeactivated() &&
                            (ImGui::IsKeyPressed(SDL_SCANCODE_RETURN) || ImGui::IsKeyPressed(SDL_SCANCODE_KP_ENTER));
    if (parola) ic.sonraki_gizli = true;
    // Selected: it has the keyboard.
    ic.kaydet("alan", tampon, r, y.kimlik, ImGui::IsItemActive(), ImGui::GetFontSize(), ic.yazi_rengi());
    return y;
}

Yanit Ui::acilir(std::string_view kimlik, size_t& secili, std::span<const std::string> secenekler, float genislik,
                 std::optional<std::string_view> kapali_metin) {
    std::vector<AcilirSatiri> satirlar;
    satirlar.reserve(secenekler.size());
    for (const auto& m : secenekler) satirlar.push_back({m});
    return acilir(kimlik, secili, satirlar, genislik, kapali_metin);
}

Yanit Ui::acilir(std::string_view kimlik, size_t& secili, std::span<const AcilirSatiri> secenekler, float genislik,
                 std::optional<std::string_view> kapali_metin) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    const float w = genislik > 0 ? genislik : std::min(bos_alan().x, 200.0f);
    const float h = st.etkilesim_yuksekligi;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    const std::string onizleme = kapali_metin                       ? std::string(*kapali_metin)
                                 : secili < secenekler.size() ? secenekler[secili].metin
                                                              : std::string();
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(st.dugme_ic_boslugu.x, (h - ImGui::GetFontSize()) / 2));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, duz4(st.duragan.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, duz4(st.uzerinde.dolgu));
    ImGui::SetNextItemWidth(w);
    Yanit y;
    const bool acik = ImGui::BeginCombo(k.c_str(), onizleme.c_str());
    // Open, the list's own window is the current one: it appears on the frame that opened it.
    y.acildi = acik && ImGui::IsWindowAppearing();
    ImGui::PopStyleColor(2);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.uzerinde = ImGui::IsItemHovered();
    y.alan = dd(r);
    ic.kaydet("acilir", onizleme, r, y.kimlik, acik);
    if (acik) {
        struct KapatAcilir {
            ~KapatAcilir() { ImGui::EndCombo(); }
        } ka;
        for (size_t i = 0; i < secenekler.size(); ++i) {
            const AcilirSatiri& s = secenekler[i];
            if (!s.secilebilir) {
                const Renk rk = s.renk.value_or(ic.yazi_rengi());
                ImGui::PushStyleColor(ImGuiCol_Text, duz4(rk));
                ImGui::TextUnformatted(s.metin.c_str());
                ImGui::PopStyleColor();
                ic.kaydet("etiket", s.metin, GImGui->LastItemData.Rect, 0, false, ImGui::GetFontSize(), rk);
                continue;
            }
            const bool bu = i == secili;
            if (ImGui::Selectable(s.metin.c_str(), bu)) {
                y.degisti = secili != i;
                secili = i;
                y.tiklandi = true;
            }
            ImRect sr = GImGui->LastItemData.Rect;
            ic.kaydet("secenek", s.metin, sr, ImGui::GetItemID(), bu);
            if (!s.ipucu.empty()) ipucu(s.ipucu);
        }
    }
    return y;
}

Yanit Ui::kaydirici(std::string_view kimlik, float& deger, float en_az, float en_cok, float adim,
                    std::string_view sonek) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    char metin[64];
    std::snprintf(metin, sizeof metin, adim >= 1 || adim == 0 ? "%.0f%.*s" : "%.2f%.*s", double(deger),
                  int(sonek.size()), sonek.data());
    const ImVec2 ms = ImGui::CalcTextSize(metin);
    const float ray_w = st.kaydirici_genisligi;
    const float h = std::max(18.0f, ms.y);
    const ImVec2 boy(ray_w + st.oge_araligi.x + ms.x, h);
    const ImRect r = ic.yer_ayir(duzen_, boy);
    const ImRect ray(r.Min, ImVec2(r.Min.x + ray_w, r.Max.y));
    const std::string ks(kimlik);
    const ImGuiID id = ImGui::GetID(ks.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(ray, id)) {
        bool uzerinde = false, basili = false;
        const float yaricap = h / 2.5f;
        y.tiklandi = ImGui::ButtonBehavior(ray, id, &uzerinde, &basili, ImGuiButtonFlags_PressedOnClick);
        y.uzerinde = uzerinde;
        y.cift_tiklandi = uzerinde && ImGui::IsMouseDoubleClicked(0);
        if (basili && en_cok > en_az) {
            const float x0 = ray.Min.x + yaricap, x1 = ray.Max.x - yaricap;
            float t = std::clamp((ImGui::GetIO().MousePos.x - x0) / std::max(1.0f, x1 - x0), 0.0f, 1.0f);
            float v = en_az + t * (en_cok - en_az);
            if (adim > 0) v = en_az + std::round((v - en_az) / adim) * adim;
            v = std::clamp(v, en_az, en_cok);
            if (v != deger) deger = v, y.degisti = true;
        }
        const float t = en_cok > en_az ? std::clamp((deger - en_az) / (en_cok - en_az), 0.0f, 1.0f) : 0;
        const float x0 = ray.Min.x + yaricap, x1 = ray.Max.x - yaricap;
        const float hx = x0 + t * (x1 - x0), cy = ray.GetCenter().y;
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const GorselDurum& gd = basili ? st.basili : uzerinde ? st.uzerinde : st.duragan;
        const float rh = st.kaydirici_ray / 2;
        dl->AddRectFilled(ImVec2(ray.Min.x, cy - rh), ImVec2(ray.Max.x, cy + rh), duz(st.acik.dolgu), rh);
        if (st.kaydirici_dolu)
            dl->AddRectFilled(ImVec2(ray.Min.x, cy - rh), ImVec2(hx, cy + rh), duz(st.secim_cizgi_rengi), rh);
        if (st.kaydirici_yuvarlak)
            dl->AddCircleFilled(ImVec2(hx, cy), yaricap, duz(gd.yazi), 24);
        else
            dl->AddRectFilled(ImVec2(hx - yaricap, cy - yaricap), ImVec2(hx + yaricap, cy + yaricap), duz(gd.yazi), 2);
        dl->AddText(ImVec2(ray.Max.x + st.oge_araligi.x, r.Min.y + (h - ms.y) / 2), ImGui::GetColorU32(ImGuiCol_Text),
                    metin);
    }
    ic.kaydet("kaydirici", metin, r, id);
    return y;
}

Yanit Ui::surukle(std::string_view kimlik, float& deger, float hiz, float en_az, float en_cok,
                  std::string_view bicim) {
    auto& ic = b_->ic();
    const Stil& st = ic.stil;
    const Baglam::Ic::Yazi yazi(ic);
    const std::string b(bicim);
    char metin[64];
    std::snprintf(metin, sizeof metin, b.c_str(), double(deger));
    const float w = ImGui::CalcTextSize(metin).x + 2 * st.dugme_ic_boslugu.x + 16;
    const float h = st.etkilesim_yuksekligi;
    const ImRect r = ic.yer_ayir(duzen_, ImVec2(w, h));
    const std::string k = "##" + std::string(kimlik);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(st.dugme_ic_boslugu.x, (h - ImGui::GetFontSize()) / 2));
    ImGui::PushStyleColor(ImGuiCol_FrameBg, duz4(st.duragan.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, duz4(st.uzerinde.dolgu));
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, duz4(st.basili.dolgu));
    ImGui::SetNextItemWidth(w);
    Yanit y;
    y.degisti = ImGui::DragFloat(k.c_str(), &deger, hiz, en_az, en_cok, b.c_str(),
                                 ImGuiSliderFlags_AlwaysClamp | ImGuiSliderFlags_NoInput);
    ImGui::PopStyleColor(3);
    ImGui::PopStyleVar();
    y.kimlik = ImGui::GetItemID();
    y.uzerinde = ImGui::IsItemHovered();
    y.alan = dd(r);
    ic.kaydet("surukle", metin, r, y.kimlik);
    return y;
}

Yanit Ui::gorsel(uint64_t doku, Vek2 boy, Vek2 uv0, Vek2 uv1) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, iv(boy));
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    if (ImGui::ItemAdd(r, 0)) {
        ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(doku)), r.Min,
                                             r.Max, iv(uv0), iv(uv1));
        ic.gorsel_boyu_kaydet(doku, r.GetSize(), iv(uv0), iv(uv1));
        y.uzerinde = ImGui::IsItemHovered();
    }
    ic.kaydet("gorsel", "", r, 0);
    return y;
}

Yanit Ui::baglanti(const Etiket& e) {
    auto& ic = b_->ic();
    const Baglam::Ic::Yazi yazi(ic, e);
    const std::string& m = e.metin;
    // The toolkit's link blue unless the link has a colour of its own.
    const Renk rk = e.renk.value_or(renk(0x5AAAFF));
    const ImVec2 s = ImGui::CalcTextSize(m.c_str());
    const ImRect r = ic.yer_ayir(duzen_, s);
    const ImGuiID id = ImGui::GetID(m.c_str());
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        tiklama(r, id, y);
        const bool uzerinde = y.uzerinde;
        const ImU32 rk32 = ImGui::GetColorU32(duz4(rk));
        ImDrawList* dl = ImGui::GetWindowDrawList();
        dl->AddText(r.Min, rk32, m.c_str());
        if (uzerinde) {
            dl->AddLine(ImVec2(r.Min.x, r.Max.y - 1), ImVec2(r.Max.x, r.Max.y - 1), rk32);
            ic.el = true;
        }
    }
    ic.kaydet("baglanti", m, r, id, false, ImGui::GetFontSize(), rk);
    return y;
}

Yanit Ui::alan_ayir(Vek2 boy, bool tiklanabilir, std::string_view tur, std::string_view metin,
                    std::string_view kimlik) {
    auto& ic = b_->ic();
    const ImRect r = ic.yer_ayir(duzen_, iv(boy));
    const std::string ks = kimlik.empty() ? std::string(metin) : std::string(kimlik);
    const ImGuiID id = tiklanabilir ? ImGui::GetID(("##" + std::string(tur) + ks).c_str()) : 0;
    ImGui::ItemSize(r);
    Yanit y;
    y.alan = dd(r);
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        if (id) {
            tiklama(r, id, y);
        } else {
            y.uzerinde = ImGui::IsItemHovered();
        }
    }
    ic.kaydet(tur, metin, r, id);
    return y;
}

Yanit Ui::konumlu_alan(Dikdortgen d, std::string_view tur, std::string_view metin, std::string_view kimlik) {
    auto& ic = b_->ic();
    const ImRect r(ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()));
    const ImGuiID id = ImGui::GetID(("##" + std::string(tur) + std::string(kimlik)).c_str());
    Yanit y;
    y.alan = d;
    y.kimlik = id;
    if (ImGui::ItemAdd(r, id)) {
        y.tutuluyor = tiklama(r, id, y);
        // The press itself moves nothing: the pointer may have jumped there since the last frame.
        if (y.tutuluyor && !GImGui->ActiveIdIsJustActivated)
            y.hareket = {ImGui::GetIO().MouseDelta.x, ImGui::GetIO().MouseDelta.y};
    }
    ic.kaydet(tur, metin, r, id);
    return y;
}

void Ui::gizli_alani_sil(std::string& tampon) {
    if (!tampon.empty()) explicit_bzero(tampon.data(), tampon.size());
    tampon.clear();
    ImGuiContext& g = *GImGui;
    ImGuiInputTextState& s = g.InputTextState;
    const auto sil = [](auto& v) {
        if (v.Size > 0) explicit_bzero(v.Data, size_t(v.Size) * sizeof(v.Data[0]));
    };
    sil(s.TextW);
    sil(s.TextA);
    sil(s.InitialTextA);
    explicit_bzero(&s.Stb.undostate, sizeof(s.Stb.undostate));
    s.CurLenW = s.CurLenA = 0;
    if (s.ID != 0 && g.ActiveId == s.ID) ImGui::ClearActiveID();
    s.ID = 0;
}

void Ui::sonraki_tanik(std::string_view tur, std::optional<bool> secili) {
    b_->ic().sonraki_tur = std::string(tur);
    b_->ic().sonraki_secili = secili;
}
void Ui::sonraki_gizli() { b_->ic().sonraki_gizli = true; }

void Ui::ipucu(std::string_view metin) {
    if (!ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    const std::string m(metin);
    ImGui::BeginTooltip();
    ImGui::TextUnformatted(m.c_str());
    ImGui::EndTooltip();
    // Shown hover texts are witnessed too, so a check can read what the pointer revealed.
    TanikOgesi o;
    o.tur = "ipucu";
    o.metin = m;
    o.dikdortgen = dd(ImRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax()));
    o.panel = b_->ic().panel;
    b_->ic().tanik.ogeler.push_back(std::move(o));
}

bool Ui::tus_basildi(Tus t) const { return ImGui::IsKeyPressed(tus_kodu(t), false); }

void Ui::el_imleci() {
    if (ImGui::IsItemHovered()) b_->ic().el = true;
}

std::string Baglam::pano_metni() {
    etkinlestir();
    const char* t = ImGui::GetClipboardText();
    return t ? t : "";
}

void Ui::panoya_kopyala(std::string_view metin) { ImGui::SetClipboardText(std::string(metin).c_str()); }

Boyayici Ui::boyayici() { return Boyayici(b_); }

// ---- painter -------------------------------------------------------------------------------

void Boyayici::dikdortgen_doldur(Dikdortgen d, Renk r, float kose) {
    ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()), duz(r), kose);
}
void Boyayici::dikdortgen_ciz(Dikdortgen d, Renk r, float kose, float k) {
    ImGui::GetWindowDrawList()->AddRect(ImVec2(d.x + k / 2, d.y + k / 2), ImVec2(d.sag() - k / 2, d.alt() - k / 2),
                                        duz(r), kose, 0, k);
}
void Boyayici::daire_doldur(Vek2 m, float yaricap, Renk r) {
    ImGui::GetWindowDrawList()->AddCircleFilled(iv(m), yaricap, duz(r), 0);
}
void Boyayici::cizgi(Vek2 a, Vek2 b, Renk r, float k) {
    ImGui::GetWindowDrawList()->AddLine(iv(a), iv(b), duz(r), k);
}
void Boyayici::metin(Vek2 p, const Etiket& e, float sarma) {
    auto& ic = b_->ic();
    const YaziBicimi& g = ic.stil.bicim(YaziStili::Govde);
    ic.yazi_it(e.aile.value_or(e.boy ? std::string(kOrantili) : g.aile), e.boy.value_or(g.boy));
    const Renk rk = e.renk.value_or(ic.stil.yazi_rengi.value_or(renk(0xEDEEF0)));
    ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), ImGui::GetFontSize(), iv(p), duz(rk), e.metin.c_str(),
                                        e.metin.c_str() + e.metin.size(), sarma);
    ImGui::PopFont();
}
void Boyayici::gorsel(uint64_t doku, Dikdortgen d, Vek2 uv0, Vek2 uv1, Renk ton) {
    ImGui::GetWindowDrawList()->AddImage(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(doku)),
                                         ImVec2(d.x, d.y), ImVec2(d.sag(), d.alt()), iv(uv0), iv(uv1), duz(ton));
    b_->ic().gorsel_boyu_kaydet(doku, ImVec2(d.w, d.h), iv(uv0), iv(uv1));
}
void Boyayici::kendi_cizimi(KendiCizimi c) {
    auto& liste = b_->ic().kendi_cizimleri;
    const auto sira = uint32_t(liste.size());
    liste.push_back({std::move(c), sira});
    ImDrawList* r = ImGui::GetWindowDrawList();
    r->AddCallback(kendi_cizimini_calistir, &liste.back());
    r->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

// ---- witness -------------------------------------------------------------------------------

std::string Tanik::json(uint8_t dil, bool hemen) const {
    using nlohmann::json;
    auto dik = [](const Dikdortgen& d) { return json::array({d.x, d.y, d.w, d.h}); };
    json j;
    j["kare"] = kare;
    j["tiklama"] = tiklama;
    j["ppp"] = ppp;
    j["pencere"] = json::array({pencere.x, pencere.y});
    j["dil"] = dil == 1 ? "en" : "tr";
    j["hemen"] = hemen;
    j["paneller"] = json::array();
    for (auto& p : paneller) j["paneller"].push_back({{"ad", p.ad}, {"kimlik", hex8(p.kimlik)}, {"dikdortgen", dik(p.dikdortgen)}});
    j["ogeler"] = json::array();
    for (auto& o : ogeler) {
        json e = {{"tur", o.tur},          {"metin", o.metin},     {"yol", o.yol},
                  {"kimlik", hex8(o.kimlik)}, {"dikdortgen", dik(o.dikdortgen)}, {"etkin", o.etkin},
                  {"secili", o.secili},    {"gorunur", o.gorunur}, {"panel", o.panel}};
        if (o.uzunluk) e["uzunluk"] = *o.uzunluk;
        if (o.yazi_boyu) e["yazi_boyu"] = *o.yazi_boyu;
        if (o.yazi_rengi) {
            const Renk r = *o.yazi_rengi;
            char t[10];
            if (r.a == 255)
                std::snprintf(t, sizeof t, "#%02X%02X%02X", r.r, r.g, r.b);
            else
                std::snprintf(t, sizeof t, "#%02X%02X%02X%02X", r.r, r.g, r.b, r.a);
            e["yazi_rengi"] = t;
        }
        j["ogeler"].push_back(std::move(e));
    }
    return j.dump(1, ' ', false, json::error_handler_t::replace);
}

void tanik_dosyasini_yaz(const Tanik& t, uint8_t dil, bool hemen) {
    static const char* const yol = std::getenv("VAVUDEVI_ARAYUZ_TANIGI");
    if (!yol || !*yol) return;
    // Read by a watcher while the program runs, never after a crash of the machine: no fsyncs.
    (void)dosya::atomik_yaz(yol, t.json(dil, hemen), dosya::Kalicilik::YalnizOkuyucuya);
}

// ---- display scale -------------------------------------------------------------------------

float ekran_olcegi_oku() {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return 1;
    float olcek = 1;
    if (const char* kaynaklar = XResourceManagerString(x)) {
        std::string_view s(kaynaklar);
        for (size_t bas = 0; bas < s.size();) {
            size_t son = s.find('\n', bas);
            if (son == std::string_view::npos) son = s.size();
            std::string_view satir = s.substr(bas, son - bas);
            if (satir.starts_with("Xft.dpi:")) {
                const double dpi = std::atof(std::string(satir.substr(8)).c_str());
                if (dpi > 0) olcek = float(dpi / 96.0);
            }
            bas = son + 1;
        }
    }
    XCloseDisplay(x);
    return olcek;
}

}  // namespace arayuz
