#include "uygulama/src/arayuz/etkinlik_sayfasi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/kit.h"
#include "uygulama/src/arayuz/sayfa.h"
#include "uygulama/src/arayuz/tema.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "uygulama/src/mac/elle_ekrani.h"
#include "uygulama/src/mac/etkinlik_ekrani.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/veri_kaynagi_secimi.h"
#include "uygulama/src/uygulayici/mac_adimi.h"

namespace arayuz {

namespace {

const mac::NotYordami hata_notu = [](Ui& ui, std::string_view metin) {
    ui.etiket({std::string(metin), 12.0f, std::nullopt, tema::renk::HATA, Etiket::Kaydirma::Acik});
};

// The score match's page: the side names are copied into the fields once per score match.
void skor_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, mac::SkorKonsoluIstegi& skor,
                  mac::KonsolIstekleri& istek) {
    const mac::SkorMaci& m = *d.skor_maci;
    if (!(d.skor_konsolu_kopyasi & mac::ADLAR_KOPYALANDI)) {
        d.skor_konsolu.ad_tamponu[0] = m.ev_adi;
        d.skor_konsolu.ad_tamponu[1] = m.deplasman_adi;
        d.skor_konsolu_kopyasi |= mac::ADLAR_KOPYALANDI;
    }
    sayfa::sayfa_cercevesi(ui, 1, [&](Ui& u, float) {
        mac::skor_etkinlik_sayfasi_ciz(u, pencere, d.etkinlik, m, d.skor_konsolu, d.skor_konsolu_kopyasi,
                                       d.saat.simdi(), istek, skor);
    });
}

// The hand-entered football match: the two team cards, where its console lives, and ending or
// resetting it.
void futbol_sayfasi(Ui& ui, UygulamaDurumu& d, mac::KonsolIstekleri& istek) {
    mac::ElleKurulumTaslagi& taslak = d.elle_kurulum;
    sayfa::sayfa_cercevesi(ui, 1, [&](Ui& u, float) {
        if (taslak.tur_degisiyor) {
            mac::etkinlik_turu_secimi(u, d.etkinlik, istek, &taslak.tur_degisiyor);
            return;
        }
        mac::etkinlik_basligi_ciz(u, d.etkinlik, taslak.tur_degisiyor);
        u.bosluk(12);
        kit::kalin_baslik(u, "TAKIMLAR");
        const mac::MacDurumu& m = d.yerel_mac.mac;
        for (uint8_t taraf = 0; taraf < 2; ++taraf)
            u.kimlik(taraf == 0 ? "ev" : "dep", [&](Ui& k) {
                mac::gri_kart(k, [&](Ui& c) {
                    kit::aciklama(c, ceviri::t(taraf == 0 ? "Ev sahibi" : "Deplasman"));
                    mac::takim_duzenleyici(c, taraf, taraf == 0 ? m.ev : m.deplasman, taslak, istek);
                });
            });
        u.bosluk(12);
        mac::mavi_kart(u, [&](Ui& k) { mac::konsol_canlida_karti_ciz(k, false, istek); });
        u.bosluk(12);
        kit::kalin_baslik(u, "MAÇI BİTİR");
        mac::yeni_mac_bitir_onayi(u, m, taslak, istek);
    });
}

// The "VERİ KAYNAĞI" row above every body of the page: centred like them, but only as high as
// itself, so the body below keeps the page's free height.
void kaynak_satiri(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler) {
    ui.bosluk(16);
    const sayfa::Geometri g = sayfa::geometri(ui.bos_genislik(), 1);
    Satir s;
    s.icerik_yuksekligi = true;
    ui.satir(s, [&](Ui& r) {
        sayfa::sayfa_govdesi(r, g, [&](Ui& u, float) {
            mac::veri_kaynagi_secimi(u, d.baglantilar, d.veri_kaynagi, istekler.veri_kaynagi_istegi);
        });
    });
}

}  // namespace

void etkinlik_sayfasi(Ui& ui, UygulamaDurumu& d, float pencere, ArayuzIstekleri& istekler) {
    mac::KonsolIstekleri& istek = istekler.konsol_istekleri;
    const VeriKaynagi kaynak = mac_veri_kaynagi(d);
    kaynak_satiri(ui, d, istekler);
    if (kaynak == VeriKaynagi::Ortak) {
        mac::maclar_sayfasi_ciz(ui, ui.bos_genislik(), d.mac_konsolu, uint8_t(kaynak), d.saat.simdi(), hata_notu,
                                istek);
        return;
    }
    if (kaynak == VeriKaynagi::Genel) {
        sayfa::sayfa_cercevesi(ui, 1, [&](Ui& u, float) {
            mac::dis_sistem_sayfasi(u, d.dis_sistem_sayfasi, mac::dis_veri_gorunumu(d.dis_veri_okuyucu, d.disveri_acik),
                                    d.saat.simdi(), istekler.dis_veri_istegi);
        });
        return;
    }
    if (uint8_t(d.etkinlik) < mac::SPOR_SAYISI && d.skor_maci) {
        mac::SkorKonsoluIstegi skor;
        skor_sayfasi(ui, d, pencere, skor, istek);
        if (skor != mac::SkorKonsoluIstegi{}) istekler.skor_istegi = skor;
        return;
    }
    if (d.etkinlik == EtkinlikTuru::Macsiz) {
        sayfa::sayfa_cercevesi(ui, 1, [&](Ui& u, float) { mac::etkinlik_turu_secimi(u, d.etkinlik, istek, nullptr); });
        return;
    }
    futbol_sayfasi(ui, d, istek);
}

}  // namespace arayuz
