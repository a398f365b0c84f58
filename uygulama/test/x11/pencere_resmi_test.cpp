// The main window's paint on the real window path: an SDL window with its GL context under the
// test's X server (software GLX, which can copy parts of the back buffer to the front). After each
// paint that put only the changed parts on screen, the window's pixels as the X server holds them
// are those of a whole paint of the same frame.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/arayuz.h"
#include "platform/gl.h"
#include "platform/gpu.h"
#include "sinama/sinama.h"
#include "uygulama/src/pencere/ana_pencere.h"
#include "uygulama/src/pencere/parca_gosterimi.h"
#include "uygulama/test/ekran/renkli_doku.h"

// Last: Xlib's macros (None, Bool) would break the test framework's headers.
#include <SDL2/SDL_syswm.h>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

// The window's pixels as 0xRRGGBB, rows from the top, as the X server holds them once it has done
// what the paint asked.
std::vector<uint32_t> ekrandaki(Display* x, Window p, int w, int h) {
    XSync(x, False);
    return x11_fiksturu::pikseller(x, p, 0, 0, w, h);
}

// The laid-out frame painted whole into a texture of its own, as 0xRRGGBB rows from the top.
std::vector<uint32_t> tam_boyanmis(arayuz::Baglam& ui, gpu::Baglam& g, int w, int h, std::array<float, 4> zemin) {
    auto hedef = gpu::cizim_hedefi_olustur(g, uint32_t(w), uint32_t(h), GL_RGBA8, "tam-boya");
    if (!hedef) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, hedef->cerceve.ad());
    glViewport(0, 0, w, h);
    glClearColor(zemin[0], zemin[1], zemin[2], zemin[3]);
    glClear(GL_COLOR_BUFFER_BIT);
    ui.gl_ciz();
    std::vector<uint8_t> p(size_t(w) * size_t(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    std::vector<uint32_t> v;
    for (int j = h - 1; j >= 0; --j)
        for (int i = 0; i < w; ++i) {
            const uint8_t* q = &p[(size_t(j) * size_t(w) + size_t(i)) * 4];
            v.push_back(uint32_t(q[0]) << 16 | uint32_t(q[1]) << 8 | q[2]);
        }
    return v;
}

TEST(PencereResmi, YalnizParcalarGosterilinceEkranTamBoyamaylaAyni) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    {
        auto olusan = pencere::AnaPencere::olustur(1.0f);
        ASSERT_TRUE(olusan) << olusan.hata();
        pencere::AnaPencere& ap = **olusan;
        ASSERT_FALSE(ap.gl_kur());
        ap.arayuz_baglami_olustur();
        ASSERT_FALSE(ap.arka_uclari_kur());
        // The path under test: the test's X server offers the copy of a part.
        ASSERT_TRUE(pencere::ParcaGosterimi::bul());
        SDL_ShowWindow(ap.sdl());
        bool gorundu = false;
        ASSERT_TRUE(sinama::bekle([&] {
            SDL_Event o;
            while (SDL_PollEvent(&o))
                if (o.type == SDL_WINDOWEVENT && o.window.event == SDL_WINDOWEVENT_EXPOSED) gorundu = true;
            return gorundu;
        }));
        SDL_SysWMinfo bilgi;
        SDL_VERSION(&bilgi.version);
        ASSERT_TRUE(SDL_GetWindowWMInfo(ap.sdl(), &bilgi));
        Display* x = ap.x_baglantisi();
        const Window xp = bilgi.info.x11.window;
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(ap.sdl(), &w, &h);
        ASSERT_GT(w, 0);

        arayuz::Baglam& ui = *ap.arayuz();
        gpu::Baglam& g = *ap.gpu();
        Renkli kirmizi(g, 0xFF0000), mavi(g, 0x0000FF);
        const std::array<float, 4> zemin{0.02f, 0.02f, 0.03f, 1};
        // One frame: a label at the top, the pictures (texture, width), a label below them, and
        // a label at the bottom of the window when `dip` is set.
        struct Kare {
            std::string metin;
            std::vector<std::pair<uint64_t, float>> resimler;
            std::string alt = "alt satır";
            std::string dip;
        };
        const auto diz = [&](const Kare& k) {
            ui.kare_baslat();
            arayuz::Panel pn;
            pn.kimlik = "kok";
            ui.kok().panel(pn, [&](arayuz::Ui& u) {
                u.etiket({k.metin});
                for (const auto& [d, gen] : k.resimler) u.gorsel(d, {gen, 36});
                if (!k.alt.empty()) u.etiket({k.alt});
                if (!k.dip.empty()) {
                    u.bosluk(float(h) - 200);
                    u.etiket({k.dip});
                }
            });
            ui.kare_bitir();
        };
        const uint64_t k = kirmizi.n.ad(), m = mavi.n.ad();
        const Kare ilk{"Akış var · 29.8 fps", {{k, 64}, {m, 64}}, "alt satır", "dipteki satır 1"};
        diz(ilk);
        ap.resim().boya(ui, g, ap.sdl(), zemin, true);
        ASSERT_EQ(ekrandaki(x, xp, w, h), tam_boyanmis(ui, g, w, h, zemin));

        struct Durum {
            const char* ne;
            Kare kare;
            std::function<void()> once;  // texture writes before the frame
        };
        const Durum durumlar[] = {
            {"aynı kare", ilk, {}},
            {"üstteki yazı", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}, "alt satır", "dipteki satır 1"}, {}},
            {"bir resmin içeriği", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}, "alt satır", "dipteki satır 1"},
             [&] { mavi.doldur(g, 0x00FF00); }},
            {"yalnız dipteki yazı", {"Akış var · 30.1 fps", {{k, 64}, {m, 64}}, "alt satır", "dipteki satır 22"}, {}},
            {"resim büyüdü", {"Akış var · 30.1 fps", {{k, 64}, {m, 128}}, "alt satır", "dipteki satır 22"}, {}},
            {"resim gitti, alt satır kaydı", {"Akış var · 30.1 fps", {{k, 64}}, "alt satır", "dipteki satır 22"}, {}},
        };
        for (const auto& d : durumlar) {
            SCOPED_TRACE(d.ne);
            if (d.once) d.once();
            diz(d.kare);
            ap.resim().boya(ui, g, ap.sdl(), zemin, false);
            EXPECT_TRUE(ekrandaki(x, xp, w, h) == tam_boyanmis(ui, g, w, h, zemin));
        }

        // The server shrinks the window before the window library hears of it: a whole paint,
        // then a part at the top, which rows counted from the old bottom put past the new edge.
        // Copying it there whole would be an X error, which ends the program.
        static int x_hatalari = 0;
        const auto eski_isleyici = XSetErrorHandler([](Display*, XErrorEvent*) {
            ++x_hatalari;
            return 0;
        });
        XResizeWindow(x, xp, unsigned(w) / 2, unsigned(h) / 2);
        XSync(x, False);
        diz({"Akış var · 30.1 fps", {{k, 64}}, "alt satır", "dipteki satır 22"});
        ap.resim().boya(ui, g, ap.sdl(), zemin, true);
        diz({"Akış var · 31.2 fps", {{k, 64}}, "alt satır", "dipteki satır 22"});
        ap.resim().boya(ui, g, ap.sdl(), zemin, false);
        XSync(x, False);
        XSetErrorHandler(eski_isleyici);
        EXPECT_EQ(x_hatalari, 0);
    }
    SDL_Quit();
}

}  // namespace
