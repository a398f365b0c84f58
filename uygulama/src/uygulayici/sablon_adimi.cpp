#include "uygulama/src/uygulayici/sablon_adimi.h"

#include "ortak/klasor.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

void sablon_adimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.sablon_istegi) return;
    auto klasor = klasorler::uygulama_klasoru();
    if (klasor) *klasor /= "sablonlar";
    grafik::sablon_istegini_uygula({d.sablon_listesi, d.yayindaki_sablon, d.tasarim_durumu, d.sablon_ice_alma_sonucu},
                                   *i.sablon_istegi, klasor);
}
