// Showing only the changed parts of a window's back buffer, where the GL platform offers a copy of
// a part to the front without a swap (GLX's copy of a sub-buffer: Mesa's software renderers, which
// an X server with no GPU driver, a virtual machine or a remote desktop uses). There a swap puts
// the whole window on screen at each paint, which costs as much as the window's pictures; where
// the platform has no such copy, the caller swaps as before. Main thread, with the window's
// context current.
#pragma once

#include <optional>
#include <span>

#include "platform/arayuz.h"

namespace pencere {

class ParcaGosterimi {
public:
    // The copy, when the current context is a GLX one whose display offers it; none otherwise
    // (EGL, Wayland, a driver without it).
    static std::optional<ParcaGosterimi> bul();

    // Copies `parcalar` (framebuffer pixels from the top-left) of the current window's back buffer
    // to its front, leaving the rest of the front as it is; `yukseklik` is the framebuffer's height.
    // Parts are cut to the window as the X server has it.
    void goster(std::span<const arayuz::Dikdortgen> parcalar, int yukseklik) const;

private:
    using GecerliEkran = void* (*)();
    using GecerliCizilebilir = unsigned long (*)();
    using AltTamponuKopyala = void (*)(void*, unsigned long, int, int, int, int);
    GecerliEkran ekran_ = nullptr;
    GecerliCizilebilir cizilebilir_ = nullptr;
    AltTamponuKopyala kopyala_ = nullptr;
};

}  // namespace pencere
