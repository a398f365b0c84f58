#include "uygulama/src/uygulayici/katman_adimi.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

void katman_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.katman_tasi) grafik::katmani_tasi(d.katmanlar, *i.katman_tasi);
    if (i.katman_acik) grafik::katman_gorunurlugu(d.katmanlar, *i.katman_acik);
}
