#include "uygulama/src/kabuk/kare/grafik_adimi.h"

#include <memory>
#include <utility>

#include "ortak/gunluk.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/uygulayici/grafik_hazirligi.h"

namespace kare {

void canli_grafigini_hazirla(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi) {
    d.canli_grafigi = grafik::grafik_durumunu_hazirla(d, simdi, false);
    // The design page paints templates through the same renderer, also with nothing on air.
    const bool tasarimda = d.sayfa == 3;
    if ((!d.canli_grafigi && !tasarimda) || d.ekran_grafigi || d.ekran_grafigi_kurulamadi) return;
    if (!d.ana_pencere || !d.ana_pencere->gpu()) return;
    d.ana_pencere->gpu()->gecerli_yap();
    auto c = hat::GrafikCizici::kur(*d.ana_pencere->gpu());
    if (!c) {
        d.ekran_grafigi_kurulamadi = true;
        gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama", "pencerede yayın grafikleri çizilemiyor: " + c.hata());
        return;
    }
    d.ekran_grafigi = std::make_shared<hat::GrafikCizici>(std::move(c).deger());
}

}  // namespace kare
