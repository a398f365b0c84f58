#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/mac_adimi.h"
#include "uygulama/src/uygulayici/skor_adimi.h"

void skor_istegini_uygula(UygulamaDurumu& d, std::optional<mac::SkorKonsoluIstegi> istek) {
    // The kind may have changed earlier in this frame; the presses belong to the new kind's match.
    kare::skor_macini_izle(uint8_t(d.etkinlik), d.skor_maci, d.skor_konsolu_kopyasi);
    if (!istek || !d.skor_maci) return;
    mac::SkorMaci& m = *d.skor_maci;
    const mac::SkorKonsoluIstegi& i = *istek;
    if (i.puan_tarafi <= 1) m.sayi_ekle(i.puan_tarafi, i.puan_degeri);
    if (i.skoru_geri_al) m.geri_al();
    if (i.skor_saati == 1) m.saati_baslat(d.saat.simdi());
    if (i.skor_saati == 0) m.saati_durdur(d.saat.simdi());
    if (i.sonraki_donem) m.sonraki_donem();
    if (i.yeni_skor_maci) m.sifirla();
    if (i.skorbord_acik <= 1) m.skorbord_goster(i.skorbord_acik == 1);
    if (i.skor_karti_acik <= 1) m.skor_karti_goster(i.skor_karti_acik == 1);
    if (i.renk_tarafi <= 1) m.renk_degistir(i.renk_tarafi, i.taraf_rengi);
    if (i.yeni_taraf_adi && i.adi_degisen_taraf <= 1) m.ad_degistir(i.adi_degisen_taraf, *i.yeni_taraf_adi);
}
