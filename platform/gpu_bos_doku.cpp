// The idle textures of a context: textures given back by the pictures that held them, kept for the
// next picture of the same storage. Plain GL on the context's thread; any thread may give one back.
#include <algorithm>

#include "platform/gpu.h"

namespace gpu {

Nesne::Nesne(std::weak_ptr<Baglam> baglam, GLuint doku, const DokuDeposu& depo)
    : baglam_(std::move(baglam)), tur_(Tur::Doku), ad_(doku), depo_(depo) {}

Nesne Baglam::yeniden_doku_al(const DokuDeposu& depo, const char* etiket) {
    GLuint ad = 0;
    std::vector<GLuint> eskiler;
    {
        std::lock_guard k(bos_kilidi_);
        const uint64_t sira = ++alinan_doku_;
        auto bulunan = std::find_if(bos_dokular_.begin(), bos_dokular_.end(),
                                    [&](const BosDoku& d) { return d.depo == depo; });
        if (bulunan != bos_dokular_.end()) {
            ad = bulunan->ad;
            bos_dokular_.erase(bulunan);
        }
        // A size nobody asked for through this many takes belongs to a source that changed or
        // closed: its memory goes back to the driver.
        std::erase_if(bos_dokular_, [&](const BosDoku& d) {
            if (sira - d.birakildigi <= kBosBeklemeSiniri) return false;
            eskiler.push_back(d.ad);
            return true;
        });
    }
    for (GLuint e : eskiler) hemen_sil(Nesne::Tur::Doku, e);
    if (ad != 0) {
        glBindTexture(GL_TEXTURE_2D, ad);
        return Nesne(weak_from_this(), ad, depo);
    }
    glGenTextures(1, &ad);
    if (ad == 0) return {};
    glBindTexture(GL_TEXTURE_2D, ad);
    glTexStorage2D(GL_TEXTURE_2D, 1, depo.bicim, GLsizei(depo.genislik), GLsizei(depo.yukseklik));
    etiketle(GL_TEXTURE, ad, etiket);
    return Nesne(weak_from_this(), ad, depo);
}

void Baglam::bos_dokuya_kat(GLuint ad, const DokuDeposu& depo) {
    std::optional<GLuint> fazla;
    {
        std::lock_guard k(bos_kilidi_);
        bos_dokular_.push_back({ad, depo, alinan_doku_});
        if (bos_dokular_.size() > kBosDokuSiniri) {
            fazla = bos_dokular_.front().ad;
            bos_dokular_.erase(bos_dokular_.begin());
        }
    }
    if (!fazla) return;
    if (bu_is_parcaciginda_gecerli()) hemen_sil(Nesne::Tur::Doku, *fazla);
    else sonra_sil(Nesne::Tur::Doku, *fazla);
}

size_t Baglam::bos_doku_sayisi() {
    std::lock_guard k(bos_kilidi_);
    return bos_dokular_.size();
}

}  // namespace gpu
