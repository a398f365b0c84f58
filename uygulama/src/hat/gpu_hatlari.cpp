#include "uygulama/src/hat/gpu_hatlari.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "kare/sistem/gpu_hedefi.h"
#include "ortak/ceviri.h"

namespace hat {

namespace {

// The NV12 conversion: one full-screen triangle, crop then flips on the texture coordinates,
// BT.709 video range to RGB, then brightness, contrast and saturation.
constexpr const char* nv12_ortak = R"(#version 330 core
layout(std140) uniform Donusum {
    uint bayrak;
    uint _a;
    uint _b;
    uint _c;
    vec4 kirp;
    vec4 renk;
};
)";

constexpr const char* nv12_vs = R"(
noperspective out vec2 uv;
uniform int kaydirma_ornegi;
uniform int ust_satir_ilk;
vec4 ucgen() {
    int i = gl_VertexID;
    float x = float(((i << 1) & 2) * 2 - 1);
    float y = float((i & 2) * 2 - 1);
    vec2 t = vec2((x + 1.0) * 0.5, 1.0 - (y + 1.0) * 0.5);
    t = kirp.xy + t * kirp.zw;
    if ((bayrak & 1u) != 0u) t.x = 1.0 - t.x;
    if ((bayrak & 2u) != 0u) t.y = 1.0 - t.y;
    uv = t;
    return vec4(x, y, 0.0, 1.0);
}
void main() {
    vec4 k = ucgen();
#ifdef KAYDIR
    k.x += float(kaydirma_ornegi - 4000) / 1000.0;
#endif
    // A preview texture is read by the interface top row first; composed targets are GL-upright.
    if (ust_satir_ilk != 0) k.y = -k.y;
    gl_Position = k;
}
)";

constexpr const char* nv12_fs = R"(
// The triangle is flat (w = 1): plain interpolation spares a software GPU a divide per pixel.
noperspective in vec2 uv;
out vec4 cikti;
uniform sampler2D y_duzlem;
uniform sampler2D c_duzlem;
// BT.709 video range, Y' = (Y*255 - 16) / 219 and Cb, Cr = (C*255 - 128) / 224, folded with the
// colour matrix into one affine map the compiler works out once: a software GPU then spends three
// multiply-adds per channel on it.
const float ky = 255.0 / 219.0, kc = 255.0 / 224.0, oy = -16.0 / 219.0, oc = -128.0 / 224.0;
const mat3 yuv_matris = mat3(ky, ky, ky, 0.0, -0.1873 * kc, 1.8556 * kc, 1.5748 * kc, -0.4681 * kc, 0.0);
const vec3 yuv_kayma = vec3(oy + 1.5748 * oc, oy - (0.1873 + 0.4681) * oc, oy + 1.8556 * oc);
// Unclamped: an 8-bit target clamps what it stores (and what it blends) to 0..1 by itself.
vec3 yuv_rgb(vec2 t) {
    return yuv_matris * vec3(texture(y_duzlem, t).r, texture(c_duzlem, t).rg) + yuv_kayma;
}
void main() {
    vec3 c = yuv_rgb(uv);
#ifndef RENK_YOK
    c = (clamp(c, 0.0, 1.0) - 0.5) * renk.y + (0.5 + renk.x);
    float l = dot(c, vec3(0.2126, 0.7152, 0.0722));
    c = clamp(l + (c - l) * renk.z, 0.0, 1.0);
#endif
    cikti = vec4(c, 1.0);
}
)";

// The cut's texture coordinates are affine in the screen: worked out at the three corners and
// interpolated flat, a software GPU spends no arithmetic per pixel on them (about a fifth of the
// pass at 1080 × 1920).
constexpr const char* kirp_vs = R"(#version 330 core
layout(std140) uniform Kirp { vec4 alan; };
noperspective out vec2 uv;
void main() {
    int i = gl_VertexID;
    float x = float(((i << 1) & 2) * 2 - 1);
    float y = float((i & 2) * 2 - 1);
    vec2 t = alan.xy + vec2((x + 1.0) * 0.5, 1.0 - (y + 1.0) * 0.5) * alan.zw;
    // The composed frame is GL-upright: its top row is the texture's last.
    uv = vec2(t.x, 1.0 - t.y);
    gl_Position = vec4(x, y, 0.0, 1.0);
}
)";

constexpr const char* kirp_fs = R"(#version 330 core
noperspective in vec2 uv;
out vec4 cikti;
uniform sampler2D kaynak;
void main() { cikti = vec4(texture(kaynak, uv).rgb, 1.0); }
)";

Sonuc<GLuint, std::string> derle(GLenum tur, std::initializer_list<const char*> parcalar) {
    std::vector<const char*> p(parcalar);
    GLuint s = glCreateShader(tur);
    glShaderSource(s, GLsizei(p.size()), p.data(), nullptr);
    glCompileShader(s);
    GLint tamam = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &tamam);
    if (!tamam) {
        char t[1024] = {};
        glGetShaderInfoLog(s, sizeof t - 1, nullptr, t);
        glDeleteShader(s);
        return hata(std::string("gölgelendirici derlenemedi: ") + t);
    }
    return s;
}

gpu::Nesne tampon_kur(gpu::Baglam& b, const char* etiket, GLsizeiptr boyut) {
    GLuint t = 0;
    glGenBuffers(1, &t);
    glBindBuffer(GL_UNIFORM_BUFFER, t);
    glBufferData(GL_UNIFORM_BUFFER, boyut, nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    b.etiketle(GL_BUFFER, t, etiket);
    return b.sar(gpu::Nesne::Tur::Tampon, t);
}

void nv12_baglamalari(GLuint p) {
    glUniformBlockBinding(p, glGetUniformBlockIndex(p, "Donusum"), 0);
    glUseProgram(p);
    glUniform1i(glGetUniformLocation(p, "y_duzlem"), 0);
    glUniform1i(glGetUniformLocation(p, "c_duzlem"), 1);
    glUseProgram(0);
}

// `n` Cb, Cr pairs as RGBA words: red and green, blue 0, alpha 1 (the pair read as one
// little-endian word). The two rows never overlap, which lets the compiler widen many pairs a step.
void renk_satirini_genislet(const uint8_t* __restrict s, uint32_t* __restrict d, size_t n) {
    for (size_t x = 0; x < n; ++x) {
        uint16_t uv;
        std::memcpy(&uv, s + 2 * x, 2);
        d[x] = uint32_t(uv) | 0xFF000000u;
    }
}

// The 48-byte std140 block: bayrak and padding at 0, kirp at 16, renk at 32.
struct DonusumBlogu {
    uint32_t bayrak, a, b, c;
    float kirp[4];
    float renk[4];
};
static_assert(sizeof(DonusumBlogu) == 48);

}  // namespace

Sonuc<gpu::Nesne, std::string> program_kur(gpu::Baglam& b, const char* etiket, std::initializer_list<const char*> vs,
                                          std::initializer_list<const char*> fs) {
    auto v = derle(GL_VERTEX_SHADER, vs);
    if (!v) return hata(std::move(v).hata());
    auto f = derle(GL_FRAGMENT_SHADER, fs);
    if (!f) {
        glDeleteShader(*v);
        return hata(std::move(f).hata());
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, *v);
    glAttachShader(p, *f);
    glLinkProgram(p);
    glDeleteShader(*v);
    glDeleteShader(*f);
    GLint tamam = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &tamam);
    if (!tamam) {
        char t[1024] = {};
        glGetProgramInfoLog(p, sizeof t - 1, nullptr, t);
        glDeleteProgram(p);
        return hata(std::string("gölgelendirici bağlanamadı: ") + t);
    }
    b.etiketle(GL_PROGRAM, p, etiket);
    return b.sar(gpu::Nesne::Tur::Program, p);
}

gpu::Nesne ornekleyici_kur(gpu::Baglam& b, const char* etiket) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_R, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameterf(s, GL_TEXTURE_MIN_LOD, 0);
    glSamplerParameterf(s, GL_TEXTURE_MAX_LOD, 32);
    b.etiketle(GL_SAMPLER, s, etiket);
    return b.sar(gpu::Nesne::Tur::Ornekleyici, s);
}

Sonuc<OnizlemeHatti, std::string> onizleme_hatti_kur(gpu::Baglam& b, bool ust_satir_ilk) {
    auto p = program_kur(b, "onizleme-hat", {nv12_ortak, nv12_vs}, {nv12_ortak, nv12_fs});
    if (!p) return hata(std::move(p).hata());
    auto yalin = program_kur(b, "onizleme-hat-yalin", {nv12_ortak, nv12_vs}, {nv12_ortak, "#define RENK_YOK 1\n", nv12_fs});
    if (!yalin) return hata(std::move(yalin).hata());
    for (GLuint ad : {p->ad(), yalin->ad()}) {
        nv12_baglamalari(ad);
        glUseProgram(ad);
        glUniform1i(glGetUniformLocation(ad, "ust_satir_ilk"), ust_satir_ilk ? 1 : 0);
    }
    glUseProgram(0);
    OnizlemeHatti h;
    h.program = std::move(*p);
    h.yalin_program = std::move(*yalin);
    h.ornekleyici = ornekleyici_kur(b, "onizleme-ornekleyici");
    h.yakin_ornekleyici = ornekleyici_kur(b, "onizleme-yakin");
    glSamplerParameteri(h.yakin_ornekleyici.ad(), GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(h.yakin_ornekleyici.ad(), GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    GLuint d = 0;
    glGenVertexArrays(1, &d);
    h.dizi = b.sar(gpu::Nesne::Tur::DiziNesnesi, d);
    h.donusum_tamponu = tampon_kur(b, "onizleme-donusum", sizeof(DonusumBlogu));
    return h;
}

Sonuc<GecisHatlari, std::string> gecis_hatlari_kur(gpu::Baglam& b) {
    auto p = program_kur(b, "gecis-kaydir", {nv12_ortak, "#define KAYDIR 1\n", nv12_vs}, {nv12_ortak, nv12_fs});
    if (!p) return hata(std::move(p).hata());
    nv12_baglamalari(p->ad());
    GecisHatlari g;
    g.kaydirma_ornegi = glGetUniformLocation(p->ad(), "kaydirma_ornegi");
    g.kaydir = std::move(*p);
    return g;
}

Sonuc<KirpmaHatti, std::string> kirpma_hatti_kur(gpu::Baglam& b) {
    auto p = program_kur(b, "kirp-hat", {kirp_vs}, {kirp_fs});
    if (!p) return hata(std::move(p).hata());
    glUniformBlockBinding(p->ad(), glGetUniformBlockIndex(p->ad(), "Kirp"), 1);
    glUseProgram(p->ad());
    glUniform1i(glGetUniformLocation(p->ad(), "kaynak"), 0);
    glUseProgram(0);
    KirpmaHatti h;
    h.program = std::move(*p);
    h.ornekleyici = ornekleyici_kur(b, "kirp-ornekleyici");
    h.alan_tamponu = tampon_kur(b, "kirp-alani", 16);
    GLuint d = 0;
    glGenVertexArrays(1, &d);
    h.dizi = b.sar(gpu::Nesne::Tur::DiziNesnesi, d);
    return h;
}

Donusum yuvadan_donusum(uint8_t cevirme, uint32_t kirpma, uint32_t renk) {
    auto bayt = [](uint32_t v, int i) { return std::min<uint32_t>((v >> (8 * i)) & 0xFF, 40); };
    const float l = float(bayt(kirpma, 0)) / 100, t = float(bayt(kirpma, 1)) / 100;
    const float r = float(bayt(kirpma, 2)) / 100, a = float(bayt(kirpma, 3)) / 100;
    auto isaretli = [](uint32_t v, int i) { return std::clamp<int>(int8_t((v >> (8 * i)) & 0xFF), -50, 50); };
    Donusum d;
    d.bayrak = cevirme;
    d.kirp = {l, t, 1 - l - r, 1 - t - a};
    d.renk = {float(isaretli(renk, 0)) / 100, 1 + float(isaretli(renk, 1)) / 100, 1 + 2 * float(isaretli(renk, 2)) / 100};
    return d;
}

uint32_t kirpilmis_boyut(uint32_t boyut, float oran) {
    const double v = std::round(double(boyut) * double(oran));
    return uint32_t(std::clamp(v, 1.0, double(UINT32_MAX)));
}

Sonuc<std::shared_ptr<Nv12Dokulari>, std::string> gpuya_yukle(const yakalama::YakalamaKaresi& kare,
                                                              const std::shared_ptr<gpu::Baglam>& baglam) {
    const uint32_t w = kare.genislik, h = kare.yukseklik;
    if (w == 0 || h == 0) return hata(std::string(ceviri::t("gelen karenin boyutu 0 — tampon okunamadı")));
    if (auto p = std::dynamic_pointer_cast<Nv12Dokulari>(kare.gpu_parcasi(baglam.get()))) return p;
    const std::string wm = std::to_string(w), hm = std::to_string(h);
    auto basarisiz = [&] {
        return ceviri::t_doldur("düzlem yükleme BAŞARISIZ ({g}×{y}) — GPU dokusu kurulamadı", {{"g", wm}, {"y", hm}});
    };
    if (!kare::sistem::kuyruk_bul(baglam) || !baglam->bu_is_parcaciginda_gecerli()) return hata(basarisiz());
    const size_t y_boyu = size_t(w) * h, c_satiri = size_t(w & ~1u), c_boyu = c_satiri * (h / 2);
    if (kare.baytlar.size() < y_boyu + c_boyu) return hata(basarisiz());

    auto p = std::make_shared<Nv12Dokulari>();
    p->aygit = baglam.get();
    p->genislik = w;
    p->yukseklik = h;
    const GLsizei cw = GLsizei(std::max(w / 2, 1u)), ch = GLsizei(std::max(h / 2, 1u));
    // Four bytes a chroma texel (the upload fills blue 0, alpha 1): llvmpipe filters RGBA8 on its
    // packed 8-bit path but not RG8, so a 1080p conversion pass costs ~15 % less processor, for
    // 1 MB more texture per picture.
    p->y = baglam->yeniden_doku_al({GL_R8, w, h}, "nv12-y");
    p->c = baglam->yeniden_doku_al({GL_RGBA8, uint32_t(cw), uint32_t(ch)}, "nv12-c");
    if (!p->y || !p->c) {
        glBindTexture(GL_TEXTURE_2D, 0);
        return hata(basarisiz());
    }
    // 1366 is no multiple of 4: rows are tight.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, p->y.ad());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(w), GLsizei(h), GL_RED, GL_UNSIGNED_BYTE, kare.baytlar.data());
    glBindTexture(GL_TEXTURE_2D, p->c.ad());
    if (h >= 2 && w >= 2) {
        // The driver widens RG rows to RGBA texel by texel on a generic path that cost three times
        // the luma's copy; widened here into a buffer kept per thread, the upload is a plain copy.
        thread_local std::vector<uint32_t> genis;
        const size_t cg = w / 2, cy = h / 2;
        genis.resize(cg * cy);
        const uint8_t* kaynak = kare.baytlar.data() + y_boyu;
        for (size_t r = 0; r < cy; ++r) renk_satirini_genislet(kaynak + r * c_satiri, genis.data() + r * cg, cg);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, GLsizei(cg), GLsizei(cy), GL_RGBA, GL_UNSIGNED_BYTE, genis.data());
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    kare.gpu_parcasi_koy(p);
    return p;
}

Gorunum gorunume_cevir(double x, double y, double w, double h, uint32_t hedef_yukseklik) {
    const long x0 = std::lround(x), x1 = std::lround(x + w);
    const long alt = std::lround(double(hedef_yukseklik) - (y + h)), ust = std::lround(double(hedef_yukseklik) - y);
    return Gorunum{GLint(x0), GLint(alt), GLsizei(std::max(0L, x1 - x0)), GLsizei(std::max(0L, ust - alt))};
}

void nv12_ciz(const OnizlemeHatti& h, const GecisHatlari* g, const Nv12Dokulari& kare, const Donusum& d,
              Karisim karisim, float sabit, int kaydirma) {
    const DonusumBlogu blok{d.bayrak, 0, 0, 0, {d.kirp[0], d.kirp[1], d.kirp[2], d.kirp[3]}, {d.renk[0], d.renk[1], d.renk[2], 0}};
    glBindBuffer(GL_UNIFORM_BUFFER, h.donusum_tamponu.ad());
    glBufferData(GL_UNIFORM_BUFFER, sizeof blok, &blok, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, h.donusum_tamponu.ad());
    // Untouched colour is most pictures: a software GPU then skips three steps per pixel.
    const bool renk_yok = d.renk == std::array<float, 3>{0, 1, 1} && h.yalin_program;
    GLuint program = renk_yok ? h.yalin_program.ad() : h.program.ad();
    switch (karisim) {
        case Karisim::Yok: glDisable(GL_BLEND); break;
        case Karisim::Karart:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendColor(sabit, sabit, sabit, sabit);
            glBlendFuncSeparate(GL_ZERO, GL_ONE_MINUS_CONSTANT_COLOR, GL_ZERO, GL_ONE);
            break;
        case Karisim::Ekle:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendColor(sabit, sabit, sabit, sabit);
            glBlendFuncSeparate(GL_CONSTANT_COLOR, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case Karisim::Kaydir:
            glEnable(GL_BLEND);
            glBlendEquation(GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ZERO, GL_ZERO, GL_ONE);
            if (g) program = g->kaydir.ad();
            break;
    }
    glUseProgram(program);
    if (karisim == Karisim::Kaydir && g) glUniform1i(g->kaydirma_ornegi, kaydirma);
    // One texel to one pixel, unmoved: the whole picture, uncropped, in a viewport of its own size.
    GLint gorunum[4] = {};
    glGetIntegerv(GL_VIEWPORT, gorunum);
    const bool bire_bir = karisim != Karisim::Kaydir && h.yakin_ornekleyici && GLuint(gorunum[2]) == kare.genislik &&
                          GLuint(gorunum[3]) == kare.yukseklik && d.kirp == std::array<float, 4>{0, 0, 1, 1};
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, kare.y.ad());
    glBindSampler(0, bire_bir ? h.yakin_ornekleyici.ad() : h.ornekleyici.ad());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, kare.c.ad());
    glBindSampler(1, h.ornekleyici.ad());
    glBindVertexArray(h.dizi.ad());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glActiveTexture(GL_TEXTURE0);
}

void kirpik_ciz(const KirpmaHatti& h, GLuint kaynak, const std::array<float, 4>& alan) {
    glBindBuffer(GL_UNIFORM_BUFFER, h.alan_tamponu.ad());
    glBufferData(GL_UNIFORM_BUFFER, sizeof(float) * 4, alan.data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 1, h.alan_tamponu.ad());
    glDisable(GL_BLEND);
    glUseProgram(h.program.ad());
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, kaynak);
    glBindSampler(0, h.ornekleyici.ad());
    glBindVertexArray(h.dizi.ad());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace hat
