// The interface layer: everything the screens draw goes through here, over Dear ImGui 1.86 with its
// SDL2 and OpenGL 3 back ends. No screen includes imgui.h, so every element a screen adds passes
// through this layer and the witness (`Tanik`) sees it.
//
// Contract:
// - Sizes are points. A context's pixels per point (ppp) = zoom × display scale; the back end's
//   display size and mouse are divided by it, the framebuffer scale is ppp, and fonts are baked at
//   size × ppp pixels and drawn at size points, so the style itself stays in points.
// - Colours are given premultiplied, as the look is written down; the layer converts them for
//   Dear ImGui, which blends straight alpha.
// - A font family is one merged font per (family, size): its fonts in order, the first that has a
//   glyph wins. Pairs are baked between frames; a pair first asked for during a frame draws with
//   the nearest baked size for that frame.
// - Containers take closures and always close what they open, also when the closure throws
//   (Debian's libimgui keeps its asserts).
// - One `Baglam` is current at a time on the calling thread (Dear ImGui keeps one global context).
//   Main thread only; the on-air painter never uses this layer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Window;
typedef union SDL_Event SDL_Event;
struct ImDrawList;

namespace arayuz {

// ---- values ---------------------------------------------------------------------------------

// Four bytes red, green, blue, alpha, premultiplied by alpha.
struct Renk {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Renk&, const Renk&) = default;
};

// An opaque colour from 0xRRGGBB.
constexpr Renk renk(uint32_t rgb) {
    return {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255};
}
// A tint: all four channels multiplied by `carpan`, rounded and clamped to 0..255.
Renk carp(Renk r, float carpan);
inline constexpr Renk kSaydam{0, 0, 0, 0};
inline constexpr Renk kBeyaz{255, 255, 255, 255};

struct Vek2 {
    float x = 0, y = 0;
    friend bool operator==(const Vek2&, const Vek2&) = default;
};

struct Dikdortgen {
    float x = 0, y = 0, w = 0, h = 0;
    float sag() const { return x + w; }
    float alt() const { return y + h; }
    Vek2 orta() const { return {x + w / 2, y + h / 2}; }
    bool icinde(Vek2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
};

// ---- fonts and style -----------------------------------------------------------------------

// Family names: the two toolkit families; every other name is a named family.
inline constexpr std::string_view kOrantili = "orantili";
inline constexpr std::string_view kEsAralikli = "esaralikli";

// One font's bytes, borrowed (static data) or owned.
struct YaziVerisi {
    std::string ad;
    std::span<const unsigned char> baytlar;
    std::shared_ptr<const std::string> sahip;  // set when the bytes are owned
};

// The fonts and families of a context. The defaults hold the system's fallbacks, DejaVu Sans and
// then Symbola, in every family.
struct YaziTanimlari {
    std::vector<YaziVerisi> veriler;
    std::map<std::string, std::vector<std::string>, std::less<>> aileler;

    static YaziTanimlari varsayilan();
    // Adds the font data under `ad`, replacing a font of that name.
    void ekle(std::string ad, std::span<const unsigned char> baytlar);
    const YaziVerisi* bul(std::string_view ad) const;
};

enum class YaziStili : uint8_t { Baslik, Govde, Dugme, Kucuk, EsAralikli };

struct YaziBicimi {
    float boy = 13.5f;
    std::string aile = std::string(kOrantili);
};

// The look of one state of the elements: outline, text and icon stroke, fill, corner radius.
struct GorselDurum {
    float cizgi_kalinligi = 0;
    Renk cizgi = kSaydam;
    float yazi_kalinligi = 1;
    Renk yazi = renk(0xEDEEF0);
    Renk dolgu = kSaydam;
    float kose = 4;
};

struct Stil {
    std::map<YaziStili, YaziBicimi> yazi_stilleri;
    bool koyu = true;
    std::optional<Renk> yazi_rengi;  // colour of all text that brings none of its own
    bool kaydirici_yuvarlak = false;  // slider handle a circle
    bool kaydirici_dolu = false;      // rail left of the handle filled
    float pencere_cizgi = 1;
    Renk pencere_cizgi_rengi = renk(0x363A3F);
    Renk secim_dolgu = renk(0x0090FF);
    float secim_cizgi = 1;
    Renk secim_cizgi_rengi = renk(0x0090FF);
    Renk soluk_zemin = renk(0x212225);
    Renk uc_zemin = renk(0x0A0A0B);
    Renk uyari_yazi = renk(0xFFC53D);
    Renk hata_yazi = renk(0xEC5D5E);
    Renk pencere_dolgu = renk(0x18191B);
    Renk panel_dolgu = renk(0x18191B);
    float pencere_kose = 8;
    float menu_kose = 6;
    GorselDurum etkilesimsiz, duragan, uzerinde, basili, acik;
    Vek2 oge_araligi{8, 8};
    Vek2 dugme_ic_boslugu{12, 6};
    float etkilesim_yuksekligi = 30;
    float pencere_kenar = 12;
    float menu_kenar = 8;
    float kaydirici_genisligi = 96;
    float kaydirici_ray = 4;
    float kaydirma_cubugu = 8;
    bool kaydirma_cubugu_yer_kaplar = true;  // solid bars take room beside the content

    const YaziBicimi& bicim(YaziStili s) const;
};

// ---- witness -------------------------------------------------------------------------------

// One element as the witness saw it this frame.
struct TanikOgesi {
    std::string tur;    // "dugme", "etiket", "anahtar", ...
    std::string metin;  // "•••" when secret
    std::optional<size_t> uzunluk;  // length of a secret text
    std::string yol;    // scope ids joined by "/"
    uint32_t kimlik = 0;  // the toolkit's id
    Dikdortgen dikdortgen;
    bool etkin = true, secili = false, gorunur = true;
    std::string panel;
    // The size (points) and colour its text is drawn in, for the elements that draw a text of
    // their own (labels, buttons, choices, checkboxes, links, text fields).
    std::optional<float> yazi_boyu;
    std::optional<Renk> yazi_rengi;
};

struct TanikPaneli {
    std::string ad;
    uint32_t kimlik = 0;
    Dikdortgen dikdortgen;
};

struct Tanik {
    uint64_t kare = 0;
    // Left-button releases the interface has taken so far: a driver from outside tells a click
    // that arrived (and may still be acted on) from one that never reached the window.
    uint64_t tiklama = 0;
    float ppp = 1;
    Vek2 pencere;  // points
    std::vector<TanikPaneli> paneller;
    std::vector<TanikOgesi> ogeler;

    // As JSON text: {"kare", "tiklama", "ppp", "pencere", "dil", "hemen", "paneller", "ogeler"};
    // "hemen": the frame asked for the next one at once, so what it shows may still move. An
    // element's text size and colour, when it has them, are "yazi_boyu" and "yazi_rengi"
    // ("#RRGGBB", or "#RRGGBBAA" when not opaque).
    std::string json(uint8_t dil, bool hemen = false) const;
};

// ---- elements ------------------------------------------------------------------------------

// A toolkit response of one element.
struct Yanit {
    bool tiklandi = false;
    bool cift_tiklandi = false;
    bool uzerinde = false;
    bool enter_ile_birakildi = false;  // a text field left with Enter
    bool degisti = false;              // the value changed this frame
    bool acildi = false;               // a drop-down opened this frame
    bool tutuluyor = false;            // pressed on it and not yet released
    Vek2 hareket;                      // while held: the pointer's movement of this frame, points
    Dikdortgen alan;
    uint32_t kimlik = 0;
    // A clicked button with an id of its own: the text it showed on screen when the press began,
    // which its text of this frame may no longer be.
    std::string basildigi_metin;
};

// A label's text and how it is set.
struct Etiket {
    std::string metin;
    std::optional<float> boy;         // points; none = body style
    std::optional<std::string> aile;  // none = the size's style family, else proportional
    std::optional<Renk> renk;         // none = the style's text colour
    enum class Kaydirma : uint8_t { Duzen, Acik, Kapali, Uc } kaydirma = Kaydirma::Duzen;  // Uc: one line, cut with "…"
    bool tiklanabilir = false;
};

// A button's content: a list of text pieces, optionally with a spring between them.
struct Dugme {
    std::vector<Etiket> parcalar;  // text pieces; an empty `metin` with `yay` true takes spare width
    std::vector<bool> yaylar;      // per piece: a spring after it
    std::optional<Renk> dolgu;
    std::optional<Renk> cizgi_rengi;
    float cizgi = 0;
    Vek2 en_az_boy;
    bool kesin_boy = false;  // `en_az_boy` is the exact size, whatever the content needs
    std::optional<float> kose;
    bool cerceveli = true;

    static Dugme yazili(std::string metin);
};

// One line of a drop-down's list: a choice that shows `ipucu` while hovered, or (`secilebilir`
// false) a line in `renk` that chooses nothing.
struct AcilirSatiri {
    std::string metin;
    bool secilebilir = true;
    std::optional<Renk> renk;
    std::string ipucu;
};

// A frame around content: margins left/right/top/bottom, fill, outline, corner radius.
struct Cerceve {
    float sol = 0, sag = 0, ust = 0, alt = 0;
    Renk dolgu = kSaydam;
    float cizgi = 0;
    Renk cizgi_rengi = kSaydam;
    float kose = 0;
    bool tiklanabilir = false;
    std::string tur;  // the witness kind of a clickable frame
    std::string metin;
};

// How a slider shows: its rail's width in points (none: the style's slider width), and whether its
// value stands beside the rail, followed by `sonek`.
struct KaydiriciBicimi {
    std::optional<float> genislik;
    bool deger_yazili = true;
    std::string_view sonek;
};

enum class Yon : uint8_t { SoldanSaga, SagdanSola, Yukaridan };

struct Satir {
    Yon yon = Yon::SoldanSaga;  // SagdanSola lays out from the right end with last frame's widths
    bool kaydir = false;        // wraps onto further lines
    bool icerik_yuksekligi = false;  // as high as its tallest child (last frame's), top-aligned
    bool ortala = true;         // children centred on the cross axis (else top)
    std::optional<float> yukseklik;  // none: the whole free height when `tum_alan`, else the interaction height
    bool tum_alan = false;
    std::optional<float> genislik;   // none: free width
};

// What a panel is: a side of the window or its centre, with a frame.
struct Panel {
    enum class Yer : uint8_t { Ust, Alt, Sol, Sag, Orta } yer = Yer::Orta;
    std::string kimlik;
    Cerceve cerceve;
    std::optional<float> boy;  // exact height (top/bottom) or width (sides); none: automatic
    // A line along the edge that faces the rest of the window (a right panel's left edge, a top
    // panel's bottom edge), in the style's outline of non-interactive elements.
    bool ayirici = false;
};

class Baglam;
class Boyayici;

// A key as the layer names it (the harness and the window both use these).
enum class Tus : uint16_t {
    Enter, Tab, Escape, Backspace, Delete, Space, Sol, Sag, Yukari, Asagi, Home, End, A, C, V, X, Z, F1
};


// A place to add elements: a layout scope of the current frame. Cheap to copy; valid during the
// closure it was handed to.
class Ui {
public:
    Vek2 bos_alan() const;
    float bos_genislik() const { return bos_alan().x; }
    float bos_yukseklik() const { return bos_alan().y; }
    // The layout prefers right to left: it runs so, or it is vertical and aligns to the right.
    bool sagdan_sola() const;
    Yon yon() const;

    Vek2 oge_araligi() const;
    void oge_araligi_x(float x);
    void oge_araligi_y(float y);
    void en_fazla_genislik(float w);
    void en_az_genislik(float w);
    void saga_hizala();  // a vertical scope aligns its children to the right end
    void bosluk(float miktar);  // space along the layout's direction

    // Containers.
    void satir(const Satir& s, const std::function<void(Ui&)>& icerik);
    void dikey(const std::function<void(Ui&)>& icerik, bool saga_hizali = false);
    Yanit cerceve(const Cerceve& c, const std::function<void(Ui&)>& icerik);
    void devre_disi(bool kapali, const std::function<void(Ui&)>& icerik);
    void kimlik(std::string_view ad, const std::function<void(Ui&)>& icerik);
    void kaydirma(std::string_view ad, const std::function<void(Ui&)>& icerik, Vek2 en_az = {64, 64});
    // A scroll area that opens at its top whenever it shows something else: `icerik_anahtari`
    // differs from the last frame's, or the area was not drawn in the last frame.
    void kaydirma(std::string_view ad, uint64_t icerik_anahtari, const std::function<void(Ui&)>& icerik,
                  Vek2 en_az = {64, 64});
    void panel(const Panel& p, const std::function<void(Ui&)>& icerik);
    // A floating area above the panels, sized to its content and taking no input: the point of it
    // at `hiza` (per axis 0 start, 0.5 centre, 1 end) sits at the same point of the window moved by
    // `kaydirma`. Named by `ad`, so each keeps its own place; the witness lists it as a panel.
    void yuzen(std::string_view ad, Vek2 hiza, Vek2 kaydirma, const Cerceve& c,
               const std::function<void(Ui&)>& icerik);

    // Leaves.
    Vek2 metin_boyutu(const Etiket& e, float sarma_genisligi = 0) const;
    Yanit etiket(const Etiket& e);
    Yanit dugme(const Dugme& d, std::string_view kimlik = {});
    // A choice, a checkbox and a text link take their text as a label does: size, family and
    // colour each default to the body style (a link's colour to the link blue).
    Yanit secilebilir(bool secili, const Etiket& metin, Vek2 boy = {});
    Yanit secilebilir(bool secili, std::string_view metin, Vek2 boy = {}) {
        return secilebilir(secili, Etiket{std::string(metin)}, boy);
    }
    Yanit onay_kutusu(bool& deger, const Etiket& metin);
    Yanit onay_kutusu(bool& deger, std::string_view metin) { return onay_kutusu(deger, Etiket{std::string(metin)}); }
    // A single-line text field; with `en_fazla` set, typing or pasting past that many code points
    // is cut back at once. Its text (and hint) in `yazi_boyu` points when given, else the body size.
    Yanit alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu = {}, bool parola = false,
               float genislik = 0, size_t en_fazla = 0, std::optional<float> yazi_boyu = {});
    // A text field of several lines, `boy` large; its hint is drawn over it while it is empty. With
    // `en_fazla_bayt` set, an edit (a paste above all) that would make the text longer is refused
    // whole and `asildi` is set, so the text stays as it was.
    Yanit cok_satirli_alan(std::string_view kimlik, std::string& tampon, std::string_view ipucu, Vek2 boy,
                           size_t en_fazla_bayt = 0, bool* asildi = nullptr);
    // The colour button: a `boy` square in the colour, opaque; a click opens the picker (no alpha,
    // no number inputs). `degisti` in the frames in which a colour was picked.
    Yanit renk_dugmesi(std::string_view kimlik, std::array<uint8_t, 3>& rgb, float boy = 20);
    // A drop-down under a fixed id; closed it shows `kapali_metin` when given, else the selection.
    // `tiklandi` also when the selected entry is clicked again; `acildi` in the frame it opens.
    Yanit acilir(std::string_view kimlik, size_t& secili, std::span<const std::string> secenekler, float genislik = 0,
                 std::optional<std::string_view> kapali_metin = {});
    // The same with lines of their own kind: a choice with its hover text, or a line that only tells.
    Yanit acilir(std::string_view kimlik, size_t& secili, std::span<const AcilirSatiri> satirlar, float genislik = 0,
                 std::optional<std::string_view> kapali_metin = {});
    // A slider on en_az..en_cok in steps of `adim` (0: any value), its value beside the rail; `bicim`
    // sets the rail's width and can leave the value out. The witness's text is the value shown.
    Yanit kaydirici(std::string_view kimlik, float& deger, float en_az, float en_cok, float adim = 0,
                    std::string_view sonek = {});
    Yanit kaydirici(std::string_view kimlik, float& deger, float en_az, float en_cok, float adim,
                    const KaydiriciBicimi& bicim);
    // With `ondalik` set the number shows that decimal sign; a dragged value is kept to the format's
    // precision, as the shown number says.
    Yanit surukle(std::string_view kimlik, float& deger, float hiz, float en_az, float en_cok,
                  std::string_view bicim = "%.1f", std::optional<char> ondalik = {});
    Yanit gorsel(uint64_t doku, Vek2 boy, Vek2 uv0 = {0, 0}, Vek2 uv1 = {1, 1});
    Yanit baglanti(const Etiket& metin);
    Yanit baglanti(std::string_view metin) { return baglanti(Etiket{std::string(metin)}); }
    // A rectangle of `boy` laid out like any element; clickable ones sense clicks and focus.
    Yanit alan_ayir(Vek2 boy, bool tiklanabilir, std::string_view tur, std::string_view metin,
                    std::string_view kimlik = {});

    // A clickable area over `d` (points) that takes no layout space, sensing clicks and drags.
    // Where such areas overlap, the one added first this frame takes the pointer.
    Yanit konumlu_alan(Dikdortgen d, std::string_view tur, std::string_view metin, std::string_view kimlik);

    // Overwrites a secret text field's buffer and every copy the toolkit keeps of it (edit and undo
    // buffers), empties it and takes the focus away, so no copy of the secret stays in memory.
    void gizli_alani_sil(std::string& tampon);

    // The witness kind and state of the next element (kit widgets name themselves this way).
    void sonraki_tanik(std::string_view tur, std::optional<bool> secili = {});
    void sonraki_gizli();  // the next element's text is secret
    void ipucu(std::string_view metin);  // hover text of the last element
    bool tus_basildi(Tus t) const;       // the key went down before this frame (no repeats)
    void el_imleci();                    // pointing hand while the last element is hovered
    // Hands the text to the clipboard (the window system's CLIPBOARD under SDL; the toolkit's own
    // store headless). Only for what the operator asked to copy.
    void panoya_kopyala(std::string_view metin);
    Boyayici boyayici();

    Baglam& baglam() const { return *b_; }

private:
    friend class Baglam;
    friend class Boyayici;
    Ui(Baglam* b, int duzen) : b_(b), duzen_(duzen) {}
    Baglam* b_;
    int duzen_;
};

// Where a draw list of the caller's own is painted: the window's framebuffer in pixels, its
// pixels per point, and the clip rectangle of the spot it was handed over at, in points.
struct CizimHedefi {
    uint32_t genislik = 0, yukseklik = 0;
    float ppp = 1;
    Dikdortgen kirpma;
};

// A draw list built by another renderer (the on-air graphics), painted in the frame's draw
// order by `ciz`, with the window's framebuffer bound. `ciz` may change any GL state (the layer
// sets its own back after it); the list and whatever `ciz` holds live until the next frame
// starts. The list's vertices, indices and commands count in the unchanged-frame comparison.
struct KendiCizimi {
    std::shared_ptr<const ImDrawList> liste;
    std::function<void(const ImDrawList&, const CizimHedefi&)> ciz;
};

// Paints into the current window in points; colours premultiplied.
class Boyayici {
public:
    void dikdortgen_doldur(Dikdortgen d, Renk r, float kose = 0);
    void dikdortgen_ciz(Dikdortgen d, Renk r, float kose = 0, float kalinlik = 1);  // inside the edge
    void daire_doldur(Vek2 merkez, float yaricap, Renk r);
    void cizgi(Vek2 a, Vek2 b, Renk r, float kalinlik = 1);
    void metin(Vek2 sol_ust, const Etiket& e, float sarma_genisligi = 0);
    // `ton` multiplies the picture (premultiplied white × alpha fades it).
    void gorsel(uint64_t doku, Dikdortgen d, Vek2 uv0 = {0, 0}, Vek2 uv1 = {1, 1}, Renk ton = kBeyaz);
    // A draw list of the caller's own at this point of the draw order.
    void kendi_cizimi(KendiCizimi c);

private:
    friend class Ui;
    explicit Boyayici(Baglam* b) : b_(b) {}
    Baglam* b_;
};

// One GUI context with its back ends.
class Baglam {
public:
    // A context; with `atlasi_paylas` it shares that context's fonts (the output window).
    static std::unique_ptr<Baglam> olustur(Baglam* atlasi_paylas = nullptr);
    ~Baglam();
    Baglam(const Baglam&) = delete;
    Baglam& operator=(const Baglam&) = delete;

    void etkinlestir();  // makes it the toolkit's current context
    std::string pano_metni();  // what the clipboard holds now (makes this context current)

    // Fonts and style.
    void yazi_tanimlarini_kur(YaziTanimlari t);
    const YaziTanimlari& yazi_tanimlari() const;
    void tema_tercihi_koyu();  // the system's light or dark setting is ignored
    void stil_kur(const Stil& s);  // installed as the style of both the dark and the light theme
    const Stil& stil() const;
    // Code points baked into every family beyond Latin-1, Latin Extended-A/B, Greek and Cyrillic.
    void kod_noktalari_ekle(std::span<const char32_t> noktalar);
    // Characters of `metin` that no font of `aile` has (the glyph check).
    std::u32string eksik_karakterler(std::u32string_view metin, std::string_view aile = kOrantili, float boy = 14);
    // The merged font's source for `c` in `aile`: the font name whose glyph is drawn, or empty.
    std::string karakterin_yazisi(char32_t c, std::string_view aile);
    struct AtlasBilgisi {
        int genislik = 0, yukseklik = 0, cift_sayisi = 0;
        double kurma_ms = 0;
    };
    AtlasBilgisi atlas_bilgisi() const;
    // Bakes (family, size) pairs at the current ppp now (between frames).
    void yazilari_hazirla(std::span<const std::pair<std::string, float>> ciftler);

    // Points.
    void zoom_ayarla(float zoom);
    float zoom() const;
    void ekran_olcegi_ayarla(float olcek);  // display scale, Xft.dpi / 96
    float ppp() const;

    // Back ends. `gl_kur` needs a current GL 3.3 context.
    bool gl_kur();
    bool sdl_kur(SDL_Window* pencere, void* gl_baglami);
    // An SDL event for the context, through the key latch; true when the interface wants it.
    bool sdl_olayi(const SDL_Event& olay);

    // Scripted input (the harness), in points.
    void fare_konumu(Vek2 p);
    void fare_dugmesi(int dugme, bool basili);
    void tekerlek(float dy);
    void tus(Tus t, bool basili);
    void karakter(char32_t c);

    // A frame. With SDL: sizes and mouse from the window; otherwise `pencere_px` and `dt`.
    void kare_baslat(std::optional<Vek2> pencere_px = {}, double dt = 1.0 / 60.0);
    Ui kok();  // the whole window, for panels
    void kare_bitir();  // lays out and ends the frame (no drawing)
    void gl_ciz();      // draws the last frame into the bound framebuffer
    // Where the last laid-out frame's pixels differ from the last painted frame's, as a few
    // rectangles in framebuffer pixels from the top-left: every triangle added, removed or
    // changed, and every one that samples a texture of `degisen_dokular` (contents written since
    // that paint). Empty when nothing differs; none when it must all be painted again (nothing
    // painted yet, another size, scale or font atlas, a draw list of the caller's own, or
    // changes over most of the window).
    std::optional<std::vector<Dikdortgen>> degisen_alanlar(std::span<const uint64_t> degisen_dokular);
    // Draws the last frame into the bound framebuffer only inside `alanlar` (framebuffer pixels
    // from the top-left), each cleared to `zemin` (straight RGBA) first; the rest of the
    // framebuffer must hold the last painted frame.
    void gl_ciz(std::span<const Dikdortgen> alanlar, std::array<float, 4> zemin);
    // Whether the last laid-out frame has the same draw lists, textures named and font atlas as
    // the last one drawn; texture contents are the caller's to compare.
    bool boyanan_kareyle_ayni();
    // Whether the last laid-out frame found every group and panel at the size it was placed by (the
    // frame before's, or a first guess for one new to it), and every scroll area's content at the
    // size its range and bar were set by. Otherwise what follows such a part stood where its old
    // size put it, and only a next frame lays it out where it belongs.
    bool yerlesim_oturdu() const;
    bool imlec_el() const;  // the pointer should show the pointing hand

    // What the last frame left for the repaint decision: an element held, a text field with
    // focus, and the caret's blink clock in seconds.
    struct OdakDurumu {
        bool oge_tutuluyor = false;
        bool metin_girisi = false;
        double imlec_saati = 0;
    };
    OdakDurumu odak_durumu() const;

    const Tanik& tanik() const;
    uint64_t kare_sayisi() const;
    // The largest size in pixels each texture was drawn at in the last laid-out frame, as a whole
    // texture: a part drawn through a narrower uv range counts at the size the whole would need.
    // Only what a pass added counts; the map empties when the next frame starts.
    const std::map<uint64_t, Vek2>& gorsel_boylari() const;

    // Per-context temporary memory (the texture cache of images): any value under a key, kept as
    // long as the context.
    std::shared_ptr<void> bellek_oku(uint32_t anahtar) const;
    void bellek_yaz(uint32_t anahtar, std::shared_ptr<void> deger);
    uint32_t kimlik_uret(std::string_view ad) const;

    struct Ic;
    Ic& ic() { return *ic_; }

private:
    Baglam();
    std::unique_ptr<Ic> ic_;
};

// The display scale from the X resources (Xft.dpi / 96), else 1.
float ekran_olcegi_oku();

// With VAVUDEVI_ARAYUZ_TANIGI=<file> set, replaces that file atomically with the witness of the
// frame just painted (the main window calls it after each painted frame); unset, nothing.
// `hemen`: another frame follows at once.
void tanik_dosyasini_yaz(const Tanik& t, uint8_t dil, bool hemen);

}  // namespace arayuz
