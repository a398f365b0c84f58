#include "uygulama/src/uygulayici/tercih_adimi.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/tercihler.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

void dil_ve_boyutu_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.arayuz_dili_istegi && *i.arayuz_dili_istegi <= 1) {
        if (*i.arayuz_dili_istegi == 1) ceviri::ingilizce_tablosunu_kur();
        ceviri::DIL.store(*i.arayuz_dili_istegi);
        d.cizim_istendi = true;
    }
    if (const auto o = i.arayuz_boyutu_istegi;
        o && std::find(std::begin(tercihler::OLCEKLER), std::end(tercihler::OLCEKLER), *o) != std::end(tercihler::OLCEKLER))
        d.olcek = *o;
}
