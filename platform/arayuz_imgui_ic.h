// What the files of the interface layer over Dear ImGui share, and nothing outside them includes:
// the context's state (`Baglam::Ic`: layout scopes, the witness, the input queue, the paint
// traces), the shared font atlas, and the colour and geometry conversions to the toolkit's types.
// The layer's jobs are one file each: colours and fonts (arayuz_imgui_yazi.cpp), the context and
// its input queue (arayuz_imgui_baglam.cpp), the paint comparison (arayuz_imgui_boyama.cpp) and
// the elements (arayuz_imgui.cpp).
#pragma once

#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gl.h"

struct SDL_Window;

namespace arayuz {

// ---- conversions ---------------------------------------------------------------------------

// Premultiplied to the straight alpha Dear ImGui blends with (within one level of rounding).
inline ImU32 duz(Renk r) {
    if (r.a == 0) return 0;
    auto k = [a = r.a](uint8_t v) { return unsigned(std::min(255L, std::lround(float(v) * 255.0f / float(a)))); };
    return IM_COL32(k(r.r), k(r.g), k(r.b), r.a);
}
inline ImVec4 duz4(Renk r) { return ImGui::ColorConvertU32ToFloat4(duz(r)); }

inline ImVec2 iv(Vek2 v) { return {v.x, v.y}; }
inline Dikdortgen dd(const ImRect& r) { return {r.Min.x, r.Min.y, r.GetWidth(), r.GetHeight()}; }

// The toolkit's key index (an SDL scancode) of a key as the layer names it.
int tus_kodu(Tus t);

// Runs an own draw list's paint with the framebuffer the back end is drawing into (the draw
// command's callback; the paint comparison knows such commands by it).
void kendi_cizimini_calistir(const ImDrawList*, const ImDrawCmd* komut);

// ---- fonts ---------------------------------------------------------------------------------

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

    ~YaziAtlasi();

    void araliklari_kur();
    // Rebuilds every pair in use plus the ones asked for; GL upload when a GL context is there.
    void kur();
    void yukle();
    static int ceyrek(float px) { return std::max(4, int(std::lround(px * 4.0f))); }
    // The font of (family, size × ppp), or the nearest baked one while the pair waits.
    ImFont* al(std::string_view aile, float boy, float ppp);
};

// ---- the context ---------------------------------------------------------------------------

// One layout scope of the frame being built.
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
    // Whether this frame measured a group or panel at another size than it was laid out with (the
    // last frame's, or a first guess): what comes after it then stands where the old size put it.
    bool boyut_degisti = false;
    void boyut_koy(ImGuiID id, ImVec2 boy) {
        const auto [it, yeni] = boyutlar.try_emplace(id, boy);
        if (!yeni && it->second.x == boy.x && it->second.y == boy.y) return;
        it->second = boy;
        boyut_degisti = true;
    }
    // Buttons with an id of their own keep it when their text changes: the text each showed in the
    // last frame, and the text a press still held began on.
    std::unordered_map<ImGuiID, std::string> dugme_metni, basis_metni;
    // Scroll areas given a content key: the key each showed and the frame it was last drawn in.
    struct KaydirmaIcerigi {
        uint64_t anahtar = 0;
        int kare = 0;
    };
    std::unordered_map<ImGuiID, KaydirmaIcerigi> kaydirma_icerikleri;
    // What took each button's last press: the element's id (0: nothing), where it was drawn then
    // (points; none when the witness does not list it) and, for a button with an id of its own, the
    // text it showed then. The next press of a double click on that place goes to it alone.
    struct SonBasis {
        ImGuiID kimlik = 0;
        std::optional<ImRect> alan;
        std::optional<std::string> metin;
    };
    SonBasis son_basis[3];
    // This frame's press when it repeats a press (a double click's second) on the place of what
    // took the press before: that element. Only it may take this one.
    std::optional<SonBasis> ikinci_basis;
    // Per button: this frame's press is such a repeat.
    bool basis_korunuyor[3] = {false, false, false};
    // The id no element has: named hovered, it leaves a press to nothing.
    static ImGuiID kimsesiz() { return ImHashStr("##ikinci-basisin-sahibi-yok"); }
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
    ImRect yer_ayir(int i, ImVec2 boy);

    // The last placement of scope `i` turned out `gercek` big (a group measured after drawing).
    void son_boyut(int i, ImVec2 gercek);

    // The free room of scope `i`: what is left along its direction after the next spacing.
    Vek2 bos(int i);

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
                std::optional<float> yazi_boyu = {}, std::optional<Renk> yazi_rengi = {});

    void tus_olayi(int tus, std::function<void()> uygula) {
        girdi_kuyrugu.push_back({Girdi::Tur::Tus, {}, tus, std::move(uygula)});
    }
    void metin_olayi(std::function<void()> uygula) {
        girdi_kuyrugu.push_back({Girdi::Tur::Metin, {}, 0, std::move(uygula)});
    }
};

}  // namespace arayuz
