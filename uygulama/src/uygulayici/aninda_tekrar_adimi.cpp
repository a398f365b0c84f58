#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"

void tekrar_istegini_uygula(UygulamaDurumu& d, bool tekrar_iste) {
    if (!tekrar_iste) return;
    tekrar_durumunu_guncelle(d);
    if (auto r = tekrar::tekrari_baslat(d.tekrar_durumu); !r)
        d.islem_bildirimi = ceviri::t_doldur("❌ TEKRAR olmadı — {e}", {{"e", r.hata()}});
}
