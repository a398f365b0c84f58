#include "uygulama/src/uygulayici/canli_gorunum.h"

RehberDurumu rehber_komutu_uygula(RehberDurumu r, uint8_t komut) {
    if (r.durum == 2) return r;
    switch (komut) {
        case 0:
        case 1: r.durum = komut; break;
        case 2:
            if (r.adim < 5) {
                ++r.adim;
            } else {
                r.durum = 2;
                r.tamamlandi = true;
            }
            break;
        case 3:
            if (r.adim > 0) --r.adim;
            break;
        case 4:
            r.durum = 2;
            r.tamamlandi = true;
            break;
        default: break;
    }
    return r;
}

void canli_gorunum_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.sag_panel_acik_istegi) d.sag_panel_acik = *i.sag_panel_acik_istegi;
    if (i.tus_cizelgesi_istegi) d.tus_cizelgesi_acik = *i.tus_cizelgesi_istegi;
    if (i.operator_gorunumu_istegi) d.operator_gorunumu = *i.operator_gorunumu_istegi;
    // Either answer ends the notice; reopening the sources belongs to the source list's opener.
    if (i.kapanis_secimi) d.onceki_oturum.reset();
    if (i.program_cikisi_istegi) d.bekleyen_program_cikisi = *i.program_cikisi_istegi;
    if (i.rehberi_yeniden_ac) {
        d.rehber.durum = 0;
        d.rehber.adim = 0;
    }
    if (i.rehber_istegi) d.rehber = rehber_komutu_uygula(d.rehber, *i.rehber_istegi);
}
