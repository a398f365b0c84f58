#include "uygulama/src/uygulayici/kaynak_adimlari.h"

#include "aygit/rapor.h"
#include "ortak/gunluk.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "uygulama/src/uygulayici/onay.h"
#include "uygulama/src/uygulayici/tekrar_adimlari.h"

void mikser_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.mikser_istegi || !d.mikser) return;
    auto e = d.mikser->kilitle();
    if (!e.kirik()) *e = *i.mikser_istegi;
}

void kaynak_ayarlarini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    // The card edits the source on preview; with nothing on preview the request is dropped.
    if (i.goruntu_ayari_istegi && d.onizleme_kaynagi && *d.onizleme_kaynagi < d.kaynaklar.size())
        yakalama::kaynak_goruntu_ayari_koy(d.goruntu_ayarlari, d.kaynaklar[*d.onizleme_kaynagi].anahtar,
                                           *i.goruntu_ayari_istegi);
    tekrar_ayarini_uygula(d, i.tekrar_ayari_istegi);
    if (i.ekran_istegi) {
        d.ekran_listede = *i.ekran_istegi;
        kaynaklar::kaynaklari_yenile(d, false);  // adds or takes away the "Ekran" entry
    }
}

void kamera_raporu_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (!i.kamera_raporunu_yenile) return;
    d.kamera_raporu = kamera_raporunu_yaz();
    d.kaynak_alani.kamera_izni = kamera_iznini_oku();
    d.kaynak_bildirimi.reset();
    d.islem_bildirimi.reset();
    d.cihaz_raporu_bildirimi.reset();
    kaynaklar::kaynaklari_yenile(d, true);
}

void cihaz_raporu_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.cihaz_raporu_yaz || i.rapor_ve_ilk_sayfa) {
        const auto sonuc = rapor::rapor_dosyasini_yaz(d.kamera_raporu, d.kaynak_bildirimi, d.kaynak_alani.kamera_izni);
        d.cihaz_raporu_bildirimi = rapor::bildirim_metni(sonuc);
    }
    if (i.gunlugu_goster)
        if (const auto k = gunluk::klasor()) (void)dosya_yoneticisi::dosyayi_klasorde_goster(*k / "vavudevi.log");
}

void secili_kaynak_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    const auto secili_konum = [&]() -> std::optional<size_t> {
        return d.secili_kaynak ? kaynaklar::acik_konumu(d, *d.secili_kaynak) : std::nullopt;
    };
    auto& onay = d.kaynak_alani.kapatma_onayi;
    if (i.kaynagi_durdur && ikinci_basis_onayi(true, onay, d.saat.simdi()))
        if (const auto k = secili_konum()) kaynaklar::kaynagi_kapat(d, *k);
    if (!secili_konum()) onay.reset();

    if ((i.kaynagi_baslat || i.secili_kaynagi_ac) && d.secili_kaynak) {
        if (const auto k = secili_konum()) {
            // An ended video plays again from its start; an open source of any other kind stays.
            const auto& y = d.acik_kaynaklar[*k].yakalayici;
            if (i.kaynagi_baslat && y && y->video_bitti()) kaynaklar::kaynagi_yeniden_ac(d, *d.secili_kaynak, false);
        } else if (auto yeni = kaynaklar::kaynagi_ac(d, *d.secili_kaynak, false)) {
            d.acik_kaynaklar.push_back(std::move(*yeni));
        }
    }
}
