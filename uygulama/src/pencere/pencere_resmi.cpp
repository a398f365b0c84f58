#include "uygulama/src/pencere/pencere_resmi.h"

#include <SDL2/SDL.h>

#include <vector>

#include "platform/gl.h"

namespace pencere {

void PencereResmi::boya(arayuz::Baglam& arayuz, gpu::Baglam& gpu, SDL_Window* w, std::array<float, 4> zemin,
                        bool tamami) {
    int gen = 0, yuk = 0;
    SDL_GL_GetDrawableSize(w, &gen, &yuk);
    // Taken at every paint, so that the next one sees only what was written after this one.
    const auto degisen = gpu.degisen_dokulari_al();
    if (!gosterim_arandi_) {
        gosterim_ = ParcaGosterimi::bul();
        gosterim_arandi_ = true;
    }
    // Where parts go to the front by a copy, a part is drawn whole into the back buffer and copied
    // from there: what the rest of the back buffer holds is never shown, so nothing needs keeping.
    // A whole paint is swapped, which also lets the driver take the window's new size. Otherwise
    // the picture is kept in a texture of its own, as the back buffer holds nothing certain after
    // a swap.
    const bool parcalar_kopyalanir = gosterim_.has_value();
    if (gen != genislik_ || yuk != yukseklik_ || (!parcalar_kopyalanir && !hedef_)) {
        hedef_.reset();
        if (!parcalar_kopyalanir && gen > 0 && yuk > 0)
            hedef_ = gpu::cizim_hedefi_olustur(gpu, uint32_t(gen), uint32_t(yuk), GL_RGBA8, "pencere-resmi");
        genislik_ = gen;
        yukseklik_ = yuk;
        tamami = true;
    }
    std::optional<std::vector<arayuz::Dikdortgen>> alanlar;
    if (degisen) {
        const std::vector<uint64_t> dokular(degisen->begin(), degisen->end());
        // Asked also before a whole paint: the interface keeps its triangles from the first ask on.
        alanlar = arayuz.degisen_alanlar(dokular);
    }
    if (tamami || (!parcalar_kopyalanir && !hedef_)) alanlar.reset();
    glBindFramebuffer(GL_FRAMEBUFFER, hedef_ ? hedef_->cerceve.ad() : 0);
    glViewport(0, 0, gen, yuk);
    if (alanlar) {
        arayuz.gl_ciz(*alanlar, zemin);
        // Nothing on screen changed (a texture written that no screen shows): the window keeps
        // what it shows.
        if (alanlar->empty()) {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
            return;
        }
    } else {
        glClearColor(zemin[0], zemin[1], zemin[2], zemin[3]);
        glClear(GL_COLOR_BUFFER_BIT);
        arayuz.gl_ciz();
    }
    if (parcalar_kopyalanir && alanlar) {
        gosterim_->goster(*alanlar, yuk);
        return;
    }
    if (hedef_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, hedef_->cerceve.ad());
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, gen, yuk, 0, 0, gen, yuk, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    SDL_GL_SwapWindow(w);
}

}  // namespace pencere
