#include "uygulama/src/hat/grafik_cizici.h"

#include <cstddef>

#include "uygulama/src/grafikler.h"
#include "uygulama/src/hat/gpu_hatlari.h"

namespace hat {

namespace {

constexpr const char* grafik_vs = R"(#version 330 core
layout(location = 0) in vec2 konum;
layout(location = 1) in vec2 uv_giris;
layout(location = 2) in vec4 renk_giris;
uniform mat4 izdusum;
out vec2 uv;
out vec4 renk;
void main() {
    uv = uv_giris;
    // Vertex colours are straight; the textures are premultiplied.
    renk = vec4(renk_giris.rgb * renk_giris.a, renk_giris.a);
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

}  // namespace

Sonuc<GrafikCizici, std::string> GrafikCizici::kur(gpu::Baglam& b) {
    auto p = program_kur(b, "program-grafik", {grafik_vs}, {grafik_fs});
    if (!p) return hata(std::move(p).hata());
    GrafikCizici c;
    c.paylasilan_ = std::make_unique<ImDrawListSharedData>();
    c.izdusum_ = glGetUniformLocation(p->ad(), "izdusum");
    glUseProgram(p->ad());
    glUniform1i(glGetUniformLocation(p->ad(), "doku"), 0);
    glUseProgram(0);
    c.program_ = std::move(*p);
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

void GrafikCizici::ciz(const grafik::GrafikDurumu& durum, const grafik::YayinGorselleri& gorseller, uint32_t W,
                       uint32_t H, float ppp) {
    if (W == 0 || H == 0) return;
    if (!(ppp > 0)) ppp = float(H) / kTuvalYuksekligi;
    const ImVec2 tuval{float(W) / ppp, float(H) / ppp};
    paylasilan_->ClipRectFullscreen = ImVec4(0, 0, tuval.x, tuval.y);
    ImDrawList liste(paylasilan_.get());
    liste._ResetForNewFrame();
    liste.PushClipRect(ImVec2(0, 0), tuval);
    grafik::grafikleri_ciz(liste, ImVec2(0, 0), tuval, durum, gorseller);
    liste.PopClipRect();
    listeyi_ciz(liste, W, H, ppp);
}

void GrafikCizici::listeyi_ciz(const ImDrawList& liste, uint32_t W, uint32_t H, float ppp) {
    if (liste.VtxBuffer.Size == 0 || liste.IdxBuffer.Size == 0) return;
    // Points to clip space, the canvas's top row at the target's top (the targets are GL-upright).
    const float L = 0, R = float(W) / ppp, T = 0, B = float(H) / ppp;
    const float izdusum[16] = {2 / (R - L), 0, 0, 0, 0, 2 / (T - B), 0, 0, 0, 0, -1, 0,
                               (R + L) / (L - R), (T + B) / (B - T), 0, 1};
    glViewport(0, 0, GLsizei(W), GLsizei(H));
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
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
    for (const ImDrawCmd& k : liste.CmdBuffer) {
        if (k.ElemCount == 0 || k.UserCallback || !k.TextureId) continue;
        // Clip rectangle in points to a scissor in pixels with GL's bottom-left origin.
        const float x0 = std::max(0.f, k.ClipRect.x * ppp), y0 = std::max(0.f, k.ClipRect.y * ppp);
        const float x1 = std::min(float(W), k.ClipRect.z * ppp), y1 = std::min(float(H), k.ClipRect.w * ppp);
        if (x1 <= x0 || y1 <= y0) continue;
        glScissor(GLint(x0), GLint(float(H) - y1), GLsizei(x1 - x0 + 0.5f), GLsizei(y1 - y0 + 0.5f));
        glBindTexture(GL_TEXTURE_2D, GLuint(reinterpret_cast<uintptr_t>(k.TextureId)));
        glDrawElementsBaseVertex(GL_TRIANGLES, GLsizei(k.ElemCount),
                                 sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                                 reinterpret_cast<void*>(size_t(k.IdxOffset) * sizeof(ImDrawIdx)),
                                 GLint(k.VtxOffset));
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindSampler(0, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace hat
