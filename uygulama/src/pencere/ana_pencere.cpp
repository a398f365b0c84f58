#include "uygulama/src/pencere/ana_pencere.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

#include "kare/sistem/gpu_hedefi.h"
#include "uygulama/src/grafik/urun_logosu.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/pencere/acilis_ekrani.h"
#include "uygulama/src/pencere/ekran_kaybi.h"
#include "uygulama/src/pencere/ekranlar.h"

namespace pencere {

namespace {

int olc(int k, float s) { return acilis::yuvarla(double(k) * double(s)); }

// The window library keeps the window's size and place as its events last told them, and its
// minimum-size call sends that size and place to the server again. A resize or move made meanwhile
// (the operator's, or the window manager's as it maps the window) would be undone by it. While
// this is held the server carries out no other client's request, and the library has read every
// event the server sent before: what it sends then is the window as it stands, and what another
// client asked meanwhile is carried out after it.
class GuncelPencere {
public:
    GuncelPencere(SDL_Window* p, Display* x) : x_(x && (SDL_GetWindowFlags(p) & SDL_WINDOW_SHOWN) ? x : nullptr) {
        if (!x_) return;
        XGrabServer(x_);
        XSync(x_, False);
        // Only the window library's own queue fills: the event loop drains it after the frame.
        SDL_PumpEvents();
    }
    ~GuncelPencere() {
        if (!x_) return;
        XUngrabServer(x_);
        XFlush(x_);
    }
    GuncelPencere(const GuncelPencere&) = delete;
    GuncelPencere& operator=(const GuncelPencere&) = delete;

private:
    Display* x_;
};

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
    // Before the window exists its frame is unknown: the room is the usable area until it shows.
    SDL_Rect u{};
    const bool alan_var = SDL_GetDisplayUsableBounds(0, &u) == 0 && u.w > 0 && u.h > 0;
    const Dikdortgen alan = alan_var ? Dikdortgen{u.x, u.y, u.w, u.h} : Dikdortgen{0, 0, olc(1360, olcek), olc(860, olcek)};
    const Dikdortgen yer = acilis_yeri(alan, {}, olcek);
    p->pencere_ = SDL_CreateWindow("Vavudevi", alan_var ? yer.x : int(SDL_WINDOWPOS_CENTERED),
                                   alan_var ? yer.y : int(SDL_WINDOWPOS_CENTERED), yer.w, yer.h,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!p->pencere_) return hata(std::string(SDL_GetError()));
    SDL_SysWMinfo bilgi;
    SDL_VERSION(&bilgi.version);
    if (SDL_GetWindowWMInfo(p->pencere_, &bilgi) && bilgi.subsystem == SDL_SYSWM_X11) p->x_ = bilgi.info.x11.display;
    ekran_degisikliklerini_dinle(p->x_);
    p->en_az_boyut_koy({olc(900, olcek), olc(700, olcek)});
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

std::pair<Dikdortgen, Kenarlar> AnaPencere::ekran_alani() const {
    const int ekran = std::max(0, SDL_GetWindowDisplayIndex(pencere_));
    SDL_Rect u{};
    Dikdortgen alan;
    if (SDL_GetDisplayUsableBounds(ekran, &u) == 0 && u.w > 0 && u.h > 0) {
        alan = {u.x, u.y, u.w, u.h};
    } else {
        // Nothing known of the display: the window's own size is all the room there is.
        SDL_GetWindowPosition(pencere_, &alan.x, &alan.y);
        SDL_GetWindowSize(pencere_, &alan.w, &alan.h);
    }
    Kenarlar c;
    if (SDL_GetWindowBordersSize(pencere_, &c.ust, &c.sol, &c.alt, &c.sag) != 0) c = {};
    return {alan, c};
}

void AnaPencere::en_az_boyut_koy(Boyut istenen) {
    istenen_en_az_ = istenen;
    const GuncelPencere guncel(pencere_, x_);
    const auto [alan, cerceve] = ekran_alani();
    const Boyut b = en_fazla(istenen, oda(alan, cerceve));
    SDL_SetWindowMinimumSize(pencere_, b.w, b.h);
}

void AnaPencere::ekrana_sigdir() {
    Dikdortgen ic, yeni;
    {
        const GuncelPencere guncel(pencere_, x_);
        const auto [alan, cerceve] = ekran_alani();
        SDL_GetWindowPosition(pencere_, &ic.x, &ic.y);
        SDL_GetWindowSize(pencere_, &ic.w, &ic.h);
        // The minimum first: the window library would otherwise grow the window back to it.
        const Boyut b = en_fazla(istenen_en_az_, oda(alan, cerceve));
        SDL_SetWindowMinimumSize(pencere_, b.w, b.h);
        yeni = icine_al(ic, alan, cerceve);
    }
    // Outside the hold: under a window manager the library waits for its answer, which it could
    // not give while the server is held.
    if (yeni.w != ic.w || yeni.h != ic.h) SDL_SetWindowSize(pencere_, yeni.w, yeni.h);
    if (yeni.x != ic.x || yeni.y != ic.y) SDL_SetWindowPosition(pencere_, yeni.x, yeni.y);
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
