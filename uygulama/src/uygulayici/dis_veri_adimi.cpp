#include "uygulama/src/uygulayici/dis_veri_adimi.h"

#include "uygulama/src/mac/veri_kaynagi.h"

void dis_veri_istegini_uygula(UygulamaDurumu& d, std::optional<DisVeriIstegi> istek) {
    if (istek) {
        if (istek->yeni_adres) {
            // Every poll wakes the window, so the status line and the scoreboard follow the feed.
            auto bildirici = std::make_shared<std::function<void(bool)>>([u = d.uyandirici](bool) {
                if (u) u();
            });
            auto o = dis_veri::baslat(*istek->yeni_adres, std::move(bildirici));
            if (o) {
                d.dis_veri_okuyucu = std::move(o).deger();  // the old reader stops as it goes
                d.disveri_adresi = *istek->yeni_adres;
                d.dis_sistem_sayfasi.hata.reset();
            } else {
                d.dis_sistem_sayfasi.hata = std::move(o).hata();
            }
        }
        if (istek->durdur) {
            d.dis_veri_okuyucu.reset();
            d.disveri_acik = false;
        }
        if (istek->acik <= 1) d.disveri_acik = istek->acik == 1;
    }
    if (d.dis_veri_okuyucu && mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar) != VeriKaynagi::Genel) {
        d.dis_veri_okuyucu.reset();
        d.disveri_acik = false;
    }
}
