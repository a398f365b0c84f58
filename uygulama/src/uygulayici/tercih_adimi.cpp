#include "uygulama/src/uygulayici/tercih_adimi.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/kaynaklar.h"

void dil_ve_boyutu_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.arayuz_dili_istegi && *i.arayuz_dili_istegi <= 1) {
        if (*i.arayuz_dili_istegi == 1) ceviri::ingilizce_tablosunu_kur();
        ceviri::DIL.store(*i.arayuz_dili_istegi);
        // The built-in source names are made in the language of the moment: the list is made again
        // (without asking the system for cameras), and sources that stay listed stay open.
        kaynaklar::kaynaklari_yenile(d, false);
        d.cizim_istendi = true;
    }
    if (const auto o = i.arayuz_boyutu_istegi;
        o && std::find(std::begin(tercihler::OLCEKLER), std::end(tercihler::OLCEKLER), *o) != std::end(tercihler::OLCEKLER))
        d.olcek = *o;
}
