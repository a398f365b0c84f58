#include "uygulama/src/kabuk/kare/kisayol_adimi.h"

#include <variant>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace kare {

kisayol::KisayolBaglami kisayol_baglami(const UygulamaDurumu& d, bool metin_odakta) {
    kisayol::KisayolBaglami b;
    b.metin_odakta = metin_odakta;
    b.cizelge_acik = d.tus_cizelgesi_acik;
    b.operator_gorunumu = d.operator_gorunumu;
    b.cikis_kapali = !d.program_cikisi.pencere;
    b.monitor_buyuk = d.canli_gorunum_f != 2;
    b.kaynak_sayisi = d.kaynaklar.size();
    b.duzen_sayisi = d.duzenler.size();
    b.canli_ya_da_kayitta =
        !std::holds_alternative<kayit::Bosta>(d.kayit.asama) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    b.tus_bekleyen_eylem = d.atanan_kisayol;
    b.ogrenilen_eylem = d.midi_ogrenme_hedefi;
    return b;
}

void kisayol_isteklerini_yaz(const kisayol::KisayolIstekleri& k, ArayuzIstekleri& i) {
    if (k.tus_atama) i.tus_atama = k.tus_atama;
    if (k.kisayol_bagla) i.kisayol_bagla = k.kisayol_bagla;
    if (k.onizleme_secimi) i.onizleme_secimi = uint64_t(*k.onizleme_secimi);
    if (k.secili_kaynagi_ac) i.secili_kaynagi_ac = true;
    if (k.duzen_cagir) i.duzen_istegi = DuzenIstegi{DuzenIstegi::Tur::Cagir, uint64_t(*k.duzen_cagir)};
    if (k.kural_tusu) i.kural_tusu = k.kural_tusu;
    if (k.kes) i.kes = true;
    if (k.gec_istegi) i.gecis_baslat = true;
    if (k.akista_ilerle) i.akista_ilerle = true;
    if (k.tus_cizelgesi_istegi) i.tus_cizelgesi_istegi = k.tus_cizelgesi_istegi;
    if (k.operator_gorunumu_istegi) i.operator_gorunumu_istegi = k.operator_gorunumu_istegi;
    if (k.monitorleri_geri_al) i.canli_gorunum_f_istegi = 2;
    if (k.cikisi_kapat) i.program_cikisi_istegi = pencere::ProgramCikisIstegi{pencere::CikisKipi::Kapali, 0};
}

void kisayollari_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi, bool metin_odakta,
                      ArayuzIstekleri& istekler) {
    const auto baglam = kisayol_baglami(d, metin_odakta);
    kisayol::KisayolIstekleri k;
    kisayol::tuslari_isle(d.girdi_olaylari, d.kisayollar, baglam, k);
    d.girdi_olaylari.clear();
    if (d.midi_girisleri) {
        auto& g = *d.midi_girisleri;
        if (kisayol::midi_yenileme_zamani(d.midi_son_yenileme, simdi)) {
            yakalama::sistem::midi_girislerini_yenile(g);
            d.midi_aygitlari = yakalama::sistem::midi_aygit_adlari(g);
            d.midi_son_yenileme = simdi;
        }
        const auto baytlar = yakalama::sistem::midi_kuyrugunu_bosalt(*g.kuyruk);
        const auto tetikler = kisayol::midi_tetiklerini_coz(baytlar, d.midi_denetleyici_durumlari);
        kisayol::midi_tetiklerini_isle(tetikler, d.midi_baglantilari, baglam, k);
    }
    kisayol_isteklerini_yaz(k, istekler);
}

}  // namespace kare
