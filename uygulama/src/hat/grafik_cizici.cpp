#include "uygulama/src/hat/grafik_cizici.h"

#include <imgui_freetype.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/hat/gpu_hatlari.h"
#include "uygulama/src/hat/grafik_izi.h"

namespace hat {

namespace {

constexpr const char* grafik_vs = R"(#version 330 core
layout(location = 0) in vec2 konum;
layout(location = 1) in vec2 uv_giris;
layout(location = 2) in vec4 renk_giris;
uniform mat4 izdusum;
// The atlas grows taller as characters are added, and its glyphs keep the V they were given (their
// row over the first bake's height): its draws scale V to the texture's height now, 1 elsewhere.
uniform float v_olcegi;
out vec2 uv;
out vec4 renk;
void main() {
    uv = vec2(uv_giris.x, uv_giris.y * v_olcegi);
    // Vertex colours and textures are both premultiplied: the painter multiplies its colours.
    // Smoothed edges fade to a copy of the colour with only its alpha cleared; premultiplied, that
    // would add the colour's light beyond the edge, so a clear vertex is clear in every channel.
    renk = renk_giris.a > 0.0 ? renk_giris : vec4(0.0);
    gl_Position = izdusum * vec4(konum, 0.0, 1.0);
}
)";

constexpr const char* grafik_fs = R"(#version 330 core
in vec2 uv;
in vec4 renk;
uniform sampler2D doku;
out vec4 cikti;
void main() { cikti = renk * texture(doku, uv); }
)";

// Filled shapes sample only the atlas's white pixel, where the texture is exactly 1: on a software
// GPU the bilinear fetch was most of their cost, for the same pixels.
constexpr const char* dolgu_fs = R"(#version 330 core
in vec4 renk;
out vec4 cikti;
void main() { cikti = renk; }
)";

// How one triangle of a list is drawn. Textured: text, the atlas's line texture and pictures.
// A fill (all three corners on the white pixel) needs no texture; an opaque one (every corner's
// alpha 255) needs no blending either, since over any pixel it leaves its own colour.
enum class Parca : uint8_t { Dokulu, Dolgu, OpakDolgu };

Parca parca(const ImDrawVert& a, const ImDrawVert& b, const ImDrawVert& c, ImVec2 beyaz) {
    const auto beyazda = [beyaz](const ImDrawVert& v) { return v.uv.x == beyaz.x && v.uv.y == beyaz.y; };
    if (!beyazda(a) || !beyazda(b) || !beyazda(c)) return Parca::Dokulu;
    const auto opak = [](const ImDrawVert& v) { return (v.col & IM_COL32_A_MASK) == IM_COL32_A_MASK; };
    return opak(a) && opak(b) && opak(c) ? Parca::OpakDolgu : Parca::Dolgu;
}

// Glyphs baked into the atlas at first: Basic Latin, Latin-1 and Latin Extended-A (Turkish ğ ı İ ş
// and the rest of Europe's Latin letters), dashes, quotes, bullet, ellipsis, euro and lira signs.
// Every other character is baked when a text asks for it: the scripts the faces cover at every
// size of both families would take several times this atlas's memory.
constexpr ImWchar kYaziAraliklari[] = {0x0020, 0x007E, 0x00A0, 0x017F, 0x2013, 0x2014, 0x2018, 0x201E,
                                       0x2022, 0x2022, 0x2026, 0x2026, 0x20AC, 0x20AC, 0x20BA, 0x20BA, 0};

// Every size of both families fits one texture this wide, under 4096 rows.
constexpr int kAtlasGenisligi = 4096;

// The tallest the atlas may grow with the characters added later (32 MiB of coverage): a letter
// placed on the shelves takes some five rows' worth at all sizes of both families, so the room
// below the first bake holds over a thousand more.
constexpr int kEnCokAtlasSatiri = 8192;

struct KurulanAtlas {
    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<ImFont*> orta, kalin;
    std::optional<YaziKaynaklari> yazilar;  // none on the built-in font
};

// Adds compiled-in font bytes without the copy the atlas makes of bytes it does not own
// (megabytes per family and size, most of a build's time): handed over as owned, taken back at
// once so that the atlas never frees them.
ImFont* yazi_ekle(ImFontAtlas& atlas, std::span<const unsigned char> baytlar, float px, ImFontConfig ayar,
                  const ImWchar* araliklar) {
    ayar.FontDataOwnedByAtlas = true;
    ImFont* f = atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(baytlar.data()), int(baytlar.size()), px, &ayar,
                                           araliklar);
    atlas.ConfigData.back().FontDataOwnedByAtlas = false;
    return f;
}

// One family at every baked size: the face, then each fallback merged behind it. `araliklar` must
// live until the atlas is built.
std::vector<ImFont*> aile_ekle(ImFontAtlas& atlas, std::span<const unsigned char> yuz,
                               const std::vector<arayuz::YaziVerisi>& yedekler,
                               const ImWchar* araliklar = kYaziAraliklari) {
    std::vector<ImFont*> boylar;
    for (float px : kYaziBoylari) {
        ImFontConfig ayar;
        ayar.OversampleH = 1;
        ImFont* f = yazi_ekle(atlas, yuz, px, ayar, araliklar);
        for (const arayuz::YaziVerisi& y : yedekler) {
            if (y.baytlar.empty()) continue;
            ImFontConfig ek;
            ek.OversampleH = 1;
            ek.MergeMode = true;
            yazi_ekle(atlas, y.baytlar, px, ek, araliklar);
        }
        boylar.push_back(f);
    }
    return boylar;
}

// One family at every baked size in an atlas of its own; none when its face is empty or FreeType
// cannot build it.
struct AileAtlasi {
    std::unique_ptr<ImFontAtlas> atlas;
    std::vector<ImFont*> boylar;
};

std::optional<AileAtlasi> aile_atlasi(std::span<const unsigned char> yuz, const std::vector<arayuz::YaziVerisi>& yedekler) {
    if (yuz.empty()) return std::nullopt;
    AileAtlasi a;
    a.atlas = std::make_unique<ImFontAtlas>();
    a.atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    a.atlas->TexDesiredWidth = kAtlasGenisligi;
    a.boylar = aile_ekle(*a.atlas, yuz, yedekler);
    if (!a.atlas->Build()) return std::nullopt;
    return a;
}

// Rows of the atlas's texture that anything was packed into, with the empty row below the lowest:
// every glyph sits one padding texel right of and below its packed rectangle's corner, so the
// lowest glyph's last row is the last packed row.
int dolu_satirlar(const ImFontAtlas& a) {
    int satir = 0;
    for (const ImFont* f : a.Fonts)
        for (const ImFontGlyph& g : f->Glyphs) satir = std::max(satir, int(std::ceil(g.V1 * float(a.TexHeight))));
    for (const ImFontAtlasCustomRect& r : a.CustomRects) satir = std::max(satir, int(r.Y) + int(r.Height));
    return std::min(a.TexHeight, satir + a.TexGlyphPadding);
}

int ikinin_kuvveti(int n) {
    int k = 1;
    while (k < n) k *= 2;
    return k;
}

// Moves the second family's fonts, settings and texture rows into the first family's atlas, its
// rows under the first's: the draw lists sample one texture. Each glyph keeps the empty texels
// around it, and the heights before and after are powers of two, so every moved texture
// coordinate is exact and the glyphs sample as they would have in one bake.
void atlasa_kat(ImFontAtlas& a, ImFontAtlas& b) {
    const int w = a.TexWidth;  // both kAtlasGenisligi
    const int ust = dolu_satirlar(a), alt = dolu_satirlar(b);
    const int h = ikinin_kuvveti(ust + alt);
    auto* piksel = static_cast<unsigned char*>(IM_ALLOC(size_t(w) * size_t(h)));
    std::memcpy(piksel, a.TexPixelsAlpha8, size_t(w) * size_t(ust));
    std::memcpy(piksel + size_t(w) * size_t(ust), b.TexPixelsAlpha8, size_t(w) * size_t(alt));
    std::memset(piksel + size_t(w) * size_t(ust + alt), 0, size_t(w) * size_t(h - ust - alt));

    const float olcek = float(a.TexHeight) / float(h);
    for (ImFont* f : a.Fonts)
        for (ImFontGlyph& g : f->Glyphs) g.V0 *= olcek, g.V1 *= olcek;
    a.TexUvWhitePixel.y *= olcek;
    for (ImVec4& c : a.TexUvLines) c.y *= olcek, c.w *= olcek;
    for (ImFont* f : b.Fonts)
        for (ImFontGlyph& g : f->Glyphs) {
            g.V0 = (g.V0 * float(b.TexHeight) + float(ust)) / float(h);
            g.V1 = (g.V1 * float(b.TexHeight) + float(ust)) / float(h);
        }

    // A font points into its atlas's settings: the settings vector grows, so the pointers are set
    // again from their places.
    std::vector<std::ptrdiff_t> ayar_sirasi;
    for (ImFont* f : a.Fonts) ayar_sirasi.push_back(f->ConfigData - a.ConfigData.Data);
    for (ImFont* f : b.Fonts) ayar_sirasi.push_back(a.ConfigData.Size + (f->ConfigData - b.ConfigData.Data));
    for (const ImFontConfig& c : b.ConfigData) a.ConfigData.push_back(c);
    b.ConfigData.clear();
    for (ImFont* f : b.Fonts) {
        f->ContainerAtlas = &a;
        a.Fonts.push_back(f);
    }
    b.Fonts.clear();
    for (int i = 0; i < a.Fonts.Size; ++i) a.Fonts[i]->ConfigData = a.ConfigData.Data + ayar_sirasi[size_t(i)];

    IM_FREE(a.TexPixelsAlpha8);
    a.TexPixelsAlpha8 = piksel;
    a.TexHeight = h;
    a.TexUvScale = ImVec2(1.0f / float(w), 1.0f / float(h));
    b.ClearTexData();
}

// The renderer's atlas from the two families' bakes, the bold one moved into the medium one's, or
// both families on the built-in font when a face is missing or is not a font FreeType can load.
KurulanAtlas atlas_kur(std::optional<AileAtlasi> orta, std::optional<AileAtlasi> kalin, bool yuz_bos,
                       const YaziKaynaklari& yazilar) {
    KurulanAtlas k;
    if (orta && kalin) {
        atlasa_kat(*orta->atlas, *kalin->atlas);
        k.atlas = std::move(orta->atlas);
        k.orta = std::move(orta->boylar);
        k.kalin = std::move(kalin->boylar);
        k.yazilar = yazilar;
        return k;
    }
    const std::string sorun = yuz_bos ? "yazı tipi verisi boş" : "yazı tipi yüklenemedi";
    static std::atomic<bool> bildirildi{false};
    if (!bildirildi.exchange(true))
        gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama", "yayın grafikleri yerleşik yazı tipiyle çiziliyor: " + sorun);
    k.atlas = std::make_unique<ImFontAtlas>();
    k.atlas->FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    ImFontConfig ayar;
    ayar.SizePixels = 13.0f;
    ImFont* yerlesik = k.atlas->AddFontDefault(&ayar);
    k.orta = k.kalin = {yerlesik};
    if (!k.atlas->Build()) k.orta.clear(), k.kalin.clear();
    return k;
}

// FreeType at seven sizes is most of a start-up's wait for the atlas: the bold family bakes on a
// worker of its own while this thread bakes the medium one.
KurulanAtlas atlas_kur(const YaziKaynaklari& yazilar) {
    std::optional<AileAtlasi> kalin;
    auto kalini_pisir = [&] { kalin = aile_atlasi(yazilar.kalin, yazilar.yedekler); };
    is_parcacigi::IsParcacigi isci;
    try {
        isci = is_parcacigi::baslat("yazi-kalin", kalini_pisir);
    } catch (const std::system_error&) {
        kalini_pisir();
    }
    std::optional<AileAtlasi> orta = aile_atlasi(yazilar.orta, yazilar.yedekler);
    isci.katil();
    return atlas_kur(std::move(orta), std::move(kalin), yazilar.orta.empty() || yazilar.kalin.empty(), yazilar);
}

// The bake started ahead of the first renderer: its two workers and the atlas they leave behind.
struct OnceAtlas {
    std::mutex kilit;
    bool basladi = false;
    is_parcacigi::IsParcacigi isci;        // bakes the medium family, then joins the bold one's
    is_parcacigi::IsParcacigi kalin_isci;  // bakes the bold family; joined by `isci`
    std::optional<AileAtlasi> kalin;       // written by `kalin_isci` before it ends
    bool kalin_bos = false;
    std::optional<KurulanAtlas> atlas;     // written by `isci` before it ends

    // A process that ends before the renderer took the atlas: the medium family's worker joins the
    // bold one's, so it is joined first (the members would go the other way round, and two threads
    // joining one hang).
    ~OnceAtlas() {
        isci.katil();
        kalin_isci.katil();
    }
};

OnceAtlas& once_atlas() {
    static OnceAtlas o;
    return o;
}

// The pre-baked atlas when a bake was started and nobody has taken it yet.
std::optional<KurulanAtlas> once_kurulan_atlas() {
    OnceAtlas& o = once_atlas();
    std::lock_guard k(o.kilit);
    if (!o.basladi) return std::nullopt;
    o.isci.katil();
    return std::exchange(o.atlas, std::nullopt);
}

// The atlas could not take a batch of new characters in: they draw the missing mark. Said once;
// the operator sees the marks on air either way.
void buyumedi(std::string_view neden) {
    static std::atomic<bool> bildirildi{false};
    if (!bildirildi.exchange(true))
        gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                    "yayın grafiklerinin yazı atlası " + std::string(neden) +
                        ": yeni karakterler eksik işaretiyle çiziliyor");
}

}  // namespace

void varsayilan_atlasi_hazirla() {
    OnceAtlas& o = once_atlas();
    std::lock_guard k(o.kilit);
    if (o.basladi) return;
    o.basladi = true;
    // Both workers are started from here, at once: a thread started while the GPU driver is being
    // loaded waits for the loader to finish (25 ms was seen), so the medium family's worker does not
    // start the bold one's. Each reads the fallback faces itself.
    auto kalini_pisir = [&o] {
        const YaziKaynaklari y;
        o.kalin = aile_atlasi(y.kalin, y.yedekler);
        o.kalin_bos = y.kalin.empty();
    };
    bool kalin_ayri = true;
    try {
        o.kalin_isci = is_parcacigi::baslat("yazi-kalin", kalini_pisir);
    } catch (const std::system_error&) {
        kalin_ayri = false;
    }
    try {
        o.isci = is_parcacigi::baslat("yazi-atlasi", [&o, kalin_ayri, kalini_pisir] {
            const YaziKaynaklari y;
            std::optional<AileAtlasi> orta = aile_atlasi(y.orta, y.yedekler);
            if (kalin_ayri) o.kalin_isci.katil();
            else kalini_pisir();
            o.atlas = atlas_kur(std::move(orta), std::exchange(o.kalin, std::nullopt), y.orta.empty() || o.kalin_bos, y);
        });
    } catch (const std::system_error&) {
        // No worker: the renderer bakes its own atlas.
        o.kalin_isci.katil();
        o.kalin.reset();
    }
}

Sonuc<GrafikCizici, std::string> GrafikCizici::kur(gpu::Baglam& b) {
    std::optional<KurulanAtlas> a = once_kurulan_atlas();
    if (!a) a = atlas_kur(YaziKaynaklari{});
    return atlasla_kur(b, std::move(a->atlas), std::move(a->orta), std::move(a->kalin), std::move(a->yazilar));
}

Sonuc<GrafikCizici, std::string> GrafikCizici::kur(gpu::Baglam& b, const YaziKaynaklari& yazilar) {
    KurulanAtlas a = atlas_kur(yazilar);
    return atlasla_kur(b, std::move(a.atlas), std::move(a.orta), std::move(a.kalin), std::move(a.yazilar));
}

Sonuc<GrafikCizici, std::string> GrafikCizici::atlasla_kur(gpu::Baglam& b, std::unique_ptr<ImFontAtlas> atlas,
                                                         std::vector<ImFont*> orta, std::vector<ImFont*> kalin,
                                                         std::optional<YaziKaynaklari> yazilar) {
    auto p = program_kur(b, "program-grafik", {grafik_vs}, {grafik_fs});
    if (!p) return hata(std::move(p).hata());
    auto dolgu = program_kur(b, "program-grafik-dolgu", {grafik_vs}, {dolgu_fs});
    if (!dolgu) return hata(std::move(dolgu).hata());
    GrafikCizici c;
    if (orta.empty()) return hata(std::string("yazı tipi atlası kurulamadı"));
    c.atlas_ = std::move(atlas);
    c.orta_ = std::move(orta);
    c.kalin_ = std::move(kalin);
    c.yazilar_ = std::move(yazilar);
    {
        // Coverage only, as GL_R8; sampled as (a, a, a, a), which is white premultiplied.
        unsigned char* piksel = nullptr;
        int w = 0, h = 0;
        c.atlas_->GetTexDataAsAlpha8(&piksel, &w, &h);
        c.doku_yuksekligi_ = h;
        GLint en_cok = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &en_cok);
        c.en_cok_satir_ = std::max(h, std::min(int(en_cok), kEnCokAtlasSatiri));
        c.raflar_ = GlifRaflari(w, dolu_satirlar(*c.atlas_), c.en_cok_satir_);
        c.atlas_dokusu_ = gpu::dogrusal_doku_olustur(b, "grafik-yazi-atlasi");
        const GLuint d = c.atlas_dokusu_.ad();
        const GLint kirmizi_dort[4] = {GL_RED, GL_RED, GL_RED, GL_RED};
        glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, kirmizi_dort);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, h, 0, GL_RED, GL_UNSIGNED_BYTE, piksel);
        glBindTexture(GL_TEXTURE_2D, 0);
        if (glGetError() != GL_NO_ERROR) return hata(std::string("yazı tipi dokusu yüklenemedi"));
        c.atlas_->SetTexID(reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(d)));
        c.atlas_->ClearTexData();
    }
    c.paylasilan_ = std::make_unique<ImDrawListSharedData>();
    // What Dear ImGui's own frame start sets up from its default style.
    c.paylasilan_->TexUvWhitePixel = c.atlas_->TexUvWhitePixel;
    c.paylasilan_->TexUvLines = c.atlas_->TexUvLines;
    c.paylasilan_->Font = c.orta_.back();
    c.paylasilan_->FontSize = c.orta_.back()->FontSize;
    c.paylasilan_->CurveTessellationTol = 1.25f;
    c.paylasilan_->SetCircleTessellationMaxError(0.30f);
    c.paylasilan_->InitialFlags = ImDrawListFlags_AntiAliasedLines | ImDrawListFlags_AntiAliasedFill |
                                  ImDrawListFlags_AllowVtxOffset;
    if (!(c.atlas_->Flags & ImFontAtlasFlags_NoBakedLines))
        c.paylasilan_->InitialFlags |= ImDrawListFlags_AntiAliasedLinesUseTex;
    c.izdusum_ = glGetUniformLocation(p->ad(), "izdusum");
    c.v_olcegi_ = glGetUniformLocation(p->ad(), "v_olcegi");
    glUseProgram(p->ad());
    glUniform1i(glGetUniformLocation(p->ad(), "doku"), 0);
    glUniform1f(c.v_olcegi_, 1.0f);
    glUseProgram(0);
    c.program_ = std::move(*p);
    c.dolgu_izdusum_ = glGetUniformLocation(dolgu->ad(), "izdusum");
    c.dolgu_programi_ = std::move(*dolgu);
    c.ornekleyici_ = ornekleyici_kur(b, "grafik-ornekleyici");
    GLuint d = 0, t[2] = {};
    glGenVertexArrays(1, &d);
    glGenBuffers(2, t);
    c.dizi_ = b.sar(gpu::Nesne::Tur::DiziNesnesi, d);
    c.kose_tamponu_ = b.sar(gpu::Nesne::Tur::Tampon, t[0]);
    c.indis_tamponu_ = b.sar(gpu::Nesne::Tur::Tampon, t[1]);
    b.etiketle(GL_BUFFER, t[0], "grafik-koseler");
    b.etiketle(GL_BUFFER, t[1], "grafik-indisler");
    glBindVertexArray(d);
    glBindBuffer(GL_ARRAY_BUFFER, t[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, t[1]);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                          reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return c;
}

bool GrafikCizici::eksik_harfleri_ekle() {
    if (eksikler_.empty()) return false;
    std::vector<ImWchar> yeniler;
    for (char32_t c : eksikler_)
        if (!bulunmayan_.count(c) && !orta_.back()->FindGlyphNoFallback(ImWchar(c))) yeniler.push_back(ImWchar(c));
    eksikler_.clear();
    if (yeniler.empty()) return false;
    const auto bulunmadi = [&] { bulunmayan_.insert(yeniler.begin(), yeniler.end()); };
    if (!yazilar_) {  // the built-in font has nothing behind it
        bulunmadi();
        return false;
    }

    // Only the new characters, at every size of both families, in the same order as the first bake,
    // led by the space: the face of a size is what sets that size up (its metrics, its atlas), and
    // it only does when it holds a glyph of the batch. A batch only a fallback holds (a ball, an
    // Armenian name) would otherwise hand the fallback's glyphs to a size never set up.
    std::vector<ImWchar> araliklar = {' ', ' '};
    for (ImWchar c : yeniler) araliklar.insert(araliklar.end(), {c, c});
    araliklar.push_back(0);
    ImFontAtlas ek;
    ek.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    ek.TexDesiredWidth = kAtlasGenisligi;
    ek.Flags |= ImFontAtlasFlags_NoMouseCursors | ImFontAtlasFlags_NoBakedLines;
    const std::vector<ImFont*> orta = aile_ekle(ek, yazilar_->orta, yazilar_->yedekler, araliklar.data());
    const std::vector<ImFont*> kalin = aile_ekle(ek, yazilar_->kalin, yazilar_->yedekler, araliklar.data());
    if (!ek.Build()) {
        buyumedi("büyütülemedi");
        bulunmadi();
        return false;
    }
    std::set<ImWchar> eklenecek;
    for (ImWchar c : yeniler) {
        if (orta.back()->FindGlyphNoFallback(c)) eklenecek.insert(c);
        else bulunmayan_.insert(c);
    }
    if (eklenecek.empty()) return false;
    unsigned char* piksel = nullptr;
    int w = 0, h = 0;
    ek.GetTexDataAsAlpha8(&piksel, &w, &h);

    // Each new glyph is placed on its own in the room left, the tallest first; the batch goes in
    // whole or not at all.
    struct Tasinan {
        ImFont* hedef;
        const ImFontGlyph* g;
        int x, y, gw, gh;  // its texels in the bake
        GlifRaflari::Yer yer{};
    };
    std::vector<Tasinan> tasinanlar;
    for (size_t i = 0; i < orta.size(); ++i)
        for (auto [kaynak, hedef] : {std::pair{orta[i], orta_[i]}, std::pair{kalin[i], kalin_[i]}})
            for (const ImFontGlyph& g : kaynak->Glyphs) {
                if (!eklenecek.count(ImWchar(g.Codepoint)) || hedef->FindGlyphNoFallback(ImWchar(g.Codepoint))) continue;
                const int x = int(std::lround(g.U0 * float(w))), y = int(std::lround(g.V0 * float(h)));
                const int gw = g.Visible ? int(std::lround(g.U1 * float(w))) - x : 0;
                const int gh = g.Visible ? int(std::lround(g.V1 * float(h))) - y : 0;
                tasinanlar.push_back({hedef, &g, x, y, std::max(gw, 0), std::max(gh, 0)});
            }
    std::vector<Tasinan*> sira;
    for (Tasinan& t : tasinanlar)
        if (t.gw > 0 && t.gh > 0) sira.push_back(&t);
    std::stable_sort(sira.begin(), sira.end(), [](const Tasinan* a, const Tasinan* b) { return a->gh > b->gh; });
    GlifRaflari raflar = raflar_;
    for (Tasinan* t : sira) {
        const std::optional<GlifRaflari::Yer> yer = raflar.yer_ac(t->gw, t->gh);
        if (!yer) {
            buyumedi("dolu");
            bulunmayan_.insert(eklenecek.begin(), eklenecek.end());
            return false;
        }
        t->yer = *yer;
    }
    raflar_ = raflar;

    const float genislik = float(atlas_->TexWidth), taban = float(atlas_->TexHeight);
    std::set<ImFont*> degisen;
    for (const Tasinan& t : tasinanlar) {
        ImFont& f = *t.hedef;
        // The tab glyph is made again from the space by the lookup table's build, last.
        if (degisen.insert(&f).second && !f.Glyphs.empty() && f.Glyphs.back().Codepoint == '\t') f.Glyphs.pop_back();
        const ImFontGlyph& g = *t.g;
        float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
        if (t.gw > 0 && t.gh > 0) {
            u0 = float(t.yer.x) / genislik, u1 = float(t.yer.x + t.gw) / genislik;
            v0 = float(t.yer.y) / taban, v1 = float(t.yer.y + t.gh) / taban;
            BekleyenGlif b{t.yer.x, t.yer.y, t.gw, t.gh, std::vector<unsigned char>(size_t(t.gw) * size_t(t.gh))};
            for (int y = 0; y < t.gh; ++y)
                std::memcpy(&b.piksel[size_t(y) * size_t(t.gw)], piksel + size_t(t.y + y) * size_t(w) + size_t(t.x),
                            size_t(t.gw));
            bekleyen_.push_back(std::move(b));
        }
        f.AddGlyph(nullptr, ImWchar(g.Codepoint), g.X0, g.Y0, g.X1, g.Y1, u0, v0, u1, v1, g.AdvanceX);
    }
    for (ImFont* f : degisen) f->BuildLookupTable();
    return true;
}

void GrafikCizici::bekleyen_glifleri_yukle() {
    if (bekleyen_.empty()) return;
    const int w = atlas_->TexWidth;
    int alt = 0;
    for (const BekleyenGlif& b : bekleyen_) alt = std::max(alt, b.y + b.h);
    GLint paket = 4, acma = 4, satir_boyu = 0;
    glGetIntegerv(GL_PACK_ALIGNMENT, &paket);
    glGetIntegerv(GL_UNPACK_ALIGNMENT, &acma);
    glGetIntegerv(GL_UNPACK_ROW_LENGTH, &satir_boyu);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, atlas_dokusu_.ad());
    if (alt + 1 > doku_yuksekligi_) {
        // Taller in steps of 512 rows (2 MiB), the rows already there kept.
        const int yeni = std::min(en_cok_satir_, (alt + 1 + 511) / 512 * 512);
        std::vector<unsigned char> p(size_t(w) * size_t(yeni), 0);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, p.data());
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, w, yeni, 0, GL_RED, GL_UNSIGNED_BYTE, p.data());
        doku_yuksekligi_ = yeni;
    }
    for (const BekleyenGlif& b : bekleyen_)
        glTexSubImage2D(GL_TEXTURE_2D, 0, b.x, b.y, b.w, b.h, GL_RED, GL_UNSIGNED_BYTE, b.piksel.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, paket);
    glPixelStorei(GL_UNPACK_ALIGNMENT, acma);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, satir_boyu);
    bekleyen_.clear();
    bekleyen_.shrink_to_fit();
}

void GrafikCizici::ciz(const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller, uint32_t W,
                       uint32_t H, float ppp, kare::sistem::CizimIzi* iz, float sablon_orani) {
    if (W == 0 || H == 0) return;
    if (!(ppp > 0)) ppp = float(H) / kTuvalYuksekligi;
    ImDrawList liste(paylasilan_.get());
    diz(liste, durum, gorseller, W, H, ppp, sablon_orani);
    if (eksik_harfleri_ekle()) diz(liste, durum, gorseller, W, H, ppp, sablon_orani);
    listeyi_ciz(liste, W, H, ppp);
    if (iz) listeyi_ize_ekle(liste, W, H, ppp, *iz);
}

std::vector<kare::donustur::PikselAlani> GrafikCizici::cizim_alanlari(const grafik::GrafikDurumu& durum,
                                                                     const grafik::YayinGorselleri& gorseller,
                                                                     uint32_t W, uint32_t H, float ppp,
                                                                     float sablon_orani) {
    const int sag = int(W & ~1u), alt = int(H & ~1u);
    if (sag == 0 || alt == 0) return {};
    if (!(ppp > 0)) ppp = float(H) / kTuvalYuksekligi;
    ImDrawList liste(paylasilan_.get());
    diz(liste, durum, gorseller, W, H, ppp, sablon_orani);
    if (eksik_harfleri_ekle()) diz(liste, durum, gorseller, W, H, ppp, sablon_orani);
    struct Kutu {
        int x0, y0, x1, y1;
    };
    std::vector<Kutu> kutular;
    boyanan_ucgenler(liste, ppp, [&](const UcgenKutusu& u) {
        // Whole pixels, one more each side for the scissor's rounding, widened to even corners
        // (the picture's chroma is shared by 2 × 2 pixels).
        const int px0 = std::clamp(int(std::floor(u.x0)) - 1, 0, sag) & ~1;
        const int py0 = std::clamp(int(std::floor(u.y0)) - 1, 0, alt) & ~1;
        const int px1 = std::min((std::clamp(int(std::ceil(u.x1)) + 1, 0, sag) + 1) & ~1, sag);
        const int py1 = std::min((std::clamp(int(std::ceil(u.y1)) + 1, 0, alt) + 1) & ~1, alt);
        if (px1 > px0 && py1 > py0) kutular.push_back({px0, py0, px1, py1});
    });
    std::sort(kutular.begin(), kutular.end(), [](const Kutu& a, const Kutu& b) { return a.y0 < b.y0; });
    std::vector<kare::donustur::PikselAlani> alanlar;
    Kutu bant{};
    bool var = false;
    auto ekle = [&] {
        if (var)
            alanlar.push_back({uint32_t(bant.x0), uint32_t(bant.y0), uint32_t(bant.x1 - bant.x0),
                               uint32_t(bant.y1 - bant.y0)});
    };
    for (const Kutu& k : kutular) {
        if (var && k.y0 <= bant.y1) {
            bant = {std::min(bant.x0, k.x0), bant.y0, std::max(bant.x1, k.x1), std::max(bant.y1, k.y1)};
            continue;
        }
        ekle();
        bant = k;
        var = true;
    }
    ekle();
    return alanlar;
}

void GrafikCizici::diz(ImDrawList& liste, const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller,
                       uint32_t W, uint32_t H, float ppp, float sablon_orani) {
    const ImVec2 tuval{float(W) / ppp, float(H) / ppp};
    listeyi_hazirla(liste, tuval);
    grafik::grafikleri_ciz(liste, ImVec2(0, 0), tuval, durum, gorseller, aileler(ppp), sablon_orani);
}

void GrafikCizici::listeyi_hazirla(ImDrawList& liste, ImVec2 tuval) {
    paylasilan_->ClipRectFullscreen = ImVec4(0, 0, tuval.x, tuval.y);
    liste._ResetForNewFrame();
    liste.PushTextureID(atlas_->TexID);
    liste.PushClipRect(ImVec2(0, 0), tuval);
}

void GrafikCizici::listeyi_ciz(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp, ImVec4 kirpma) {
    bekleyen_glifleri_yukle();
    if (liste.VtxBuffer.Size == 0 || liste.IdxBuffer.Size == 0) return;
    // Points to clip space, the canvas's top row at the target's top (the targets are GL-upright).
    const float L = 0, R = float(W) / ppp, T = 0, B = float(H) / ppp;
    const float izdusum[16] = {2 / (R - L), 0, 0, 0, 0, 2 / (T - B), 0, 0, 0, 0, -1, 0,
                               (R + L) / (L - R), (T + B) / (B - T), 0, 1};
    glViewport(0, 0, GLsizei(W), GLsizei(H));
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(dolgu_programi_.ad());
    glUniformMatrix4fv(dolgu_izdusum_, 1, GL_FALSE, izdusum);
    glUseProgram(program_.ad());
    glUniformMatrix4fv(izdusum_, 1, GL_FALSE, izdusum);
    glBindVertexArray(dizi_.ad());
    glBindSampler(0, ornekleyici_.ad());
    glActiveTexture(GL_TEXTURE0);
    glBindBuffer(GL_ARRAY_BUFFER, kose_tamponu_.ad());
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(liste.VtxBuffer.Size) * GLsizeiptr(sizeof(ImDrawVert)),
                 liste.VtxBuffer.Data, GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indis_tamponu_.ad());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(liste.IdxBuffer.Size) * GLsizeiptr(sizeof(ImDrawIdx)),
                 liste.IdxBuffer.Data, GL_STREAM_DRAW);
    // Program and blending follow the triangles' kinds in list order, so overlaps keep their order.
    Parca simdiki = Parca::Dokulu;
    glEnable(GL_BLEND);
    const float atlas_v = float(atlas_->TexHeight) / float(doku_yuksekligi_);
    float v_istenen = 1, v_simdiki = 1;
    glUniform1f(v_olcegi_, 1.0f);
    const auto parcayi_ciz = [&](const ImDrawCmd& k, Parca tur, unsigned bas, unsigned son) {
        if (tur != simdiki) {
            glUseProgram(tur == Parca::Dokulu ? program_.ad() : dolgu_programi_.ad());
            if (tur == Parca::OpakDolgu) glDisable(GL_BLEND);
            if (simdiki == Parca::OpakDolgu) glEnable(GL_BLEND);
            simdiki = tur;
        }
        if (tur == Parca::Dokulu && v_simdiki != v_istenen) {
            glUniform1f(v_olcegi_, v_istenen);
            v_simdiki = v_istenen;
        }
        glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(son - bas),
                                 sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                 reinterpret_cast<void*>((size_t(k.IdxOffset) + bas) * sizeof(ImDrawIdx)),
                                 GLint(k.VtxOffset));
    };
    const ImVec2 beyaz = paylasilan_->TexUvWhitePixel;
    for (const ImDrawCmd& k : liste.CmdBuffer) {
        if (k.ElemCount == 0 || k.UserCallback || !k.TextureId) continue;
        // Clip rectangle in points to a scissor in pixels with GL's bottom-left origin.
        const float x0 = std::max({0.f, k.ClipRect.x * ppp, kirpma.x * ppp});
        const float y0 = std::max({0.f, k.ClipRect.y * ppp, kirpma.y * ppp});
        const float x1 = std::min({float(W), k.ClipRect.z * ppp, kirpma.z * ppp});
        const float y1 = std::min({float(H), k.ClipRect.w * ppp, kirpma.w * ppp});
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(GLint(x0), GLint(float(H) - y1), GLsizei(x1 - x0 + 0.5f), GLsizei(y1 - y0 + 0.5f));
        glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<uintptr_t>(k.TextureId)));
        v_istenen = k.TextureId == atlas_->TexID ? atlas_v : 1.0f;
        // Only the atlas has the white pixel; a picture's texture is always sampled.
        if (k.TextureId != atlas_->TexID) {
            parcayi_ciz(k, Parca::Dokulu, 0, k.ElemCount);
            continue;
        }
        const ImDrawIdx* indis = liste.IdxBuffer.Data + k.IdxOffset;
        const ImDrawVert* kose = liste.VtxBuffer.Data + k.VtxOffset;
        unsigned bas = 0;
        Parca tur = Parca::Dokulu;
        for (unsigned i = 0; i + 2 < k.ElemCount; i += 3) {
            const Parca p = parca(kose[indis[i]], kose[indis[i + 1]], kose[indis[i + 2]], beyaz);
            if (i > 0 && p != tur) {
                parcayi_ciz(k, tur, bas, i);
                bas = i;
            }
            tur = p;
        }
        parcayi_ciz(k, tur, bas, k.ElemCount);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace hat
