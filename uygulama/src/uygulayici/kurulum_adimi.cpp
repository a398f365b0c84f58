#include <algorithm>
#include <variant>

#include "uygulama/src/denetim/akis/kurulum.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/okuyucu.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/uygulayici/gorsel_adimi.h"
#include "uygulama/src/uygulayici/gosteri_adimlari.h"
#include "uygulama/src/uygulayici/istekler.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/otomasyon_adimi.h"
#include "uygulama/src/uygulayici/veri_kurulumu.h"

namespace {

bool canli_ya_da_kayitta(const UygulamaDurumu& d) {
    return !std::holds_alternative<kayit::Bosta>(d.kayit.asama) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
}

// The show of an opened set-up replaces the current one. What belongs to this computer or this
// operator stays: language, scale, picture settings per source, keys and MIDI bindings, the SRT
// port, the input codes and the passphrase, the measurement switch and the guide's state.
void kurulumu_yerlestir(UygulamaDurumu& d, const YayinAyarlari& b, DurumSaati::Ani simdi) {
    mikseri_kur(d.mikser, b);
    // A replay or a video standing in on program gives way to what it replaced.
    kaynaklar::onceki_kaynaga_don(d);
    // The old show's pictures go while its names are still known; the next frame loads the new ones.
    kare::gosteri_gorsellerini_birak(d);
    // The set-up's counter knows only its own list: the ids and files handed out since it was saved
    // (another set-up may name them) stay taken, so the counter never goes down.
    const uint32_t sayac = d.yayin_icerigi.son_medya_id;
    d.yayin_icerigi = yayin_icerigini_kur(b);
    d.yayin_icerigi.son_medya_id = std::max(d.yayin_icerigi.son_medya_id, sayac);
    d.yerel_mac = mac::yerel::maci_kur(b.yerel_mac, simdi);
    d.marka = marka_ayarlarini_kur(b);
    d.etkinlik = b.etkinlik;
    d.mac_onizle = b.onizle;
    d.mac_konsolu.once_onizle_acik = b.onizle;
    d.veri_kaynagi = b.veri;
    d.mikrofon_acik = b.mikrofon;
    d.skor_maci = mac::skor_maci_kur(static_cast<uint8_t>(b.etkinlik), b.skor_adlari,
                                     {b.skor_renkleri[0], b.skor_renkleri[1]});
    d.skor_konsolu_kopyasi = 0;
    // The running plan's step goes off air; nothing else of the old engine is switched off, and the
    // new plan waits for its start.
    kare::eylemleri_durumda_uygula(d, simdi, akis::kurulumun_otomasyonunu_kur(d.otomasyon, b.kurallar, b.otomasyon, b.akis));
    d.stinger = b.stinger;
    d.stinger_id = b.stinger_id;
    d.gecis_bicimi = b.gecis_bicimi;
    d.zayif_baglanti = b.zayif;
    d.iso = b.iso;
    // A different feed address ends the running reader; the form shows the set-up's address.
    const std::string adres = b.disveri_adresi.value_or("");
    if (adres != d.disveri_adresi) d.dis_veri_okuyucu.reset();
    d.disveri_adresi = adres;
    d.dis_sistem_sayfasi.adres_taslagi = adres;
    d.disveri_acik = b.disveri_acik;
    // The second picture named a source of the old show.
    d.pip_ikinci_kaynak.reset();
    d.pip_acik = false;
    d.pip_kosesi = b.pip_kosesi;
    d.pip_boyutu = std::clamp<uint32_t>(b.pip_boyutu, 20, 50);
    d.pip_yan_yana = b.pip_yan_yana;
    d.pip_doldur = b.pip_doldur;
    d.duzenler = b.duzenler;
    d.onizlemeyle_gelen_duzen.reset();
    d.tekrar_acik = b.tekrar;
    d.tekrar_sn = b.tekrar_sn;
    d.tekrar_hizi = b.tekrar_hizi;
    d.telefon_kodu.acik = b.telefon.acik;
    d.srt_kodu.acik = b.srt.acik;
    d.ekran_listede = b.ekran;
    // The set-up's library videos and input switches become the source list; a source of the old
    // show that is no longer listed closes.
    kaynaklar::kaynaklari_yenile(d, false);
}

akis::KurulumMesaji kurulumu_ac(UygulamaDurumu& d, const std::string& ad) {
    auto metin = akis::kurulum_acmaya_hazirla(ad, canli_ya_da_kayitta(d));
    if (!metin) return akis::kurulum_hata_mesaji(metin.hata().metin());
    // Every check comes before the first change: a text the show-file reader refuses opens nothing.
    const auto belge = yayin_dosyasini_coz(*metin);
    if (!belge) return akis::kurulum_hata_mesaji(akis::KurulumHatasi(akis::KurulumHatasi::Okunamadi).metin());
    kurulumu_yerlestir(d, *belge, d.saat.simdi());
    return akis::kurulum_acildi_mesaji(ad);
}

}  // namespace

void kurulum_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kurulum_istegi) return;
    using Tur = akis::KurulumIstegi::Tur;
    const akis::KurulumIstegi& istek = *i.kurulum_istegi;
    akis::KurulumPaneliDurumu& panel = d.kurulum_paneli;
    switch (istek.tur) {
        case Tur::Kaydet: {
            // The text of the state as it is now, whatever the show file's last write did; the input
            // codes of this computer stay out of a file meant to travel.
            const std::string metin = yayin_dosyasi_metni(yayin_anligi(d), KodYazimi::Kodsuz);
            panel.mesaj = akis::kurulumu_kaydet(istek.ad, d.kurulumlar, metin);
            if (panel.mesaj->basarili) panel.ad.clear();
            break;
        }
        case Tur::Ac:
            panel.mesaj = kurulumu_ac(d, istek.ad);
            break;
        case Tur::Sil:
            panel.mesaj = akis::kurulumu_sil(istek.ad);
            break;
        case Tur::KlasoruGoster:
            akis::kurulum_klasorunu_goster();
            return;
    }
    d.kurulumlar = akis::kurulumlari_listele();
}
