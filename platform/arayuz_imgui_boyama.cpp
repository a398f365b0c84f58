// The paint comparison of the interface layer: what a laid-out frame would change on screen
// against the last painted one, as a trace of its draw lists (same or not) and as its triangles
// (which rectangles differ), and painting the whole frame or only those rectangles.
#include <imgui.h>
#include <imgui_internal.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>

#include "platform/arayuz.h"
#include "platform/arayuz_imgui_ic.h"
#include "platform/gl.h"

namespace arayuz {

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

namespace {

template <typename T>
void iz_ekle(std::vector<uint8_t>& iz, const T& v) {
    const auto* b = reinterpret_cast<const uint8_t*>(&v);
    iz.insert(iz.end(), b, b + sizeof v);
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

}  // namespace arayuz
