#include "uygulama/src/arayuz/etkinlik_sayfasi.h"

#include <utility>

#include "uygulama/src/arayuz/mac_sihirbazi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "uygulama/src/mac/etkinlik_ekrani.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/veri_kaynagi_secimi.h"
#include "uygulama/src/uygulayici/mac_adimi.h"

namespace arayuz {

namespace {

// The page bodies' notes, each scoped by its text: two notes on one page each keep a button that
// answers.
mac::NotYordami hata_kutusu_yordami(ArayuzIstekleri& istekler) {
    return [&istekler](Ui& ui, std::string_view metin) {
        ui.kimlik(std::string(metin), [&](Ui& k) {
            kit::hata_kutusu(k, metin, istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
        });
    };
}

// The score match's page: the side names are copied into the fields once per score match.
void skor_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, mac::SkorKonsoluIstegi& skor,
                  mac::KonsolIstekleri& istek) {
    const mac::SkorMaci& m = *d.skor_maci;
    if (!(d.skor_konsolu_kopyasi & mac::ADLAR_KOPYALANDI)) {
        d.skor_konsolu.ad_tamponu[0] = m.ev_adi;
        d.skor_konsolu.ad_tamponu[1] = m.deplasman_adi;
        d.skor_konsolu_kopyasi |= mac::ADLAR_KOPYALANDI;
    }
    sayfa::sayfa_cercevesi(ui, 2, [&](Ui& u, float) {
        mac::skor_etkinlik_sayfasi_ciz(u, pencere, d.etkinlik, m, d.skor_konsolu, d.skor_konsolu_kopyasi,
                                       d.saat.simdi(), istek, skor);
    });
}

}  // namespace

void veri_kaynagi_satiri(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler) {
    const sayfa::Geometri g = sayfa::geometri(ui.bos_genislik(), 1);
    Satir s;
    s.icerik_yuksekligi = true;
    ui.satir(s, [&](Ui& r) {
        sayfa::sayfa_govdesi(r, g, [&](Ui& u, float) {
            mac::veri_kaynagi_secimi(u, d.baglantilar, d.veri_kaynagi, istekler.veri_kaynagi_istegi);
        });
    });
}

void etkinlik_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, ArayuzIstekleri& istekler) {
    mac::KonsolIstekleri& istek = istekler.konsol_istekleri;
    const VeriKaynagi kaynak = mac_veri_kaynagi(d);
    if (kaynak == VeriKaynagi::Ortak) {
        sayfa::sayfa_cercevesi(ui, 2, [&](Ui& u, float genislik) {
            mac::maclar_sayfasi_ciz(u, genislik, d.mac_konsolu, uint8_t(kaynak), d.saat.simdi(),
                                    hata_kutusu_yordami(istekler), istek);
        });
        return;
    }
    if (kaynak == VeriKaynagi::Genel) {
        mac::dis_sistem_sayfasi(ui, d.dis_sistem_sayfasi, mac::dis_veri_gorunumu(d.dis_veri_okuyucu, d.disveri_acik),
                                d.saat.simdi(), istekler.dis_veri_istegi);
        return;
    }
    if (uint8_t(d.etkinlik) < mac::SPOR_SAYISI && d.skor_maci) {
        mac::SkorKonsoluIstegi skor;
        skor_sayfasi(ui, d, pencere, skor, istek);
        if (skor != mac::SkorKonsoluIstegi{}) istekler.skor_istegi = skor;
        return;
    }
    const mac::SihirbazGirdisi g{d.mac_konsolu, d.etkinlik, d.marka, pencere, d.saat.simdi(),
                                 hata_kutusu_yordami(istekler)};
    sayfa::sayfa_cercevesi(ui, 2, [&](Ui& u, float) { mac::mac_sihirbazi_ciz(u, g, d.elle_kurulum, istek); });
    // The look step's pick reaches the air like a pick on the design page.
    if (istek.gorunum_degisikligi) istekler.marka_istegi = *std::exchange(istek.gorunum_degisikligi, std::nullopt);
}

}  // namespace arayuz
