#include "uygulama/src/uygulayici/tekrar_adimlari.h"

#include "uygulama/src/durum/uygulama_durumu.h"

void ozet_komutunu_uygula(UygulamaDurumu& d, uint8_t ozet_komutu) {
    if (ozet_komutu <= tekrar::kOzetTamam) {
        tekrar_durumunu_guncelle(d);
        tekrar::ozet_eylemi(d.tekrar_durumu, ozet_komutu);
    }
    tekrar::ozet_sonucunu_al(d.tekrar_durumu);
}
