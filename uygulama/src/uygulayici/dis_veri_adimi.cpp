#include "uygulama/src/uygulayici/dis_veri_adimi.h"

#include "uygulama/src/mac/veri_kaynagi.h"

Sonuc<dis_veri::DisVeriOkuyucu, std::string> dis_veriyi_baslat(const UygulamaDurumu& d, std::string_view adres) {
    auto bildirici = std::make_shared<std::function<void(bool)>>([u = d.uyandirici](bool) {
        if (u) u();
    });
    return dis_veri::baslat(adres, std::move(bildirici));
}

void dis_veri_istegini_uygula(UygulamaDurumu& d, std::optional<DisVeriIstegi> istek) {
    if (istek) {
        if (istek->yeni_adres) {
            auto o = dis_veriyi_baslat(d, *istek->yeni_adres);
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
