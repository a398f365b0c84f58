// The main window: an SDL window with the one OpenGL 3.3 core context that both windows draw
// with (adopted as a `gpu::Baglam`, so frame views and on-air pictures use the GPU layer there),
// and the GUI context with its SDL and OpenGL back ends. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "ortak/sonuc.h"
#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/pencere/ekrana_sigma.h"
#include "uygulama/src/pencere/pencere_resmi.h"

struct SDL_Window;
struct _XDisplay;

namespace pencere {

class AnaPencere {
public:
    AnaPencere() = default;
    AnaPencere(const AnaPencere&) = delete;
    AnaPencere& operator=(const AnaPencere&) = delete;
    ~AnaPencere();

    // Hidden, OpenGL, resizable, 1360 × 860 × s, at least 900 × 700 × s, titled "Vavudevi", with
    // the logo as its 32 × 32 and 256 × 256 icons; both sizes cut to the usable area of the first
    // display, where it opens centred. Fails with the window library's error.
    static Sonuc<std::unique_ptr<AnaPencere>, std::string> olustur(float olcek);

    // The smallest size the operator may give the window: `istenen`, cut to the room the window
    // has on its display (the usable area less the window manager's frame).
    void en_az_boyut_koy(Boyut istenen);
    // Once the window is shown and its frame is known: the window and its frame brought inside the
    // usable area of its display, and the smallest size cut to the room left.
    void ekrana_sigdir();

    // One surface attempt: the GL context on this window, current, swapping with vsync. Fails with
    // the window library's error (nothing is kept then).
    std::optional<std::string> gl_kur();

    // The GUI context with the program's style, at this window's display scale.
    void arayuz_baglami_olustur();
    // The SDL and OpenGL back ends of the GUI context, once the GL context exists.
    std::optional<std::string> arka_uclari_kur();

    SDL_Window* sdl() const { return pencere_; }
    // The window library's X connection (null when it is not X11): the event loop waits on it.
    _XDisplay* x_baglantisi() const { return x_; }
    uint32_t kimlik() const;
    void* gl() const { return gl_; }
    const std::shared_ptr<gpu::Baglam>& gpu() const { return gpu_; }
    arayuz::Baglam* arayuz() const { return arayuz_.get(); }
    float olcek() const { return olcek_; }
    // The refresh rate in Hz of the display the window is on, as the window library reports it; 0
    // when it reports none (a virtual display).
    int yenileme_hizi() const;

    // Makes the GL context current on this window (after the output window painted).
    bool gecerli_yap() const;

    // What the window shows, kept between paints on its context.
    PencereResmi& resim() { return resim_; }

private:
    // The usable area of the window's display and the frame around the window.
    std::pair<Dikdortgen, Kenarlar> ekran_alani() const;

    SDL_Window* pencere_ = nullptr;
    _XDisplay* x_ = nullptr;
    void* gl_ = nullptr;
    std::shared_ptr<gpu::Baglam> gpu_;
    std::unique_ptr<arayuz::Baglam> arayuz_;
    PencereResmi resim_;
    float olcek_ = 1.0f;
    Boyut istenen_en_az_;
};

// Puts the logo as the window's icons (_NET_WM_ICON at 32 × 32 and 256 × 256). An icon that
// cannot be made is left out.
void simgeleri_koy(SDL_Window* pencere);

}  // namespace pencere
