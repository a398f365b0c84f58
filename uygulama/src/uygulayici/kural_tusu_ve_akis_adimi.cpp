#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"

// The field carries the key's index (F1 is 0), the same index the rules are stored under; an index
// from 12 up matches no rule, since none can be stored under it.
void kural_tusunu_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kural_tusu) return;
    akis::kurallari_tetikle(d.otomasyon, akis::KuralTetigi::tus(*i.kural_tusu), d.saat.simdi());
}

// A stopped plan starts at its first step, a running one moves on; the plan's runner gives the
// actions and they are applied here at once.
void akista_ilerlemeyi_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.akista_ilerle) return;
    const auto simdi = d.saat.simdi();
    kare::eylemleri_durumda_uygula(d, simdi, akis::akista_ilerle(d.otomasyon.akis, simdi));
}
