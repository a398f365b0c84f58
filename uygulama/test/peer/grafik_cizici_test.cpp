// The media line's graphics renderer on an EGL surfaceless context (llvmpipe here): filled shapes
// and text of a draw list land on the pixels their canvas points name, blended premultiplied,
// and nowhere else; Turkish letters come from the font files, and without them the built-in
// font still draws.
#include <gtest/gtest.h>
#include <imgui_freetype.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ortak/metin.h"
#include "platform/gpu.h"
#include "platform/harf.h"
#include "sinama/sinama.h"
#include "uygulama/src/grafik/grafikler.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/varliklar/varliklar.h"

using namespace hat;

namespace {

struct Hedef {
    uint32_t w = 0, h = 0;
    gpu::Nesne doku, cerceve;
    std::vector<uint8_t> p;  // RGBA, row 0 the top

    std::array<int, 3> operator()(uint32_t x, uint32_t y) const {
        const uint8_t* q = &p[(size_t(y) * w + x) * 4];
        return {q[0], q[1], q[2]};
    }
    bool siyah(uint32_t x, uint32_t y) const { return (*this)(x, y) == std::array<int, 3>{0, 0, 0}; }
};

// A cleared opaque black W × H target, bound for drawing.
Hedef hedef_kur(gpu::Baglam& b, uint32_t w, uint32_t h) {
    Hedef t;
    t.w = w;
    t.h = h;
    GLuint d = 0, c = 0;
    glGenTextures(1, &d);
    t.doku = b.sar(gpu::Nesne::Tur::Doku, d);
    glBindTexture(GL_TEXTURE_2D, d);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, GLsizei(w), GLsizei(h), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &c);
    t.cerceve = b.sar(gpu::Nesne::Tur::Cerceve, c);
    glBindFramebuffer(GL_FRAMEBUFFER, c);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, d, 0);
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return t;
}

// Reads the target back; GL's bottom row first becomes the picture's top row first.
void oku(Hedef& t) {
    std::vector<uint8_t> ham(size_t(t.w) * t.h * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, GLsizei(t.w), GLsizei(t.h), GL_RGBA, GL_UNSIGNED_BYTE, ham.data());
    t.p.resize(ham.size());
    for (uint32_t y = 0; y < t.h; ++y)
        std::copy_n(&ham[size_t(t.h - 1 - y) * t.w * 4], t.w * 4, &t.p[size_t(y) * t.w * 4]);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

std::shared_ptr<gpu::Baglam> baglam() {
    auto b = gpu::Baglam::olustur();
    EXPECT_TRUE(b) << (b ? "" : b.hata());
    return b ? *b : nullptr;
}

void yakin(std::array<int, 3> a, std::array<int, 3> b, int tol, const std::string& ne) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << ne << " kanal " << i;
}

struct Kutu {
    float x0, y0, x1, y1;  // pixels
    bool icinde(uint32_t x, uint32_t y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Non-black pixels inside the box, and the first non-black pixel outside all of `kutular`.
struct Sayim {
    size_t icerde = 0;
    std::optional<std::pair<uint32_t, uint32_t>> disarida;
};

Sayim say(const Hedef& t, Kutu yazi, std::initializer_list<Kutu> kutular) {
    Sayim s;
    for (uint32_t y = 0; y < t.h; ++y)
        for (uint32_t x = 0; x < t.w; ++x) {
            if (t.siyah(x, y)) continue;
            if (yazi.icinde(x, y)) ++s.icerde;
            bool bilinen = yazi.icinde(x, y);
            for (const Kutu& k : kutular) bilinen = bilinen || k.icinde(x, y);
            if (!bilinen && !s.disarida) s.disarida = {x, y};
        }
    return s;
}

// A picture under the graphics that differs in every channel from pixel to pixel, alpha included,
// so that any change in blending shows.
void desen_yukle(const Hedef& t) {
    std::vector<uint8_t> p(size_t(t.w) * t.h * 4);
    for (uint32_t y = 0; y < t.h; ++y)
        for (uint32_t x = 0; x < t.w; ++x) {
            uint8_t* q = &p[(size_t(y) * t.w + x) * 4];
            q[0] = uint8_t(x * 7), q[1] = uint8_t(y * 5), q[2] = uint8_t((x + y) * 3), q[3] = uint8_t(x ^ y);
        }
    glBindTexture(GL_TEXTURE_2D, t.doku.ad());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(t.w), GLsizei(t.h), GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The plain way to draw a draw list, which the renderer drew every triangle with before it gave
// fills their own program: one program sampling the texture for every fragment, blended
// premultiplied, each command inside its clip rectangle.
class DuzCizici {
public:
    DuzCizici() {
        const char* vs = R"(#version 330 core
layout(location = 0) in vec2 konum;
layout(location = 1) in vec2 uv_giris;
layout(location = 2) in vec4 renk_giris;
uniform mat4 izdusum;
out vec2 uv;
out vec4 renk;
void main() {
    uv = uv_giris;
    renk = renk_giris.a > 0.0 ? renk_giris : vec4(0.0);
    gl_Position = izdusum * vec4(konum, 0.0, 1.0);
})";
        const char* fs = R"(#version 330 core
in vec2 uv;
in vec4 renk;
uniform sampler2D doku;
out vec4 cikti;
void main() { cikti = renk * texture(doku, uv); })";
        program_ = glCreateProgram();
        for (auto [tur, metin] : {std::pair{GLenum(GL_VERTEX_SHADER), vs}, std::pair{GLenum(GL_FRAGMENT_SHADER), fs}}) {
            const GLuint g = glCreateShader(tur);
            glShaderSource(g, 1, &metin, nullptr);
            glCompileShader(g);
            glAttachShader(program_, g);
            glDeleteShader(g);
        }
        glLinkProgram(program_);
        GLint tamam = 0;
        glGetProgramiv(program_, GL_LINK_STATUS, &tamam);
        EXPECT_TRUE(tamam);
        glGenVertexArrays(1, &dizi_);
        glGenBuffers(2, tampon_);
    }
    ~DuzCizici() {
        glDeleteBuffers(2, tampon_);
        glDeleteVertexArrays(1, &dizi_);
        glDeleteProgram(program_);
    }

    void ciz(const ImDrawList& l, uint32_t W, uint32_t H, float ppp) {
        const float R = float(W) / ppp, B = float(H) / ppp;
        const float izdusum[16] = {2 / R, 0, 0, 0, 0, -2 / B, 0, 0, 0, 0, -1, 0, -1, 1, 0, 1};
        glViewport(0, 0, GLsizei(W), GLsizei(H));
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glEnable(GL_SCISSOR_TEST);
        glUseProgram(program_);
        glUniformMatrix4fv(glGetUniformLocation(program_, "izdusum"), 1, GL_FALSE, izdusum);
        glUniform1i(glGetUniformLocation(program_, "doku"), 0);
        glBindVertexArray(dizi_);
        glBindBuffer(GL_ARRAY_BUFFER, tampon_[0]);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(l.VtxBuffer.Size * sizeof(ImDrawVert)), l.VtxBuffer.Data, GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, tampon_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(l.IdxBuffer.Size * sizeof(ImDrawIdx)), l.IdxBuffer.Data,
                     GL_STREAM_DRAW);
        for (GLuint i = 0; i < 3; ++i) glEnableVertexAttribArray(i);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, pos)));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ImDrawVert), reinterpret_cast<void*>(offsetof(ImDrawVert, uv)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ImDrawVert),
                              reinterpret_cast<void*>(offsetof(ImDrawVert, col)));
        glActiveTexture(GL_TEXTURE0);
        for (const ImDrawCmd& k : l.CmdBuffer) {
            if (k.ElemCount == 0 || k.UserCallback) continue;
            const float x0 = std::max(0.f, k.ClipRect.x * ppp), y0 = std::max(0.f, k.ClipRect.y * ppp);
            const float x1 = std::min(float(W), k.ClipRect.z * ppp), y1 = std::min(float(H), k.ClipRect.w * ppp);
            if (x1 <= x0 || y1 <= y0) continue;
            glScissor(GLint(x0), GLint(float(H) - y1), GLsizei(x1 - x0 + 0.5f), GLsizei(y1 - y0 + 0.5f));
            glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<uintptr_t>(k.TextureId)));
            glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(k.ElemCount),
                                     sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                     reinterpret_cast<void*>(size_t(k.IdxOffset) * sizeof(ImDrawIdx)), GLint(k.VtxOffset));
        }
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindVertexArray(0);
        glUseProgram(0);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
    }

private:
    GLuint program_ = 0, dizi_ = 0, tampon_[2] = {};
};

}  // namespace

TEST(GrafikCizici, DoluSekilVeYaziYerindeBaskaYerdeHicbirSey) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    // Turkish letters are real glyphs of both families, not the fallback.
    for (ImFont* f : {c->orta(), c->kalin()})
        for (ImWchar harf : {u'ı', u'İ', u'ş', u'Ş', u'ğ', u'Ğ', u'ç', u'ö', u'ü', u'·', u'—'})
            EXPECT_NE(f->FindGlyphNoFallback(harf), nullptr) << int(harf);
    EXPECT_NE(c->orta(), c->kalin());

    // 640 × 360 pixels at 2 pixels per point: a 320 × 180 canvas.
    constexpr float ppp = 2;
    auto t = hedef_kur(*b, 640, 360);
    ImDrawList liste(&c->paylasilan());
    c->listeyi_hazirla(liste, ImVec2(320, 180));
    liste.AddRectFilled(ImVec2(10, 10), ImVec2(60, 40), IM_COL32(255, 0, 0, 255));
    // Lists carry premultiplied colours: half-covering white.
    liste.AddRectFilled(ImVec2(40, 10), ImVec2(80, 40), IM_COL32(128, 128, 128, 128));
    const char* yazi = "Kayıt Sınaması ğüşöçİ";
    const float boy = 24;
    const ImVec2 yazi_konumu(20, 100);
    const ImVec2 olcu = c->kalin()->CalcTextSizeA(boy, FLT_MAX, 0, yazi);
    liste.AddText(c->kalin(), boy, yazi_konumu, IM_COL32(255, 255, 255, 255), yazi);
    c->listeyi_ciz(liste, t.w, t.h, ppp);
    oku(t);

    // The opaque rectangle covers pixels 20..119 × 20..79 exactly; the half-white one over it
    // blends (1 − 128/255) of what lies below with 128/255 of white.
    for (auto [x, y] : {std::pair{20u, 20u}, std::pair{79u, 79u}, std::pair{50u, 50u}})
        yakin(t(x, y), {255, 0, 0}, 1, "kırmızı " + std::to_string(x) + "," + std::to_string(y));
    for (auto [x, y] : {std::pair{19u, 50u}, std::pair{50u, 19u}, std::pair{50u, 80u}, std::pair{160u, 50u}})
        EXPECT_TRUE(t.siyah(x, y)) << x << "," << y;
    yakin(t(100, 50), {255, 128, 128}, 2, "yarı saydam kırmızı üstünde");
    yakin(t(140, 50), {128, 128, 128}, 2, "yarı saydam siyah üstünde");

    // The text inks its own box and nothing outside it and the rectangles.
    const Kutu yazi_kutusu{yazi_konumu.x * ppp - 1, yazi_konumu.y * ppp - 1, (yazi_konumu.x + olcu.x) * ppp + 1,
                           (yazi_konumu.y + olcu.y) * ppp + 1};
    const Sayim s = say(t, yazi_kutusu, {Kutu{20, 20, 160, 80}});
    EXPECT_FALSE(s.disarida) << s.disarida->first << "," << s.disarida->second;
    const double alan = double(yazi_kutusu.x1 - yazi_kutusu.x0) * (yazi_kutusu.y1 - yazi_kutusu.y0);
    EXPECT_GT(double(s.icerde) / alan, 0.08) << "the text left little ink";
    EXPECT_GT(olcu.x, 160) << "21 letters at 24 points";
    // Glyph edges are partial coverage, blended as premultiplied white: neutral greys between
    // black and white, never a coloured or a square-edged glyph.
    size_t gri = 0;
    for (uint32_t y = uint32_t(yazi_kutusu.y0); y < uint32_t(yazi_kutusu.y1); ++y)
        for (uint32_t x = uint32_t(yazi_kutusu.x0); x < uint32_t(yazi_kutusu.x1); ++x) {
            const auto r = t(x, y);
            EXPECT_TRUE(r[0] == r[1] && r[1] == r[2]) << x << "," << y;
            if (r[0] > 0 && r[0] < 255) ++gri;
        }
    EXPECT_GT(double(gri) / double(s.icerde), 0.1) << "glyph edges without partial coverage";
}

TEST(GrafikCizici, YaziTipiYuklenemezseYerlesikYaziTipi) {
    auto b = baglam();
    ASSERT_TRUE(b);
    const std::string bozuk = "bu bir yazı tipi değil";
    const std::span<const unsigned char> bozuk_baytlar(reinterpret_cast<const unsigned char*>(bozuk.data()),
                                                       bozuk.size());
    struct Durum {
        const char* ad;
        YaziKaynaklari kaynaklar;
    };
    const Durum durumlar[] = {
        {"no faces", YaziKaynaklari{{}, {}, {}}},
        {"not a font", YaziKaynaklari{bozuk_baytlar, bozuk_baytlar, {}}},
        {"bold not a font", YaziKaynaklari{varliklar::yazi_orta(), bozuk_baytlar, {}}},
    };
    for (const auto& d : durumlar) {
        auto c = GrafikCizici::kur(*b, d.kaynaklar);
        ASSERT_TRUE(c) << d.ad << ": " << c.hata();
        EXPECT_EQ(c->orta(), c->kalin()) << d.ad;
        EXPECT_NE(c->orta()->FindGlyphNoFallback(u'A'), nullptr) << d.ad;
        EXPECT_EQ(c->orta()->FindGlyphNoFallback(u'ş'), nullptr) << d.ad;

        auto t = hedef_kur(*b, 200, 100);
        ImDrawList liste(&c->paylasilan());
        c->listeyi_hazirla(liste, ImVec2(200, 100));
        liste.AddText(c->orta(), 26, ImVec2(10, 10), IM_COL32(255, 255, 255, 255), "Vavudevi");
        c->listeyi_ciz(liste, t.w, t.h, 1);
        oku(t);
        const ImVec2 olcu = c->orta()->CalcTextSizeA(26, FLT_MAX, 0, "Vavudevi");
        const Sayim s = say(t, Kutu{9, 9, 11 + olcu.x, 11 + olcu.y}, {});
        EXPECT_FALSE(s.disarida) << d.ad;
        EXPECT_GT(s.icerde, 50u) << d.ad;
    }
}

// Every size of both families in one atlas no larger than 4096 × 4096, the sizes at most 1.5
// apart up to 128 pixels, and a text drawn from the size at or above its pixels.
TEST(GrafikCizici, YaziBoylariTekAtlasta) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    EXPECT_LE(c->atlas_boyutu().x, 4096);
    EXPECT_LE(c->atlas_boyutu().y, 4096);
    for (const grafik::YaziAilesi& a : {c->aileler(1).orta, c->aileler(1).kalin}) {
        ASSERT_EQ(a.boylar.size(), std::size(kYaziBoylari));
        for (size_t i = 1; i < a.boylar.size(); ++i)
            EXPECT_LE(a.boylar[i]->FontSize / a.boylar[i - 1]->FontSize, 1.5f + 1e-3f);
        EXPECT_FLOAT_EQ(a.boylar.back()->FontSize, 128);
    }
    // At 2160 lines (ppp 4.6) a 20-point text needs 92 pixels: the 128 size.
    EXPECT_EQ(c->aileler(2160 / kTuvalYuksekligi).kalin.sec(20), c->kalin());
    EXPECT_FLOAT_EQ(c->aileler(1).kalin.sec(20)->FontSize, 25.28f);
}

// The ink of one glyph in a texture `w` × `h` whose V are rows over `taban`, or -1 after a failed
// check: the glyph lies on whole texels inside the texture, holds ink, and has a ring of empty
// texels around it (so bilinear sampling reads only its own ink, as in a single bake).
long glif_murekkebi(const std::vector<uint8_t>& p, int w, int h, float taban, const ImFontGlyph& g, const std::string& ne) {
    auto at = [&](int x, int y) { return p[size_t(y) * size_t(w) + size_t(x)]; };
    const float fx0 = g.U0 * float(w), fy0 = g.V0 * taban, fx1 = g.U1 * float(w), fy1 = g.V1 * taban;
    const int x0 = int(fx0), y0 = int(fy0), x1 = int(fx1), y1 = int(fy1);
    if (float(x0) != fx0 || float(y0) != fy0 || float(x1) != fx1 || float(y1) != fy1) {
        ADD_FAILURE() << ne << ": texel sınırında değil";
        return -1;
    }
    if (x0 < 1 || y0 < 1 || x1 > w || y1 > h || x0 >= x1 || y0 >= y1) {
        ADD_FAILURE() << ne << ": dokunun dışında " << x0 << "," << y0 << "-" << x1 << "," << y1;
        return -1;
    }
    long toplam = 0;
    // The texture's last row and column stand for themselves (clamped), as in any bake.
    for (int y = y0 - 1; y <= std::min(y1, h - 1); ++y)
        for (int x = x0 - 1; x <= std::min(x1, w - 1); ++x) {
            const bool kenar = x < x0 || y < y0 || x >= x1 || y >= y1;
            if (kenar && at(x, y) != 0) {
                ADD_FAILURE() << ne << ": çevresinde mürekkep (" << x << "," << y << ")";
                return -1;
            }
            if (!kenar) toplam += at(x, y);
        }
    if (toplam == 0) ADD_FAILURE() << ne << ": mürekkepsiz";
    return toplam;
}

// The two families are baked side by side and joined into one texture: every visible glyph of
// every size of both maps to whole texels inside it, holds ink there, and has a ring of empty
// texels around it (so bilinear sampling reads only its own ink, as in a single bake); the bold
// and medium letters differ, so neither family reads the other's rows.
TEST(GrafikCizici, IkiAileTekDokudaKenarliGlifler) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    const int w = int(c->atlas_boyutu().x), h = int(c->atlas_boyutu().y);
    ASSERT_EQ(c->orta()->ContainerAtlas, c->kalin()->ContainerAtlas);
    std::vector<uint8_t> p(size_t(w) * size_t(h));
    glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<uintptr_t>(c->orta()->ContainerAtlas->TexID)));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, p.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    auto murekkep = [&](const ImFontGlyph& g, const std::string& ne) { return glif_murekkebi(p, w, h, float(h), g, ne); };
    size_t sayi = 0;
    for (const grafik::YaziAilesi& a : {c->aileler(1).orta, c->aileler(1).kalin})
        for (const ImFont* f : a.boylar)
            for (const ImFontGlyph& g : f->Glyphs) {
                if (!g.Visible) continue;
                ++sayi;
                if (murekkep(g, "U+" + std::to_string(g.Codepoint) + " " + std::to_string(f->FontSize)) < 0) return;
            }
    EXPECT_GT(sayi, 2 * std::size(kYaziBoylari) * 300) << "iki ailenin her boyu";
    for (size_t i = 0; i < std::size(kYaziBoylari); ++i) {
        const ImFontGlyph* o = c->aileler(1).orta.boylar[i]->FindGlyphNoFallback(U'ğ');
        const ImFontGlyph* k = c->aileler(1).kalin.boylar[i]->FindGlyphNoFallback(U'ğ');
        ASSERT_TRUE(o && k);
        EXPECT_GT(murekkep(*k, "kalın ğ"), murekkep(*o, "orta ğ")) << kYaziBoylari[i];
    }
}

// The on-air painter through the media line's renderer over a white picture: the Standart panel
// (black at alpha 215) leaves 40 of white, the ticker's accent is opaque #0090FF, and both sit
// where the base size puts them at 720 and 1080 lines.
TEST(GrafikCizici, YayinGrafikleriCarpilmisVeYerinde) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    grafik::GrafikDurumu d;
    d.skorbord = grafik::SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi"};
    d.duyuru = "Kayıt sınaması";
    for (auto [w, h] : {std::pair{1280u, 720u}, std::pair{1920u, 1080u}}) {
        SCOPED_TRACE(std::to_string(h));
        auto t = hedef_kur(*b, w, h);
        glClearColor(1, 1, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        c->ciz(d, gorseller, w, h);
        oku(t);
        const float p = float(h) / kTuvalYuksekligi, s = 36 * p, m = 18 * p;
        const auto at = [&](float x, float y) { return t(uint32_t(x), uint32_t(y)); };
        yakin(at(m + 4, m + 4), {40, 40, 40}, 1, "home box");
        yakin(at(m + 4, m + 1.15f * s + 2), {255, 255, 255}, 0, "under the boxes");
        yakin(at(m - 2, m + 4), {255, 255, 255}, 0, "left of the boxes");
        yakin(at(float(w) - 4, float(h) - 0.1f * s), {40, 40, 40}, 1, "ticker strip");
        yakin(at(0.15f * s, float(h) - 0.5f * s), {0x00, 0x90, 0xFF}, 1, "ticker accent");
        yakin(at(0.3f * s + 2, float(h) - 0.1f * s), {40, 40, 40}, 1, "strip after the accent");
        yakin(at(float(w) - 4, float(h) - 1.1f * s - 2), {255, 255, 255}, 0, "above the strip");
    }
}

// A template's elements on a transparent 1920 × 1080 target: a half-transparent box premultiplied,
// rounded corners left empty, a logo element with no logo leaving nothing, text cut at its box and
// text height following the picture height.
TEST(GrafikCizici, SablonOgeleriPremultipliedVeKirpik) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    const auto ciz = [&](std::vector<grafik::SablonOgesi> ogeler, uint32_t w, uint32_t h) {
        Hedef t = hedef_kur(*b, w, h);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT);
        grafik::GrafikDurumu d;
        grafik::SablonYayini y;
        y.sablon.sablon_adi = "sinama";
        y.sablon.ogeler = std::move(ogeler);
        d.sablon = std::move(y);
        c->ciz(d, gorseller, w, h);
        oku(t);
        return t;
    };
    const auto rgba = [](const Hedef& t, uint32_t x, uint32_t y) {
        const uint8_t* q = &t.p[(size_t(y) * t.w + x) * 4];
        return std::array<int, 4>{q[0], q[1], q[2], q[3]};
    };
    // Pixels with any alpha: their count, and their bounding rows and columns.
    struct Iz {
        size_t n = 0;
        uint32_t x0 = UINT32_MAX, y0 = UINT32_MAX, x1 = 0, y1 = 0;
    };
    const auto iz = [](const Hedef& t) {
        Iz z;
        for (uint32_t y = 0; y < t.h; ++y)
            for (uint32_t x = 0; x < t.w; ++x)
                if (t.p[(size_t(y) * t.w + x) * 4 + 3]) {
                    ++z.n;
                    z.x0 = std::min(z.x0, x), z.y0 = std::min(z.y0, y);
                    z.x1 = std::max(z.x1, x), z.y1 = std::max(z.y1, y);
                }
        return z;
    };
    grafik::SablonOgesi kutu;
    kutu.w = kutu.h = 500;
    kutu.oge_rengi = {255, 0, 0, 128};
    Hedef t = ciz({kutu}, 1920, 1080);
    EXPECT_EQ(rgba(t, 100, 100), (std::array<int, 4>{128, 0, 0, 128}));
    EXPECT_EQ(rgba(t, 1500, 900), (std::array<int, 4>{0, 0, 0, 0}));

    // Rounding 1000 on a 960 × 540 box at (480, 270): corners empty, the middle filled.
    kutu.x = kutu.y = 250;
    kutu.oge_turu = grafik::oge_turu::Kutu{1000};
    kutu.oge_rengi = {255, 255, 255, 255};
    t = ciz({kutu}, 1920, 1080);
    EXPECT_EQ(rgba(t, 482, 272)[3], 0);
    EXPECT_EQ(rgba(t, 1437, 807)[3], 0);
    EXPECT_EQ(rgba(t, 960, 540), (std::array<int, 4>{255, 255, 255, 255}));

    grafik::SablonOgesi logo;
    logo.oge_turu = grafik::oge_turu::Logo{};
    logo.w = logo.h = 1000;
    EXPECT_EQ(iz(ciz({logo}, 1920, 1080)).n, 0u);

    // A long text in a 192 × 108 box at (192, 108) stays inside it.
    grafik::SablonOgesi yazi;
    yazi.oge_turu = grafik::oge_turu::Metin{{grafik::MetinKaynagi::Sabit, "WWWWWWWWWWWWWWWWWWWW"}};
    yazi.x = yazi.y = yazi.w = yazi.h = 100;
    yazi.yazi_boyutu = 200;
    const Iz kirpik = iz(ciz({yazi}, 1920, 1080));
    EXPECT_GT(kirpik.n, 1000u);
    EXPECT_GE(kirpik.x0, 192u);
    EXPECT_GE(kirpik.y0, 108u);
    EXPECT_LT(kirpik.x1, 384u);
    EXPECT_LT(kirpik.y1, 216u);

    // The same text is twice as tall in a picture twice as high.
    yazi.oge_turu = grafik::oge_turu::Metin{{grafik::MetinKaynagi::Sabit, "HH"}};
    yazi.w = yazi.h = 400;
    yazi.yazi_boyutu = 100;
    const Iz kucuk = iz(ciz({yazi}, 960, 540)), buyuk = iz(ciz({yazi}, 1920, 1080));
    const double oran = double(buyuk.y1 - buyuk.y0 + 1) / double(kucuk.y1 - kucuk.y0 + 1);
    EXPECT_NEAR(oran, 2.0, 0.15);
}

// Where the graphics paint, as the processor blend reads it back: every pixel `ciz` changes lies
// in one of the bands, the bands are disjoint, top first, with even corners, and a scoreboard at
// the top and a ticker at the bottom are two bands that leave the middle of the picture out. A
// state that paints nothing has none.
TEST(GrafikCizici, CizimAlanlariBoyananHerPikseliKapsar) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    grafik::GrafikDurumu skor_ve_yazi;
    skor_ve_yazi.skorbord = grafik::SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi", "37'", "1. YARI", 2, 1};
    skor_ve_yazi.duyuru = "Kayıt sınaması";
    struct Durum {
        const char* ad;
        grafik::GrafikDurumu durum;
        size_t en_az_bant;
    };
    const Durum durumlar[] = {
        {"skorbord ve kayan yazı", skor_ve_yazi, 2},
        {"yalnız kayan yazı", grafik::GrafikDurumu{.duyuru = std::string("Duyuru")}, 1},
        {"boş", grafik::GrafikDurumu{}, 0},
    };
    for (auto [w, h] : {std::pair{1280u, 720u}, std::pair{854u, 480u}})
        for (const auto& d : durumlar) {
            SCOPED_TRACE(std::string(d.ad) + " " + std::to_string(h));
            const auto alanlar = c->cizim_alanlari(d.durum, gorseller, w, h);
            EXPECT_GE(alanlar.size(), d.en_az_bant);
            if (d.en_az_bant == 0) {
                EXPECT_TRUE(alanlar.empty());
            }
            uint64_t toplam = 0;
            for (size_t i = 0; i < alanlar.size(); ++i) {
                const auto& a = alanlar[i];
                EXPECT_TRUE(a.x % 2 == 0 && a.y % 2 == 0 && a.genislik % 2 == 0 && a.yukseklik % 2 == 0);
                EXPECT_TRUE(a.genislik > 0 && a.yukseklik > 0 && a.x + a.genislik <= w && a.y + a.yukseklik <= h);
                if (i > 0) {
                    EXPECT_LT(alanlar[i - 1].y + alanlar[i - 1].yukseklik, a.y + 1) << "bands overlap";
                }
                toplam += uint64_t(a.genislik) * a.yukseklik;
            }
            if (d.en_az_bant >= 2) {
                EXPECT_LT(toplam, uint64_t(w) * h / 2);
            }
            // On mid grey, so that dark fills and white text both show.
            auto t = hedef_kur(*b, w, h);
            glClearColor(0.5f, 0.5f, 0.5f, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            c->ciz(d.durum, gorseller, w, h);
            oku(t);
            const auto gri = t(0, h / 2);
            size_t disarida = 0;
            for (uint32_t y = 0; y < h; ++y)
                for (uint32_t x = 0; x < w; ++x) {
                    if (t(x, y) == gri) continue;
                    bool icinde = false;
                    for (const auto& a : alanlar)
                        icinde = icinde || (x >= a.x && x < a.x + a.genislik && y >= a.y && y < a.y + a.yukseklik);
                    if (!icinde) ++disarida;
                }
            EXPECT_EQ(disarida, 0u) << "painted pixels outside every band";
        }
}

// Fills are drawn without sampling the atlas, and opaque ones without blending; the pixels stay
// exactly those of sampling the white pixel and blending every triangle, over a picture where every
// channel varies, for lists that mix the kinds in every order (a fill over text, text over a fill,
// smoothed edges around opaque cores, lines from the atlas's line texture, clip rectangles).
TEST(GrafikCizici, DolgularDokusuzAyniPiksellerle) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    DuzCizici duz;
    struct Durum {
        const char* ad;
        uint32_t w, h;
        std::function<void(ImDrawList&, float ppp)> diz;
    };
    grafik::GrafikDurumu sinama;
    sinama.skorbord = grafik::SkorbordBilgisi{"Kayıt Sınaması", "Vavudevi"};
    sinama.duyuru = "Kayıt sınaması";
    grafik::GrafikDurumu agir = sinama;
    agir.skor_bicimi = 2;
    agir.skorbord->dakika = "45+2'";
    agir.skorbord->devre = "1. YARI";
    agir.skorbord->ev_renk = mac::MacRengi::rgb(200, 16, 46);
    agir.alt_bant = grafik::AltBant{"Mauro Icardi", "Forvet"};
    const auto grafikler = [&](const grafik::GrafikDurumu& d, uint32_t w, uint32_t h) {
        return [&d, &c, &gorseller, w, h](ImDrawList& l, float ppp) {
            grafik::grafikleri_ciz(l, ImVec2(0, 0), ImVec2(float(w) / ppp, float(h) / ppp), d, gorseller, c->aileler(ppp));
        };
    };
    const Durum durumlar[] = {
        {"karışık şekiller", 640, 360,
         [&](ImDrawList& l, float) {
             l.AddRectFilled(ImVec2(10, 10), ImVec2(120, 60), IM_COL32(200, 30, 30, 255));
             l.AddText(c->kalin(), 30, ImVec2(20, 15), IM_COL32(255, 255, 255, 255), "Öğe Ş ı");
             l.AddRectFilled(ImVec2(60, 20), ImVec2(200, 90), IM_COL32(0, 60, 90, 160), 12);
             l.AddRectFilled(ImVec2(150, 40), ImVec2(250, 140), IM_COL32(30, 200, 30, 255), 20);
             l.AddCircleFilled(ImVec2(230, 60), 35, IM_COL32(100, 100, 0, 200));
             l.AddLine(ImVec2(5, 150), ImVec2(300, 100), IM_COL32(255, 255, 0, 255), 2.5f);
             l.AddLine(ImVec2(5, 170), ImVec2(310, 120), IM_COL32(0, 0, 0, 128), 7.0f);
             l.PushClipRect(ImVec2(40, 100), ImVec2(160, 170), true);
             l.AddRectFilled(ImVec2(0, 0), ImVec2(320, 180), IM_COL32(10, 10, 40, 255));
             l.AddText(c->orta(), 20, ImVec2(30, 110), IM_COL32(128, 128, 0, 128), "kırpılan yazı ğüşöç");
             l.PopClipRect();
         }},
        {"kayıt sınamasının skorbordu ve duyurusu 1080p", 1920, 1080, grafikler(sinama, 1920, 1080)},
        {"renkli skorbord, dakika ve alt bant 720p", 1280, 720, grafikler(agir, 1280, 720)},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const float ppp = d.h == 360 ? 2.0f : float(d.h) / kTuvalYuksekligi;
        ImDrawList liste(&c->paylasilan());
        c->listeyi_hazirla(liste, ImVec2(float(d.w) / ppp, float(d.h) / ppp));
        d.diz(liste, ppp);
        // Every kind of triangle is there: textured, translucent fill and opaque fill.
        const ImVec2 beyaz = c->paylasilan().TexUvWhitePixel;
        size_t dokulu = 0, saydam = 0, opak = 0;
        for (int i = 0; i + 2 < liste.IdxBuffer.Size; i += 3) {
            bool beyazda = true, tam = true;
            for (int j = 0; j < 3; ++j) {
                const ImDrawVert& v = liste.VtxBuffer[liste.IdxBuffer[i + j]];
                beyazda = beyazda && v.uv.x == beyaz.x && v.uv.y == beyaz.y;
                tam = tam && (v.col >> IM_COL32_A_SHIFT) == 255;
            }
            ++(beyazda ? (tam ? opak : saydam) : dokulu);
        }
        EXPECT_GT(dokulu, 0u);
        EXPECT_GT(saydam, 0u);
        EXPECT_GT(opak, 0u);

        Hedef yeni = hedef_kur(*b, d.w, d.h);
        desen_yukle(yeni);
        glBindFramebuffer(GL_FRAMEBUFFER, yeni.cerceve.ad());
        c->listeyi_ciz(liste, d.w, d.h, ppp);
        oku(yeni);
        Hedef eski = hedef_kur(*b, d.w, d.h);
        desen_yukle(eski);
        glBindFramebuffer(GL_FRAMEBUFFER, eski.cerceve.ad());
        duz.ciz(liste, d.w, d.h, ppp);
        oku(eski);
        size_t farkli = 0, degisen = 0;
        for (size_t i = 0; i < yeni.p.size(); ++i) farkli += yeni.p[i] != eski.p[i];
        // And the graphics were drawn at all: pixels differ from the picture below.
        Hedef alt = hedef_kur(*b, d.w, d.h);
        desen_yukle(alt);
        glBindFramebuffer(GL_FRAMEBUFFER, alt.cerceve.ad());
        oku(alt);
        for (size_t i = 0; i < yeni.p.size(); ++i) degisen += yeni.p[i] != alt.p[i];
        EXPECT_EQ(farkli, 0u);
        EXPECT_GT(degisen, size_t(d.w) * d.h / 50);
    }
}

namespace {

// Each glyph of the renderer's fonts by its texture corners: what a list's text quads draw.
struct GlifDizini {
    std::map<std::pair<float, float>, std::pair<const ImFont*, const ImFontGlyph*>> ust_sol;

    explicit GlifDizini(const GrafikCizici& c) {
        for (const grafik::YaziAilesi& a : {c.aileler(1).orta, c.aileler(1).kalin})
            for (const ImFont* f : a.boylar)
                for (const ImFontGlyph& g : f->Glyphs)
                    if (g.Visible) ust_sol[{g.U0, g.V0}] = {f, &g};
    }

    // The characters a list's text quads draw (each quad's first corner is its glyph's top left,
    // the third its bottom right).
    std::u32string cizilen(const ImDrawList& l) const {
        std::u32string s;
        for (int i = 0; i + 2 < l.VtxBuffer.Size; ++i) {
            const ImDrawVert& v = l.VtxBuffer[i];
            auto it = ust_sol.find({v.uv.x, v.uv.y});
            if (it == ust_sol.end()) continue;
            const ImFontGlyph& g = *it->second.second;
            const ImDrawVert& k = l.VtxBuffer[i + 2];
            if (k.uv.x == g.U1 && k.uv.y == g.V1) s += char32_t(g.Codepoint);
        }
        return s;
    }
};

std::u32string u32(std::string_view s) {
    std::u32string u;
    for (size_t i = 0; i < s.size();) {
        unsigned int c = 0;
        const int n = ImTextCharFromUtf8(&c, s.data() + i, s.data() + s.size());
        if (n <= 0) break;
        u += char32_t(c);
        i += size_t(n);
    }
    return u;
}

std::string utf8(char32_t h) {
    const ImWchar w[2] = {ImWchar(h), 0};
    char t[8] = {};
    ImTextStrToUtf8(t, sizeof t, w, w + 1);
    return t;
}

std::string onaltilik(char32_t h) {
    char t[16] = {};
    std::snprintf(t, sizeof t, "U+%04X", unsigned(h));
    return t;
}

// The faces baked directly, as the renderer bakes a family: Plex medium, then DejaVu Sans and
// Symbola merged behind it, at 128 pixels, here with exactly `harfler` and the space (the face
// holds it, so the size is set up even when only the fallbacks hold the letters).
struct DogrudanBaski {
    ImFontAtlas atlas;
    ImFont* yazi = nullptr;
    unsigned char* piksel = nullptr;
    int w = 0, h = 0;
    std::vector<ImWchar> araliklar;
};

std::unique_ptr<DogrudanBaski> dogrudan_bas(const std::u32string& harfler) {
    auto d = std::make_unique<DogrudanBaski>();
    d->araliklar = {' ', ' '};
    for (char32_t h : harfler) d->araliklar.insert(d->araliklar.end(), {ImWchar(h), ImWchar(h)});
    d->araliklar.push_back(0);
    static const YaziKaynaklari kaynaklar;
    d->atlas.FontBuilderIO = ImGuiFreeType::GetBuilderForFreeType();
    ImFontConfig ayar;
    ayar.OversampleH = 1;
    ayar.FontDataOwnedByAtlas = false;
    d->yazi = d->atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(kaynaklar.orta.data()), int(kaynaklar.orta.size()),
                                            128, &ayar, d->araliklar.data());
    for (const arayuz::YaziVerisi& y : kaynaklar.yedekler) {
        ImFontConfig ek = ayar;
        ek.MergeMode = true;
        d->atlas.AddFontFromMemoryTTF(const_cast<unsigned char*>(y.baytlar.data()), int(y.baytlar.size()), 128, &ek,
                                      d->araliklar.data());
    }
    if (!d->atlas.Build()) return nullptr;
    d->atlas.GetTexDataAsAlpha8(&d->piksel, &d->w, &d->h);
    return d;
}

// The renderer's texture as it is now, one byte a texel.
std::vector<uint8_t> atlas_dokusu(const GrafikCizici& c, int& tw, int& th) {
    const GLuint ad = GLuint(reinterpret_cast<uintptr_t>(c.orta()->ContainerAtlas->TexID));
    glBindTexture(GL_TEXTURE_2D, ad);
    GLint y = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &y);
    tw = c.orta()->ContainerAtlas->TexWidth;
    th = int(y);
    std::vector<uint8_t> atlas(size_t(tw) * size_t(th));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return atlas;
}

// The largest medium glyph of each letter, in the renderer's texture as it is now, holds the
// texels, the placement and the advance the faces give it baked directly at 128 pixels.
void yuzlerdeki_gibi(const GrafikCizici& c, const std::u32string& harfler) {
    const auto d = dogrudan_bas(harfler);
    ASSERT_TRUE(d);
    for (char32_t h : harfler)
        ASSERT_NE(d->yazi->FindGlyphNoFallback(ImWchar(h)), nullptr)
            << onaltilik(h) << ": the faces hold every letter of the names";
    int tw = 0, th = 0;
    const std::vector<uint8_t> atlas = atlas_dokusu(c, tw, th);
    // A glyph's V is its row over the height of the renderer's first bake.
    const float taban = float(c.orta()->ContainerAtlas->TexHeight);
    for (char32_t h : harfler) {
        const ImFontGlyph* g = c.orta()->FindGlyphNoFallback(ImWchar(h));
        const ImFontGlyph* r = d->yazi->FindGlyphNoFallback(ImWchar(h));
        ASSERT_TRUE(g && r) << onaltilik(h);
        const int gx = int(std::lround(g->U0 * float(tw))), gy = int(std::lround(g->V0 * taban));
        const int rx = int(std::lround(r->U0 * float(d->w))), ry = int(std::lround(r->V0 * float(d->h)));
        const int gw = int(std::lround((g->U1 - g->U0) * float(tw))), gh = int(std::lround((g->V1 - g->V0) * taban));
        const int rw = int(std::lround((r->U1 - r->U0) * float(d->w))), rh = int(std::lround((r->V1 - r->V0) * float(d->h)));
        ASSERT_EQ(gw, rw) << onaltilik(h);
        ASSERT_EQ(gh, rh) << onaltilik(h);
        ASSERT_LE(gy + gh, th);
        size_t farkli = 0;
        for (int y = 0; y < gh; ++y)
            for (int x = 0; x < gw; ++x)
                farkli += atlas[size_t(gy + y) * size_t(tw) + size_t(gx + x)] !=
                          d->piksel[size_t(ry + y) * size_t(d->w) + size_t(rx + x)];
        EXPECT_EQ(farkli, 0u) << onaltilik(h) << " texels";
        EXPECT_FLOAT_EQ(g->AdvanceX, r->AdvanceX) << onaltilik(h);
        EXPECT_FLOAT_EQ(g->X0, r->X0) << onaltilik(h);
        EXPECT_FLOAT_EQ(g->Y0, r->Y0) << onaltilik(h) << ": placed as the faces place it";
        EXPECT_FLOAT_EQ(g->Y1, r->Y1) << onaltilik(h);
    }
}

// The characters of `metin` that a layout must draw (each as itself or its capital, as a painter
// may write it), the blank and the hyphen left aside.
void hepsi_cizildi(const std::u32string& cizilen, std::string_view metin) {
    for (char32_t h : u32(metin)) {
        if (h <= ' ' || h == U'-') continue;
        const std::u32string buyuk = u32(harf::turkce_buyuk_harf(utf8(h)));
        EXPECT_TRUE(cizilen.find(h) != std::u32string::npos ||
                    (buyuk.size() == 1 && cizilen.find(buyuk[0]) != std::u32string::npos))
            << onaltilik(h) << " of " << metin << " not drawn";
    }
}

// The renderer paints `d` on a W × H target and the same layout is made again: the characters
// it draws, and whether the picture is that layout.
struct Boyanan {
    Hedef resim;
    std::u32string cizilen;
    bool eksik_kalmadi = false;  // laying it out again asked for no character the atlas lacks
};

Boyanan boya(gpu::Baglam& b, GrafikCizici& c, const grafik::GrafikDurumu& d, const grafik::YayinGorselleri& gorseller,
             uint32_t W, uint32_t H) {
    Boyanan s;
    s.resim = hedef_kur(b, W, H);
    c.ciz(d, gorseller, W, H);
    oku(s.resim);
    const float ppp = float(H) / kTuvalYuksekligi;
    ImDrawList liste(&c.paylasilan());
    c.listeyi_hazirla(liste, ImVec2(float(W) / ppp, float(H) / ppp));
    const grafik::YaziAileleri aileler = c.aileler(ppp);
    grafik::grafikleri_ciz(liste, ImVec2(0, 0), ImVec2(float(W) / ppp, float(H) / ppp), d, gorseller, aileler);
    s.eksik_kalmadi = aileler.orta.eksikler->empty();
    s.cizilen = GlifDizini(c).cizilen(liste);
    Hedef yeniden = hedef_kur(b, W, H);
    c.listeyi_ciz(liste, W, H, ppp);
    oku(yeniden);
    EXPECT_TRUE(s.resim.p == yeniden.p) << "the picture differs from the layout read back";
    return s;
}

}  // namespace

// Names in the scripts the faces and their fallbacks hold reach the picture as their own letters
// through every on-air text (a lower third, a goal banner, the ticker, a template's text): Greek,
// Cyrillic, Romanian, Azerbaijani, a football sign and an accent typed as a combining mark, then
// two whole alphabets, more than the atlas has room for at first. The media line's renderer paints
// each; the same layout read back holds every letter (the letter or its capital, as a painter may
// write it), never the missing mark; the picture is that layout; and a glyph's texels, in the
// grown texture too, are what the faces give it when baked directly.
TEST(GrafikCizici, YazilarinHerHarfiYaziTiplerinden) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    const std::string yunan = "Γιώργος Γιακουμάκης", rus = "Зенит Санкт-Петербург", rumen = "Ștefan Țăran",
                      azeri = "Qəbələ", top = "⚽", ayrik = "Jose\xCC\x81";  // e + U+0301
    struct Durum {
        const char* ad;
        grafik::GrafikDurumu d;
        std::vector<std::string> adlar;
    };
    std::vector<Durum> durumlar;
    {
        grafik::GrafikDurumu d;
        d.alt_bant = grafik::AltBant{yunan, rumen + " · " + azeri + " " + top};
        durumlar.push_back({"alt bant", d, {yunan, rumen, azeri, top}});
    }
    {
        grafik::GrafikDurumu d;
        d.skorbord = grafik::SkorbordBilgisi{"Зенит", "Qəbələ"};  // the banner shows beside a scoreboard
        d.olay_bandi = mac::OlayBandi{rus, ayrik + " " + top, {}, {}, {}, mac::OlayTuru::gol()};
        durumlar.push_back({"gol bandı", d, {rus, "José", top}});
    }
    {
        grafik::GrafikDurumu d;
        d.duyuru = azeri + " " + top + " " + rumen + " · " + rus + " · " + ayrik;
        durumlar.push_back({"kayan yazı", d, {azeri, top, rumen, rus, "José"}});
    }
    {
        grafik::GrafikDurumu d;
        grafik::SablonYayini y;
        y.sablon.sablon_adi = "sinama";
        for (auto [tur, ust] : {std::pair{grafik::MetinKaynagi::AltbantAdi, 100}, {grafik::MetinKaynagi::DuyuruYazisi, 400},
                                {grafik::MetinKaynagi::EvAdi, 700}}) {
            grafik::SablonOgesi o;
            o.oge_turu = grafik::oge_turu::Metin{grafik::MetinKaynagi{tur, {}}};
            o.x = 20, o.y = uint16_t(ust), o.w = 960, o.h = 200;
            o.yazi_boyutu = 60;
            y.sablon.ogeler.push_back(o);
        }
        y.degerler.alt_bant = grafik::AltBant{yunan, ""};
        y.degerler.duyuru = ayrik + " " + top + " " + azeri;
        y.degerler.ev_adi = rus;
        d.sablon = y;
        durumlar.push_back({"şablon", d, {yunan, "José", top, azeri, rus}});
    }
    {
        // Whole alphabets at once, more rows than the first bake left free: the texture grows.
        // Fixed texts of a template, forty letters each.
        std::vector<std::string> parcalar;
        const std::pair<char32_t, char32_t> alfabeler[] = {{0x180, 0x24F}, {0x400, 0x45F}, {0x391, 0x3C9},
                                                           {0x531, 0x556}, {0x561, 0x586}, {0x10D0, 0x10FA}};
        std::u32string hepsi;
        for (auto [bas, son] : alfabeler)
            for (char32_t h = bas; h <= son; ++h)
                if (h != 0x3A2) hepsi += h;  // no capital final sigma
        for (size_t i = 0; i < hepsi.size(); i += 40) {
            std::string p;
            for (char32_t h : hepsi.substr(i, 40)) {
                const ImWchar w[2] = {ImWchar(h), 0};
                char t[8] = {};
                ImTextStrToUtf8(t, sizeof t, w, w + 1);
                p += t;
            }
            parcalar.push_back(p);
        }
        grafik::GrafikDurumu d;
        grafik::SablonYayini y;
        y.sablon.sablon_adi = "alfabeler";
        for (size_t i = 0; i < parcalar.size(); ++i) {
            grafik::SablonOgesi o;
            o.oge_turu = grafik::oge_turu::Metin{grafik::MetinKaynagi{grafik::MetinKaynagi::Sabit, parcalar[i]}};
            o.x = 10, o.y = uint16_t(10 + 80 * i), o.w = 980, o.h = 70;
            o.yazi_boyutu = 20;
            y.sablon.ogeler.push_back(o);
        }
        d.sablon = y;
        durumlar.push_back({"alfabeler", d, parcalar});
    }
    std::u32string harfler;
    for (const Durum& d : durumlar)
        for (const std::string& a : d.adlar)
            for (char32_t h : u32(a))
                if (h > ' ' && harfler.find(h) == std::u32string::npos) harfler += h;

    const uint32_t W = 1920, H = 1080;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Boyanan s = boya(*b, *c, d.d, gorseller, W, H);
        EXPECT_EQ(s.cizilen.find(U'?'), std::u32string::npos) << "the missing mark was drawn";
        for (const std::string& a : d.adlar) hepsi_cizildi(s.cizilen, a);
    }

    int tw = 0, th = 0;
    atlas_dokusu(*c, tw, th);
    EXPECT_GT(th, c->orta()->ContainerAtlas->TexHeight) << "the texture grew for the alphabets";
    yuzlerdeki_gibi(*c, harfler);
}

// Texts whose new characters only a fallback face holds, each its own batch: a ball alone, a star
// before a name whose letters the atlas has, an Armenian, a Georgian and a Hebrew name, the keycap
// mark, a check mark, a Roman numeral, the manat sign, a West African capital and a letter of Latin
// Extended Additional that Plex lacks, through a lower third, the ticker, a goal banner and a
// template's fixed text. The media line's renderer paints each and lives; the layout draws every
// character, never the missing mark, from the fallback's glyphs as the faces give them.
TEST(GrafikCizici, YalnizYedekYazininHarfleriYedektenCizilir) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    struct Durum {
        const char* ad;
        std::string metin;
        enum Yol { AltBant, Duyuru, GolBandi, Sablon } yol;
    };
    const Durum durumlar[] = {
        {"top", "⚽", Durum::AltBant},
        {"yıldız", "★ Yıldız", Durum::AltBant},
        {"ermenice", "Հենրիխ Մխիթարյան", Durum::Duyuru},
        {"gürcüce", "ხვიჩა კვარაცხელია", Durum::AltBant},
        {"ibranice", "ערן זהבי", Durum::GolBandi},
        {"tuş", "Skor 1\u20E3", Durum::Duyuru},
        {"onay", "✅", Durum::Sablon},
        {"roma rakamı", "Ⅱ. Lig", Durum::Duyuru},
        {"manat", "10 ₼", Durum::AltBant},
        {"açık e", "Ɛdu Mensah", Durum::AltBant},
        {"latin ek", "Ḥasan Ẓahir", Durum::GolBandi},
        {"şablonda top", "GOL ⚽", Durum::Sablon},
    };
    std::u32string harfler;
    const uint32_t W = 1280, H = 720;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        grafik::GrafikDurumu g;
        switch (d.yol) {
            case Durum::AltBant: g.alt_bant = grafik::AltBant{d.metin, ""}; break;
            case Durum::Duyuru: g.duyuru = d.metin; break;
            case Durum::GolBandi:
                g.skorbord = grafik::SkorbordBilgisi{"Maccabi", "Ajax"};
                g.olay_bandi = mac::OlayBandi{"Maccabi", d.metin, {}, {}, {}, mac::OlayTuru::gol()};
                break;
            case Durum::Sablon: {
                grafik::SablonYayini y;
                y.sablon.sablon_adi = "sinama";
                grafik::SablonOgesi o;
                o.oge_turu = grafik::oge_turu::Metin{grafik::MetinKaynagi{grafik::MetinKaynagi::Sabit, d.metin}};
                o.x = 20, o.y = 100, o.w = 960, o.h = 200;
                o.yazi_boyutu = 60;
                y.sablon.ogeler.push_back(o);
                g.sablon = y;
                break;
            }
        }
        const Boyanan s = boya(*b, *c, g, gorseller, W, H);
        EXPECT_EQ(s.cizilen.find(U'?'), std::u32string::npos) << "the missing mark was drawn";
        hepsi_cizildi(s.cizilen, d.metin);
        for (char32_t h : u32(d.metin))
            if (h > 0x24F && h != U'⚽' && h != U'★' && harfler.find(h) == std::u32string::npos) harfler += h;
    }
    harfler += U"⚽★";
    yuzlerdeki_gibi(*c, harfler);
}

// A batch that mixes a character a fallback holds with ones no face holds (Tibetan, Yi): the
// renderer lives, the held one is drawn from its fallback, the others keep the missing mark, and
// the next frame bakes nothing again for them.
TEST(GrafikCizici, HicbirYazininTutmadigiHarfEksikIsaretiyle) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    grafik::GrafikDurumu d;
    d.alt_bant = grafik::AltBant{"♞ \u0F40 \uA000", "Satranç"};
    const uint32_t W = 1280, H = 720;
    const Boyanan s = boya(*b, *c, d, gorseller, W, H);
    EXPECT_NE(s.cizilen.find(U'♞'), std::u32string::npos);
    EXPECT_EQ(std::count(s.cizilen.begin(), s.cizilen.end(), U'?'), 2) << "the missing mark for each";
    const ImVec2 boyut = c->atlas_boyutu();
    const Boyanan yine = boya(*b, *c, d, gorseller, W, H);
    EXPECT_FALSE(c->eksik_harfleri_ekle()) << "nothing baked again";
    EXPECT_TRUE(yine.resim.p == s.resim.p);
    EXPECT_EQ(c->atlas_boyutu().y, boyut.y);
    yuzlerdeki_gibi(*c, U"♞");
}

// The invisible format characters, whatever text brings them (a team name with a trailing
// left-to-right mark, a ticker wrapped in a right-to-left override, a name with a joiner or a
// non-joiner, a ball and a digit with the emoji selector, a byte-order mark, a word joiner, an
// isolate): the picture is the one of the text without them, pixel for pixel, and laying it out asks
// the atlas for nothing: they draw no mark, no bar, and start no bake.
TEST(GrafikCizici, BicimKarakterleriCizilmez) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    struct Durum {
        const char* ad;
        std::string metin, temiz;
        bool takim;  // the home team's name on the scoreboard, else the ticker
    };
    const Durum durumlar[] = {
        {"soldan sağa işareti", "Galatasaray\u200E", "Galatasaray", true},
        {"sağdan sola işareti", "\u200FGalatasaray", "Galatasaray", true},
        {"birleştirici", "Kartal\u200Dlar", "Kartallar", true},
        {"ayırıcı", "Sara\u200Cy", "Saray", true},
        {"sıfır genişlikte boşluk", "Sa\u200Bray", "Saray", true},
        {"yön çevirme", "\u202EGOL\u202C 1-0", "GOL 1-0", false},
        {"yalıtım", "\u2066Skor\u2069 \u2067GOL\u2069", "Skor GOL", false},
        {"emoji seçicisi", "Skor 1\uFE0F", "Skor 1", false},
        {"top ve seçici", "GOL ⚽\uFE0F", "GOL ⚽", false},
        {"metin seçicisi", "★\uFE0E Yıldız", "★ Yıldız", false},
        {"bayt sırası işareti", "\uFEFFSon dakika", "Son dakika", false},
        {"kelime birleştirici", "Son\u2060dakika\u2064", "Sondakika", false},
    };
    const uint32_t W = 1280, H = 720;
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto durum = [&](const std::string& m) {
            grafik::GrafikDurumu g;
            if (d.takim) g.skorbord = grafik::SkorbordBilgisi{m, "Fenerbahçe", "12'"};
            else g.duyuru = m;
            return g;
        };
        const Boyanan temiz = boya(*b, *c, durum(d.temiz), gorseller, W, H);
        const Boyanan kirli = boya(*b, *c, durum(d.metin), gorseller, W, H);
        EXPECT_TRUE(kirli.eksik_kalmadi) << "the format characters asked the atlas for glyphs";
        EXPECT_EQ(kirli.cizilen, temiz.cizilen);
        EXPECT_TRUE(kirli.resim.p == temiz.resim.p) << "the picture differs from the text without them";
        for (char32_t h : u32(d.metin)) {
            if (!metin::bicim_karakteri_mi(h)) continue;
            for (const ImFont* f : c->aileler(1).orta.boylar)
                EXPECT_EQ(f->FindGlyphNoFallback(ImWchar(h)), nullptr) << onaltilik(h) << " was baked";
        }
    }
}

// A season's names typed live, one keystroke a new letter: the Cyrillic, Greek, Armenian and
// Georgian letters, 224 of them, each typed at the end of the ticker's word as the operator types
// it. Every letter airs drawn from the faces, the atlas never refuses one, and the texture stays
// within the 8192 rows it may grow to (32 MiB); at the end every glyph of every size of both
// families, the first bake's and those placed since, still sits on whole texels with its empty ring.
TEST(GrafikCizici, HarfHarfYazilanDortAlfabeSigar) {
    auto b = baglam();
    ASSERT_TRUE(b);
    auto c = GrafikCizici::kur(*b);
    ASSERT_TRUE(c) << c.hata();
    grafik::YayinGorselleri gorseller(grafik::DokuYapici{});
    std::u32string harfler;
    for (auto [bas, son] : {std::pair<char32_t, char32_t>{0x410, 0x44F}, {0x401, 0x401}, {0x451, 0x451},
                            {0x391, 0x3A9}, {0x3B1, 0x3C9}, {0x531, 0x556}, {0x561, 0x586}, {0x10D0, 0x10F0}})
        for (char32_t h = bas; h <= son; ++h)
            if (h != 0x3A2) harfler += h;
    ASSERT_GE(harfler.size(), 220u);
    const uint32_t W = 1280, H = 720;
    const float ppp = float(H) / kTuvalYuksekligi;
    std::string kelime;
    size_t cizilmeyen = 0;
    for (size_t i = 0; i < harfler.size(); ++i) {
        // Words of eight letters, as names are: the ticker keeps them whole on the strip.
        if (i % 8 == 0) kelime.clear();
        kelime += utf8(harfler[i]);
        grafik::GrafikDurumu d;
        d.duyuru = "Kadro: " + kelime;
        Hedef t = hedef_kur(*b, W, H);
        c->ciz(d, gorseller, W, H);
        oku(t);
        ImDrawList liste(&c->paylasilan());
        c->listeyi_hazirla(liste, ImVec2(float(W) / ppp, float(H) / ppp));
        grafik::grafikleri_ciz(liste, ImVec2(0, 0), ImVec2(float(W) / ppp, float(H) / ppp), d, gorseller, c->aileler(ppp));
        const std::u32string cizilen = GlifDizini(*c).cizilen(liste);
        if (cizilen.find(harfler[i]) == std::u32string::npos || cizilen.find(U'?') != std::u32string::npos) {
            ADD_FAILURE() << onaltilik(harfler[i]) << ", letter " << i + 1 << ", not drawn";
            if (++cizilmeyen > 3) return;
        }
        EXPECT_LE(c->atlas_boyutu().y, 8192) << "letter " << i + 1;
    }
    int tw = 0, th = 0;
    const std::vector<uint8_t> atlas = atlas_dokusu(*c, tw, th);
    EXPECT_LE(th, 8192);
    EXPECT_EQ(size_t(tw) * size_t(th), size_t(c->atlas_boyutu().x) * size_t(c->atlas_boyutu().y));
    std::printf("[   ÖLÇÜ   ] %zu harf sonra yazı atlası %d × %d (ilk baskı %d satır)\n", harfler.size(), tw, th,
                c->atlas_taban_yuksekligi());
    const float taban = float(c->atlas_taban_yuksekligi());
    for (const grafik::YaziAilesi& a : {c->aileler(1).orta, c->aileler(1).kalin})
        for (const ImFont* f : a.boylar)
            for (const ImFontGlyph& g : f->Glyphs)
                if (g.Visible && glif_murekkebi(atlas, tw, th, taban, g,
                                                onaltilik(g.Codepoint) + " " + std::to_string(f->FontSize)) < 0)
                    return;
    for (char32_t h : harfler)
        for (const grafik::YaziAilesi& a : {c->aileler(1).orta, c->aileler(1).kalin})
            for (const ImFont* f : a.boylar) ASSERT_TRUE(f->FindGlyphNoFallback(ImWchar(h))) << onaltilik(h);
    // A sample of each script in the grown texture holds what the faces give it.
    yuzlerdeki_gibi(*c, U"ЖяΩλԱֆაჰ");
}
