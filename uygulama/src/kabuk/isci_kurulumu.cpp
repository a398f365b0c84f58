#include "uygulama/src/kabuk/isci_kurulumu.h"

#include <system_error>

#include "kimlik/gorsel.h"
#include "kimlik/isci/kimlik_isci.h"
#include "kimlik/mac/isci.h"
#include "ortak/durus.h"
#include "uygulama/src/durum/uygulama_durumu.h"

void kimlik_iscisini_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci) {
    auto [istek_gonderici, istek_alici] = kanal::sinirsiz<KimlikIstegi>();
    auto [olay_gonderici, olay_alici] = kanal::sinirsiz<KimlikOlayi>();
    // std::function copies its callable: the move-only bundle travels behind a shared pointer.
    auto b = std::make_shared<KimlikBaslangici>(KimlikBaslangici{
        std::move(istek_alici), std::move(olay_gonderici), d.uyandirici, std::move(istemci),
        std::make_unique<GuvenliDepoGirisi>(guvenli_depo::giris("oturum")), d.belirtec_yuvasi});
    try {
        d.kimlik_isci = is_parcacigi::baslat("kimlik", [b] { isci::kimlik_baslat(std::move(*b)); });
    } catch (const std::system_error& e) {
        durdur(std::string("kimlik iş parçacığı başlatılamadı: ") + e.what());
    }
    d.kimlik_istekleri = std::move(istek_gonderici);
    d.kimlik_olaylari = std::move(olay_alici);
}

void mac_iscilerini_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci) {
    auto [istek_gonderici, istek_alici] = kanal::sinirsiz<std::optional<mac::MacOkumaIstegi>>();
    auto [guncelleme_gonderici, guncelleme_alici] = kanal::sinirsiz<mac::MacGuncellemesi>();
    auto [is_gonderici, is_alici] = kanal::sinirsiz<mac::MacYazmaIsi>();
    const mac::isci::HesapBaglantisi hesap{
        [yuva = d.belirtec_yuvasi] { return yuva->kopyala(); },
        [istekler = d.kimlik_istekleri]() mutable { (void)istekler.gonder(KimlikIstegi{KimlikIstegi::OturumuYenile{}}); }};
    mac::isci::YaziciBaslangici y{std::move(is_alici), guncelleme_gonderici, d.uyandirici, hesap, istek_gonderici,
                                  istemci, {}};
    mac::isci::OkuyucuBaslangici o{std::move(istek_alici), std::move(guncelleme_gonderici), d.uyandirici, hesap,
                                   std::move(istemci), {}};
    try {
        d.mac_yazici = mac::isci::yaziciyi_baslat(std::move(y));
    } catch (const std::system_error& e) {
        durdur(std::string("maç yazıcı iş parçacığı başlatılamadı: ") + e.what());
    }
    try {
        d.mac_okuyucu = mac::isci::okuyucuyu_baslat(std::move(o));
    } catch (const std::system_error& e) {
        durdur(std::string("maç iş parçacığı başlatılamadı: ") + e.what());
    }
    d.mac_istekleri = std::move(istek_gonderici);
    d.mac_guncellemeleri = std::move(guncelleme_alici);
    d.mac_yazici_tutamaci.isler = std::move(is_gonderici);
}

void gorsel_indirme_iscilerini_baslat(UygulamaDurumu& d, const sunucu::ApiIstemcisi& istemci) {
    try {
        // The pictures are named by the match server: only one on this computer may name it too.
        GorselIndiriciAyari ayar;
        ayar.adlayan = gorsel::adlayan(istemci.taban());
        d.gorsel_indiriciler = gorsel_indiricileri_baslat(d.uyandirici, ayar);
    } catch (const std::system_error& e) {
        durdur(std::string("görsel indirici iş parçacıkları başlatılamadı: ") + e.what());
    }
}

void midi_girislerini_baslat(UygulamaDurumu& d) {
    // The set opens the inputs present as it is made. The last refresh stays where the data half
    // put it, 2 s back, so the first frame refreshes again and lists the inputs: the shortcuts
    // page would otherwise show none for the first seconds.
    d.midi_girisleri = std::make_unique<yakalama::sistem::MidiGirisleri>(d.uyandirici);
}
