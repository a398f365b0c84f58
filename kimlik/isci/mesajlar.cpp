#include "kimlik/isci/mesajlar.h"

std::optional<std::string> BelirtecYuvasi::kopyala() const {
    std::lock_guard k(kilit_);
    return belirtec_;
}

void BelirtecYuvasi::koy(std::optional<std::string> belirtec) {
    std::lock_guard k(kilit_);
    belirtec_ = std::move(belirtec);
}

namespace isci {

void OlayGonderici::gonder(KimlikOlayi olay) {
    if (!kanal.gonder(std::move(olay))) return;
    if (uyandirici) uyandirici();
}

}  // namespace isci
