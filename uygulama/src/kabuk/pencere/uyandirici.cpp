#include "uygulama/src/kabuk/pencere/uyandirici.h"

#include <SDL2/SDL.h>

namespace pencere {

void Uyandirici::operator()() const {
    std::lock_guard k(kilit_);
    if (canli_ && gonder_) gonder_();
}

void Uyandirici::kapat() {
    std::lock_guard k(kilit_);
    canli_ = false;
}

std::shared_ptr<Uyandirici> sdl_uyandiricisi(uint32_t olay_turu) {
    return std::make_shared<Uyandirici>([olay_turu] {
        SDL_Event o{};
        o.type = olay_turu;
        o.user.code = 0;
        // A full queue drops the wake-up: the loop is awake then anyway.
        SDL_PushEvent(&o);
    });
}

}  // namespace pencere
