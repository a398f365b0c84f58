#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include "uygulama/src/durum/uygulama_durumu.h"

void klip_komutunu_uygula(UygulamaDurumu& d, uint8_t klip_komutu) { tekrar::klip_karti_komutu(d.tekrar_durumu, klip_komutu); }

void tekrar_hattini_bildir(UygulamaDurumu& d) {
    // Without a media line nothing counts as sent, so the switch goes once the line exists. A
    // closed command channel drops the command; the value counts as sent all the same.
    if (d.tekrar_acik == d.tekrar_hatta_bildirilen || !d.hat) return;
    (void)d.hat->tekrar_tamponunu_kur(d.tekrar_acik);
    d.tekrar_hatta_bildirilen = d.tekrar_acik;
}
