#include "uygulama/src/uygulayici/canli_gorunum.h"

#include "uygulama/src/uygulayici/canli_secim.h"
#include "uygulama/src/uygulayici/duzen_adimi.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/kapanis_adimi.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"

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
    // The group's fixed order: the plain view switches, then the selection and the cut (so a
    // source chosen and cut in one frame goes on air), the shortcuts, picture in picture and
    // layouts, then the settings that may rebuild the source list, last the window and the guide.
    if (i.sag_panel_acik_istegi) d.sag_panel_acik = *i.sag_panel_acik_istegi;
    if (i.canli_gorunum_a_istegi) d.canli_gorunum_a = *i.canli_gorunum_a_istegi;
    mikser_istegini_uygula(d, i);
    if (i.sag_panel_sekmesi_istegi) d.sag_panel_sekmesi = *i.sag_panel_sekmesi_istegi;
    if (i.canli_gorunum_b_istegi) d.canli_gorunum_b = *i.canli_gorunum_b_istegi;
    if (i.islem_bildirimini_kapat) d.islem_bildirimi.reset();
    if (i.tus_cizelgesi_istegi) d.tus_cizelgesi_acik = *i.tus_cizelgesi_istegi;
    if (i.canli_gorunum_d_istegi) d.olcum = *i.canli_gorunum_d_istegi;
    if (i.veri_kaynagi_istegi && *i.veri_kaynagi_istegi <= 2) d.veri_kaynagi = VeriKaynagi(*i.veri_kaynagi_istegi);
    if (i.operator_gorunumu_istegi) d.operator_gorunumu = *i.operator_gorunumu_istegi;
    if (i.canli_gorunum_f_istegi) d.canli_gorunum_f = *i.canli_gorunum_f_istegi;
    if (i.onizleme_secimi) onizleme_secimini_uygula(d, size_t(*i.onizleme_secimi));
    if (i.kes) kesi_uygula(d);
    gecis_secimlerini_uygula(d, i);
    kapanis_secimini_uygula(d, i);
    kisayol_isteklerini_uygula(d, i);
    if (i.pip_istegi) pip_istegini_uygula(d, *i.pip_istegi);
    if (i.duzen_istegi) duzen_istegini_uygula(d, *i.duzen_istegi);
    kaynak_ayarlarini_uygula(d, i);
    if (i.program_cikisi_istegi) d.bekleyen_program_cikisi = *i.program_cikisi_istegi;
    if (i.rehberi_yeniden_ac) {
        d.rehber.durum = 0;
        d.rehber.adim = 0;
    }
    if (i.rehber_istegi) d.rehber = rehber_komutu_uygula(d.rehber, *i.rehber_istegi);
}
