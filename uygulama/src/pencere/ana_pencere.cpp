#include "uygulama/src/pencere/ana_pencere.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <vector>

#include "kare/sistem/gpu_hedefi.h"
#include "uygulama/src/grafik/urun_logosu.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/pencere/acilis_ekrani.h"
#include "uygulama/src/pencere/ekran_kaybi.h"

namespace pencere {

namespace {

int olc(int k, float s) { return acilis::yuvarla(double(k) * double(s)); }

}  // namespace

AnaPencere::~AnaPencere() {
    // With the display gone the window, its GL context and the GUI back ends' objects went with the
    // connection: freeing them would call into it (the context adopted by the GPU layer says it is
    // current nowhere by then, so nothing is deleted on it). The process ends right after.
    if (ekran_kaybi::kayboldu()) {
        (void)arayuz_.release();
        gpu_.reset();
        return;
    }
    // The GUI back end frees its GL objects on the context it made them on.
    if (arayuz_ && gl_) gecerli_yap();
    resim_ = PencereResmi{};
    arayuz_.reset();
    gpu_.reset();
    if (gl_) SDL_GL_DeleteContext(gl_);
    if (pencere_) SDL_DestroyWindow(pencere_);
}

Sonuc<std::unique_ptr<AnaPencere>, std::string> AnaPencere::olustur(float olcek) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    auto p = std::make_unique<AnaPencere>();
    p->olcek_ = olcek;
    p->pencere_ = SDL_CreateWindow("Vavudevi", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, olc(1360, olcek),
                                   olc(860, olcek), SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!p->pencere_) return hata(std::string(SDL_GetError()));
    SDL_SysWMinfo bilgi;
    SDL_VERSION(&bilgi.version);
    if (SDL_GetWindowWMInfo(p->pencere_, &bilgi) && bilgi.subsystem == SDL_SYSWM_X11) p->x_ = bilgi.info.x11.display;
    SDL_SetWindowMinimumSize(p->pencere_, olc(900, olcek), olc(700, olcek));
    simgeleri_koy(p->pencere_);
    return p;
}

std::optional<std::string> AnaPencere::gl_kur() {
    SDL_GLContext c = SDL_GL_CreateContext(pencere_);
    if (!c) return std::string(SDL_GetError());
    if (SDL_GL_MakeCurrent(pencere_, c) != 0) {
        std::string e = SDL_GetError();
        SDL_GL_DeleteContext(c);
        return e;
    }
    SDL_GL_SetSwapInterval(1);
    SDL_Window* w = pencere_;
    // Once the display is gone the context is current nowhere and never made current again: the GPU
    // layer then only queues the deletions of its objects, and no GL call reaches the connection.
    auto b = gpu::Baglam::benimse({[w, c] { return !ekran_kaybi::kayboldu() && SDL_GL_MakeCurrent(w, c) == 0; },
                                   [w] {
                                       if (!ekran_kaybi::kayboldu()) SDL_GL_MakeCurrent(w, nullptr);
                                   },
                                   [c] { return !ekran_kaybi::kayboldu() && SDL_GL_GetCurrentContext() == c; }});
    if (!b) {
        SDL_GL_DeleteContext(c);
        return std::move(b).hata();
    }
    gl_ = c;
    gpu_ = std::move(b).deger();
    // The window's context is a device of its own (no share groups): the previews upload the
    // sources' pictures to it and submit there.
    kare::sistem::kuyruk_kaydet(gpu_, gpu_);
    return std::nullopt;
}

void AnaPencere::arayuz_baglami_olustur() {
    if (arayuz_) return;
    arayuz_ = arayuz::Baglam::olustur();
    tema::stili_kur(*arayuz_);
    arayuz_->ekran_olcegi_ayarla(olcek_);
}

std::optional<std::string> AnaPencere::arka_uclari_kur() {
    if (!arayuz_->sdl_kur(pencere_, gl_)) return std::string("SDL arka ucu kurulamadı");
    if (!arayuz_->gl_kur()) return std::string("OpenGL arka ucu kurulamadı");
    return std::nullopt;
}

uint32_t AnaPencere::kimlik() const { return SDL_GetWindowID(pencere_); }

int AnaPencere::yenileme_hizi() const {
    // The display's current mode, not the window's full-screen one: the window is not full screen.
    const int ekran = SDL_GetWindowDisplayIndex(pencere_);
    SDL_DisplayMode kip{};
    if (ekran < 0 || SDL_GetCurrentDisplayMode(ekran, &kip) != 0) return 0;
    return kip.refresh_rate;
}

bool AnaPencere::gecerli_yap() const {
    return gl_ && !ekran_kaybi::kayboldu() && SDL_GL_MakeCurrent(pencere_, gl_) == 0;
}

void simgeleri_koy(SDL_Window* pencere) {
    SDL_SysWMinfo bilgi;
    SDL_VERSION(&bilgi.version);
    if (!SDL_GetWindowWMInfo(pencere, &bilgi) || bilgi.subsystem != SDL_SYSWM_X11) return;
    const auto logo = acilis::logo_isareti();
    if (!logo) return;
    // _NET_WM_ICON: width, height, then ARGB pixels, each in a 32-bit CARDINAL (a long for Xlib).
    std::vector<unsigned long> veri;
    for (uint32_t boy : {32u, 256u}) {
        const auto rgba = urun_logosu::olcekle(logo->rgba, logo->genislik, logo->yukseklik, boy, boy);
        veri.push_back(boy);
        veri.push_back(boy);
        for (size_t i = 0; i < size_t(boy) * boy; ++i) {
            const uint8_t* p = &rgba[i * 4];
            veri.push_back((unsigned long)p[3] << 24 | (unsigned long)p[0] << 16 | (unsigned long)p[1] << 8 | p[2]);
        }
    }
    Display* d = bilgi.info.x11.display;
    XChangeProperty(d, bilgi.info.x11.window, XInternAtom(d, "_NET_WM_ICON", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(veri.data()), int(veri.size()));
    XFlush(d);
}

}  // namespace pencere
