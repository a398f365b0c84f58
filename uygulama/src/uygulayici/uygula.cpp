#include "uygulama/src/uygulayici/uygula.h"

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/canli_gorunum.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"
#include "uygulama/src/uygulayici/dis_veri_adimi.h"
#include "uygulama/src/uygulayici/gecis_baslat_adimi.h"
#include "uygulama/src/uygulayici/gecis_suresi_adimi.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/hedef_adimlari.h"
#include "uygulama/src/uygulayici/hesap_adimi.h"
#include "uygulama/src/uygulayici/icerik_adimi.h"
#include "uygulama/src/uygulayici/kart_secimi_adimi.h"
#include "uygulama/src/uygulayici/katman_adimi.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"
#include "uygulama/src/uygulayici/mac_adimi.h"
#include "uygulama/src/uygulayici/marka_adimi.h"
#include "uygulama/src/uygulayici/sablon_adimi.h"
#include "uygulama/src/uygulayici/tekrar_adimlari.h"
#include "uygulama/src/uygulayici/tercih_adimi.h"

namespace {

// 2. The output strip: recording, microphone and headphones first, then the stream's commands.
void cikis_seridi(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kayit_ekrani_komutu) return;
    if (!kayit_komutunu_uygula(d, *i.kayit_ekrani_komutu, i.komut_degeri))
        yayin_komutunu_uygula(d, *i.kayit_ekrani_komutu, i.komut_degeri);
}

}  // namespace

// Steps whose requests are carried out elsewhere in the program's later work; each takes its own
// fields and nothing else, so the order below stays the order of the whole applier.
namespace adim {
namespace {
void yayin_icerigi(UygulamaDurumu& d, ArayuzIstekleri& i) { icerik_istegini_uygula(d, i.icerik_istegi); }
void marka_ve_gorsel(UygulamaDurumu& d, ArayuzIstekleri& i) { marka_istegini_uygula(d, i); }
void canli_gorunum_ve_kisayollar(UygulamaDurumu& d, ArayuzIstekleri& i) { canli_gorunum_isteklerini_uygula(d, i); }
void aninda_tekrar(UygulamaDurumu& d, ArayuzIstekleri& i) { tekrar_istegini_uygula(d, i.tekrar_iste); }
void klip(UygulamaDurumu& d, ArayuzIstekleri& i) { klip_istegini_uygula(d, i.klip_kaydet); }
void ozet(UygulamaDurumu& d, ArayuzIstekleri& i) { ozet_komutunu_uygula(d, i.ozet_komutu); }
// The replay switch runs last of the replay group, after the clip card.
void klip_sonucu(UygulamaDurumu& d, ArayuzIstekleri& i) {
    klip_komutunu_uygula(d, i.klip_komutu);
    tekrar_hattini_bildir(d);
}
void sablonlar(UygulamaDurumu& d, ArayuzIstekleri& i) { sablon_adimini_uygula(d, i); }
void ekran_karti(UygulamaDurumu& d, ArayuzIstekleri& i) { kart_secimini_uygula(d, i); }
void katmanlar(UygulamaDurumu& d, ArayuzIstekleri& i) { katman_isteklerini_uygula(d, i); }

}  // namespace
}  // namespace adim

void arayuz_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri i) {
    if (i.acilacak_sayfa && *i.acilacak_sayfa <= 8) d.sayfa = *i.acilacak_sayfa;  // 1; a later step may set it again
    cikis_seridi(d, i);                                  // 2
    mac_isteklerini_uygula(d, std::move(i.konsol_istekleri));  // 3
    gosteri_denetimini_uygula(d, i);                     // 4
    skor_istegini_uygula(d, std::move(i.skor_istegi));     // 5
    adim::yayin_icerigi(d, i);                           // 6
    adim::marka_ve_gorsel(d, i);                         // 7
    adim::canli_gorunum_ve_kisayollar(d, i);             // 8
    ekran_ve_giris_isteklerini_uygula(d, i);             // 9
    kural_tusunu_uygula(d, i);                           // 10
    adim::aninda_tekrar(d, i);                           // 11
    baglanti_sinamasini_uygula(d);                       // 12
    akista_ilerlemeyi_uygula(d, i);                      // 13
    adim::klip(d, i);                                    // 14
    adim::ozet(d, i);                                    // 15
    adim::klip_sonucu(d, i);                             // 16
    kurulum_istegini_uygula(d, i);                       // 17
    adim::sablonlar(d, i);                               // 18
    dis_veri_istegini_uygula(d, std::move(i.dis_veri_istegi));  // 19
    gecis_baslatmayi_uygula(d, i.gecis_baslat);          // 20
    kamera_raporu_istegini_uygula(d, i);                 // 21
    cihaz_raporu_isteklerini_uygula(d, i);               // 22
    gecis_suresi_istegini_uygula(d, i.gecis_suresi_istegi);  // 23
    secili_kaynak_isteklerini_uygula(d, i);              // 24
    dil_ve_boyutu_uygula(d, i);                          // 25
    adim::ekran_karti(d, i);                             // 26
    hesap_isteklerini_uygula(d, i);                      // 27
    if (i.rapor_ve_ilk_sayfa) d.sayfa = 0;               // the report written in 22 goes back to the first page
    notlari_ve_web_adresini_uygula(d, i);                // 28
    hedef_isteklerini_uygula(d, std::move(i.hedef_istekleri));  // 29
    adim::katmanlar(d, i);                               // 30
}
