#include "uygulama/src/uygulayici/uygula.h"

#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/canli_gorunum.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"
#include "uygulama/src/uygulayici/hedef_adimlari.h"
#include "uygulama/src/uygulayici/hesap_adimi.h"
#include "uygulama/src/uygulayici/icerik_adimi.h"
#include "uygulama/src/uygulayici/katman_adimi.h"
#include "uygulama/src/uygulayici/tercih_adimi.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"

namespace {

// 2. The output strip: recording, microphone and headphones first, then the stream's commands.
void cikis_seridi(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kayit_ekrani_komutu) return;
    if (!kayit_komutunu_uygula(d, *i.kayit_ekrani_komutu, i.komut_degeri))
        yayin_komutunu_uygula(d, *i.kayit_ekrani_komutu);
}

}  // namespace

// Steps whose requests are carried out elsewhere in the program's later work; each takes its own
// fields and nothing else, so the order below stays the order of the whole applier.
namespace adim {
namespace {
void mac_istegi(UygulamaDurumu&, ArayuzIstekleri&) {}
void gosteri_denetimi(UygulamaDurumu&, ArayuzIstekleri&) {}
void skor_maci(UygulamaDurumu&, ArayuzIstekleri&) {}
void yayin_icerigi(UygulamaDurumu& d, ArayuzIstekleri& i) { icerik_istegini_uygula(d, i.icerik_istegi); }
void marka_ve_gorsel(UygulamaDurumu&, ArayuzIstekleri&) {}
void canli_gorunum_ve_kisayollar(UygulamaDurumu& d, ArayuzIstekleri& i) {
    onizleme_secimini_uygula(d, i);
    canli_gorunum_isteklerini_uygula(d, i);
    kaynak_ayarlarini_uygula(d, i);
}
void kural_tusu(UygulamaDurumu&, ArayuzIstekleri&) {}
void aninda_tekrar(UygulamaDurumu&, ArayuzIstekleri&) {}
void akista_ilerle(UygulamaDurumu&, ArayuzIstekleri&) {}
void klip(UygulamaDurumu&, ArayuzIstekleri&) {}
void ozet(UygulamaDurumu&, ArayuzIstekleri&) {}
void klip_sonucu(UygulamaDurumu&, ArayuzIstekleri&) {}
void kurulumlar(UygulamaDurumu&, ArayuzIstekleri&) {}
void sablonlar(UygulamaDurumu&, ArayuzIstekleri&) {}
void dis_veri(UygulamaDurumu&, ArayuzIstekleri&) {}
void gecis_baslat(UygulamaDurumu&, ArayuzIstekleri&) {}
void gecis_suresi(UygulamaDurumu&, ArayuzIstekleri&) {}
void ekran_karti(UygulamaDurumu&, ArayuzIstekleri&) {}
void katmanlar(UygulamaDurumu& d, ArayuzIstekleri& i) { katman_isteklerini_uygula(d, i); }

}  // namespace
}  // namespace adim

void arayuz_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri i) {
    if (i.acilacak_sayfa && *i.acilacak_sayfa <= 8) d.sayfa = *i.acilacak_sayfa;  // 1; a later step may set it again
    cikis_seridi(d, i);                                  // 2
    adim::mac_istegi(d, i);                              // 3
    adim::gosteri_denetimi(d, i);                        // 4
    adim::skor_maci(d, i);                               // 5
    adim::yayin_icerigi(d, i);                           // 6
    adim::marka_ve_gorsel(d, i);                         // 7
    adim::canli_gorunum_ve_kisayollar(d, i);             // 8
    ekran_ve_giris_isteklerini_uygula(d, i);             // 9
    adim::kural_tusu(d, i);                              // 10
    adim::aninda_tekrar(d, i);                           // 11
    baglanti_sinamasini_uygula(d);                       // 12
    adim::akista_ilerle(d, i);                           // 13
    adim::klip(d, i);                                    // 14
    adim::ozet(d, i);                                    // 15
    adim::klip_sonucu(d, i);                             // 16
    adim::kurulumlar(d, i);                              // 17
    adim::sablonlar(d, i);                               // 18
    adim::dis_veri(d, i);                                // 19
    adim::gecis_baslat(d, i);                            // 20
    kamera_raporu_istegini_uygula(d, i);                 // 21
    cihaz_raporu_isteklerini_uygula(d, i);               // 22
    adim::gecis_suresi(d, i);                            // 23
    secili_kaynak_isteklerini_uygula(d, i);              // 24
    dil_ve_boyutu_uygula(d, i);                          // 25
    adim::ekran_karti(d, i);                             // 26
    hesap_isteklerini_uygula(d, i);                      // 27
    notlari_ve_web_adresini_uygula(d, i);                // 28
    hedef_isteklerini_uygula(d, std::move(i.hedef_istekleri));  // 29
    adim::katmanlar(d, i);                               // 30
}
