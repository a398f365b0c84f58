#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include "uygulama/src/durum/uygulama_durumu.h"

void klip_istegini_uygula(UygulamaDurumu& d, bool klip_kaydet) {
    if (klip_kaydet) {
        tekrar_durumunu_guncelle(d);
        // A refusal is already the clip card's status; no notice.
        (void)tekrar::klibi_kaydet(d.tekrar_durumu);
    }
    tekrar::klip_sonuclarini_al(d.tekrar_durumu);
}
