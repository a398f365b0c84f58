#include "uygulama/src/arayuz/mac_sekmesi.h"

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/mac_sihirbazi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/mac/dis_sistem_sayfasi.h"
#include "uygulama/src/mac/etkinlik_ekrani.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/skor_ekrani.h"
#include "uygulama/src/uygulayici/mac_adimi.h"

namespace arayuz {

namespace {

void baska_sistem(Ui& ui, const UygulamaDurumu& d, ArayuzIstekleri& istekler) {
    mac::KonsolIstekleri& istek = istekler.konsol_istekleri;
    kit::kalin_baslik(ui, ceviri::t("BAŞKA SİSTEM"));
    if (!d.dis_veri_okuyucu) {
        kit::aciklama_kaydirmali(ui, ceviri::t("Henüz bir adrese bağlı değilsin."));
        if (ui.dugme(Dugme::yazili(std::string(ceviri::t("Etkinlik'e git")))).tiklandi) istek.etkinlige_git = true;
        return;
    }
    // The feed's status and latest values, as the Etkinlik page shows them.
    const dis_veri::DisVeriDurumu durum = dis_veri::son_durumu_oku(*d.dis_veri_okuyucu->durum);
    const DisVeriDurumSatiri satir = dis_veri_durum_satiri(durum, d.saat.simdi());
    kit::durum_notu(ui, renk(satir.renk), satir.metin);
    if (durum.degerler) {
        ui.bosluk(4);
        mac::gri_kart(ui, [&](Ui& k) { mac::bicim_bilgisi_satiri(k, durum); });
    }
    ui.bosluk(4);
    mac::dis_veri_skor_anahtari(ui, d.disveri_acik, istekler.dis_veri_istegi);
}

}  // namespace

void mac_sekmesi(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler) {
    mac::KonsolIstekleri& istek = istekler.konsol_istekleri;
    const VeriKaynagi kaynak = mac_veri_kaynagi(d);
    const mac::An simdi = d.saat.simdi();
    // The console's notes are red banners whose "Cihaz raporu" opens the device report; each in a
    // scope of its own, since one id for the buttons would leave all but the first deaf.
    size_t notlar = 0;
    const mac::NotYordami panel_notu = [&](Ui& u, std::string_view metin) {
        u.kimlik("not-" + std::to_string(notlar++), [&](Ui& b) {
            kit::hata_bandi(b, metin, istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
        });
    };
    if (kaynak == VeriKaynagi::Genel) {
        baska_sistem(ui, d, istekler);
        return;
    }
    if (kaynak == VeriKaynagi::Ortak) {
        mac::mac_konsolu_ciz(ui, d.mac_konsolu, uint8_t(kaynak), simdi, panel_notu, istek);
        return;
    }
    if (uint8_t(d.etkinlik) < mac::SPOR_SAYISI && d.skor_maci) {
        mac::SkorKonsoluIstegi skor;
        mac::skor_konsolu_ciz(ui, *d.skor_maci, d.skor_konsolu_kopyasi, simdi, skor);
        if (skor == mac::SkorKonsoluIstegi{}) return;
        if (istekler.skor_istegi) mac::skor_istegini_birlestir(*istekler.skor_istegi, skor);
        else istekler.skor_istegi = skor;
        return;
    }
    if (d.etkinlik != EtkinlikTuru::Futbol) return;
    mac::mac_konsolu_ciz(ui, d.mac_konsolu, uint8_t(kaynak), simdi, panel_notu, istek);
    if (d.mac_konsolu.konsol && d.mac_konsolu.konsol->durum) {
        ui.bosluk(12);
        kit::kalin_baslik(ui, ceviri::t("MAÇI BİTİR"));
        mac::yeni_mac_bitir_onayi(ui, d.yerel_mac.mac, d.elle_kurulum, istek);
    }
}

void mac_onerisi(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler) {
    // Its own record, so that nothing else the tab wrote is mixed into it.
    mac::KonsolIstekleri istek;
    mac::gri_kart(ui, [&](Ui& k) { mac::mac_yayini_onerisi_ciz(k, istek, d.mac_konsolu.konsol, d.elle_kurulum); });
    ui.bosluk(8);
    if (istek.etkinlik_turu_sec) istekler.konsol_istekleri.etkinlik_turu_sec = istek.etkinlik_turu_sec;
    if (istek.etkinlige_git) istekler.konsol_istekleri.etkinlige_git = true;
}

}  // namespace arayuz
