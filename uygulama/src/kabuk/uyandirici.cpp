#include "uygulama/src/kabuk/uyandirici.h"

#include "uygulama/src/kabuk/dongu.h"

namespace pencere {

void Uyandirici::operator()() const {
    std::lock_guard k(kilit_);
    if (canli_ && gonder_) gonder_();
}

void Uyandirici::kapat() {
    std::lock_guard k(kilit_);
    canli_ = false;
}

std::shared_ptr<Uyandirici> dongu_uyandiricisi(const OlayDongusu& dongu) {
    return std::make_shared<Uyandirici>([dongu] { kullanici_olayi_gonder(dongu, KullaniciOlayi::Uyan); });
}

}  // namespace pencere
