// Recording, microphone and headphone commands of the output strip.
#include <cstdlib>
#include <ctime>

#include "ortak/ceviri.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/ses_alicisi.h"
#include "uygulama/src/uygulayici/cikis_ayarlari.h"
#include "uygulama/src/uygulayici/cikis_seridi.h"
#include "uygulama/src/uygulayici/hat_ayarlari_adimi.h"
#include "uygulama/src/uygulayici/onay.h"

namespace {

bool kayit_bosta(const UygulamaDurumu& d) { return std::holds_alternative<kayit::Bosta>(d.kayit.asama); }

// While nothing records or streams the microphone's sound reaches only the meters and the
// headphones: a receiver with no outputs. (A running output keeps the receiver the line made.)
void bos_alici_kur(UygulamaDurumu& d) {
    if (!kayit_bosta(d) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama) || !d.mikrofon || !d.hat) return;
    hat::mikrofon_alicisini_yenile(d.mikrofon->durum(), std::nullopt, std::nullopt, d.hat->mikser(), d.hat->ayarlar(),
                                   d.ortak_ses);
}

void kaydi_baslat(UygulamaDurumu& d, bool onay_goruldu) {
    const auto simdi = d.saat.simdi();
    const bool uyari = kayit::kayit_uyarisi(program_goruntusu_var(d), d.mikrofon.has_value()).has_value();
    if (!ikinci_basis_onayi(uyari, d.kayit_onayi, simdi, onay_goruldu)) return;

    std::optional<std::string_view> hata;
    std::filesystem::path yol;
    const char* ev = std::getenv("HOME");
    if (!ev || !*ev) {
        hata = "kayıt klasörü bulunamadı";
    } else {
        const std::time_t t = std::chrono::system_clock::to_time_t(d.saat.duvar());
        std::tm yerel{};
        localtime_r(&t, &yerel);
        yol = yeni_kayit_yolu(kayit::kayit_klasoru(ev), yerel);
    }
    if (!d.hat) hata = "görüntü işlemcisi hazır değil";
    if (hata) {
        // The outcome is the recording's own: the strip shows it where the last recording is shown.
        if (!kayit_bosta(d)) return;
        d.kayit.asama = kayit::Bekliyor{};
        d.kayit.dosya = std::filesystem::path{};
        d.kayit.son.reset();
        hat::KayitOlayi olay;
        olay.tur = hat::KayitOlayi::Basarisiz;
        olay.mesaj = std::string(ceviri::t(*hata));
        d.kayit.olayi_isle(olay, simdi);
        return;
    }
    if (!kayit_bosta(d)) return;
    d.kayit.asama = kayit::Bekliyor{};
    d.kayit.dosya = yol;
    d.kayit.son.reset();
    auto mikrofon = d.mikrofon ? d.mikrofon->durum() : nullptr;
    // What is on air now: the frame writes the line's settings only while something runs.
    hat::HatAyarlari ayarlar = kare::hat_ayarlarini_kur(d, simdi);
    (void)d.hat->kaydi_baslat(yol, d.iso, kayit_goruntusu(d.kalite_secimi), std::move(ayarlar),
                              mikrofon ? hat::HatSesSecimi::Mikrofon : hat::HatSesSecimi::Yok, mikrofon);
}

void kaydi_durdur(UygulamaDurumu& d) {
    if (!std::holds_alternative<kayit::Bekliyor>(d.kayit.asama) && !std::holds_alternative<kayit::Kayitta>(d.kayit.asama))
        return;
    d.kayit.asama = kayit::Bitiriliyor{};
    if (d.hat) (void)d.hat->kaydi_durdur();
}

void mikrofon(UygulamaDurumu& d, bool ac) {
    const bool bosta = kayit_bosta(d);
    yakalama::mikrofonu_ac_kapat(d.mikrofon, d.mikrofon_hatasi, d.mikrofon_yeniden_ac, ac, !bosta);
    if (bosta) d.mikrofon_acik = ac;
    bos_alici_kur(d);
}

void kulaklik(UygulamaDurumu& d, bool ac) {
    if (!ac) {
        yakalama::izlemeyi_durdur(*d.ortak_ses.kuyruk, d.kulaklik);
        return;
    }
    auto yeni = yakalama::izlemeyi_baslat(d.ortak_ses.kuyruk, d.kulaklik.has_value());
    if (!yeni) {
        d.kaynak_bildirimi = std::move(yeni).hata();
        return;
    }
    d.kulaklik.reset();  // the old monitor stops before the new one takes the queue
    d.kulaklik.emplace(std::move(yeni).deger());
    bos_alici_kur(d);
}

}  // namespace

bool program_goruntusu_var(const UygulamaDurumu& d) {
    if (!d.program_kaynagi) return false;
    for (const auto& k : d.acik_kaynaklar)
        if (k.liste_indeksi == *d.program_kaynagi) return true;
    return false;
}

bool kayit_komutunu_uygula(UygulamaDurumu& d, KayitEkraniKomutu komut, uint8_t deger) {
    switch (komut) {
        case KayitEkraniKomutu::KaydiBaslat:
            kaydi_baslat(d, deger & 1);
            return true;
        case KayitEkraniKomutu::KaydiDurdur:
            kaydi_durdur(d);
            return true;
        case KayitEkraniKomutu::SonKaydiGoster:
            if (d.kayit.son)
                if (const auto* son = std::get_if<kayit::SonKayit>(&*d.kayit.son))
                    (void)dosya_yoneticisi::dosyayi_klasorde_goster(son->yol);
            return true;
        case KayitEkraniKomutu::SonKaydiUnut:
            d.kayit.son.reset();
            return true;
        case KayitEkraniKomutu::MikrofonAcKapat:
            mikrofon(d, deger & 1);
            return true;
        case KayitEkraniKomutu::KulaklikAcKapat:
            kulaklik(d, deger & 1);
            return true;
        default:
            return false;
    }
}
