// The main window's picture between paints: a paint redraws only the parts whose pixels changed (a
// preview's new picture, a rate that ticked). Where the platform can copy parts of the back buffer
// to the front, only the parts are drawn and copied; elsewhere the picture is kept in a texture of
// its own and copied whole to the window, whose back buffer holds nothing certain after a swap. On
// a software GPU a whole paint of the window costs as much as the pictures it shows. Main thread,
// with the main window's context current.
#pragma once

#include <array>
#include <optional>

#include "platform/arayuz.h"
#include "platform/gpu.h"
#include "uygulama/src/pencere/parca_gosterimi.h"

struct SDL_Window;

namespace pencere {

class PencereResmi {
public:
    // Paints the interface's last laid-out frame into `w` and shows it: only the changed parts when
    // the picture holds the last paint, whole when `tamami` (the window asked for its pixels
    // again) or when the parts cannot be told; nothing when nothing changed.
    // `zemin` is the window's background colour, straight RGBA.
    void boya(arayuz::Baglam& arayuz, gpu::Baglam& gpu, SDL_Window* w, std::array<float, 4> zemin, bool tamami);

private:
    std::optional<gpu::CizimHedefi> hedef_;  // only where parts cannot be copied to the front
    int genislik_ = 0, yukseklik_ = 0;
    // Looked up at the first paint, when the window's context is current.
    std::optional<ParcaGosterimi> gosterim_;
    bool gosterim_arandi_ = false;
};

}  // namespace pencere
