#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/istekler.h"

// The wait for a key ends with the key itself, also when the key is refused; a binding stored
// ends the learning.
void kisayol_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.tus_bekleme) {
        d.atanan_kisayol = *i.tus_bekleme;
        d.kisayol_mesaji.reset();
    }
    if (i.tus_atama) {
        d.atanan_kisayol.reset();
        d.kisayol_mesaji = kisayol::klavye_tusu_ata(d.kisayollar, i.tus_atama->first, i.tus_atama->second);
    }
    if (i.ogrenme) d.midi_ogrenme_hedefi = *i.ogrenme;
    if (i.kisayol_bagla) {
        kisayol::kisayol_ata(d.midi_baglantilari, i.kisayol_bagla->first, i.kisayol_bagla->second);
        d.midi_ogrenme_hedefi.reset();
    }
    if (i.kisayol_kaldir) kisayol::kisayol_kaldir(d.midi_baglantilari, *i.kisayol_kaldir);
    if (i.tuslari_sifirla) {
        kisayol::klavye_varsayilana_don(d.kisayollar);
        d.atanan_kisayol.reset();
        d.kisayol_mesaji.reset();
    }
}
