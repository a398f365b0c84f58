// The key latch on the real window path: an SDL window under the test's X server, a key pressed and
// released by the X test extension before one frame still counts once.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/arayuz.h"
#include "platform/gl.h"
#include "sinama/sinama.h"
#include "uygulama/src/kit/tema.h"

namespace {

TEST(TusMandali, BirKaredeBasilipBirakilanTusBirKezSayilir) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* p = SDL_CreateWindow("tus", 0, 0, 400, 300, SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    ASSERT_NE(p, nullptr) << SDL_GetError();
    SDL_GLContext gl = SDL_GL_CreateContext(p);
    ASSERT_NE(gl, nullptr) << SDL_GetError();
    {
        auto b = arayuz::Baglam::olustur();
        tema::stili_kur(*b);
        ASSERT_TRUE(b->sdl_kur(p, gl));
        ASSERT_TRUE(b->gl_kur());
        int enter = 0;
        auto kare = [&] {
            b->kare_baslat();
            arayuz::Panel pn;
            pn.kimlik = "kok";
            b->kok().panel(pn, [&](arayuz::Ui& ui) {
                if (ui.tus_basildi(arayuz::Tus::Enter)) ++enter;
            });
            b->kare_bitir();
            b->gl_ciz();
            SDL_GL_SwapWindow(p);
        };
        // The window takes the keyboard; the pointer rests inside it.
        SDL_RaiseWindow(p);
        SDL_SetWindowInputFocus(p);
        bool odak = false;
        ASSERT_TRUE(sinama::bekle([&] {
            SDL_Event o;
            while (SDL_PollEvent(&o)) {
                if (o.type == SDL_WINDOWEVENT && o.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) odak = true;
                b->sdl_olayi(o);
            }
            kare();
            return odak || (SDL_GetWindowFlags(p) & SDL_WINDOW_INPUT_FOCUS);
        }));
        kare();
        ASSERT_EQ(enter, 0);
        ASSERT_EQ(std::system("xdotool key Return"), 0);
        // Both the press and the release reach the queue before the next frame.
        bool birakildi = false;
        ASSERT_TRUE(sinama::bekle([&] {
            SDL_PumpEvents();
            SDL_Event o;
            while (SDL_PollEvent(&o)) {
                if (o.type == SDL_KEYUP && o.key.keysym.scancode == SDL_SCANCODE_RETURN) birakildi = true;
                b->sdl_olayi(o);
            }
            return birakildi;
        }));
        kare();
        kare();
        kare();
        EXPECT_EQ(enter, 1);
    }
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(p);
    SDL_Quit();
}

}  // namespace
