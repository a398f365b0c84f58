#include <system_error>
#include <variant>

#include "ortak/ceviri.h"
#include "platform/guvenli_depo.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/kaynak_adimlari.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/kaynak.h"
#include "yakalama/telefon.h"

namespace {

void ekran_listesini_iste(kaynaklar::EkranListesiDurumu& e) {
    if (e.alici) return;  // one listing at a time
    auto [gonderici, alici] = kanal::sinirsiz<ekran::EkranListesi>();
    try {
        e.is = is_parcacigi::baslat("ekran-listesi", [g = std::move(gonderici)]() mutable {
            ekran::ekran_listesi_govdesi(std::move(g));
        });
    } catch (const std::system_error&) {
        return;  // the picker simply gets no list
    }
    e.alici = std::move(alici);
    e.yukleniyor = true;
}

void ekran_listesi_yanitini_al(UygulamaDurumu& d) {
    auto& e = d.kaynak_alani.ekran_listesi;
    if (!e.alici) return;
    std::optional<std::string> hata;
    if (auto yanit = e.alici->dene_al()) {
        if (auto* liste = std::get_if<std::vector<ekran::EkranSecenegi>>(&*yanit)) {
            e.girdiler = std::move(*liste);
            e.hata.reset();
        } else {
            hata = std::move(std::get<ekran::EkranListesiHatasi>(*yanit).metin);
        }
    } else if (e.alici->kapandi()) {
        hata = std::string(ceviri::t("liste alınamadı"));
    } else {
        return;
    }
    if (hata) {
        // The list shown before stays; the picker and the notice say why no new one came.
        d.kaynak_bildirimi = ceviri::t_doldur("❌ Ekran listesi alınamadı: {e}", {{"e", *hata}});
        e.hata = std::move(hata);
    }
    e.alici.reset();
    e.yukleniyor = false;
    if (e.is) {
        // It has sent its one message (or ended); joining it waits at most for its return.
        e.is->katil();
        e.is.reset();
    }
}

void ekran_hedefini_sec(UygulamaDurumu& d, const ekran::EkranHedefi& hedef) {
    // The label comes from the listing the picker showed; a target it did not list keeps a plain one.
    ekran::EkranSecenegi secim{hedef, std::string(ceviri::t("Ekran"))};
    for (const auto& g : d.kaynak_alani.ekran_listesi.girdiler)
        if (g.hedef == hedef) secim = g;
    d.kaynak_alani.ekran_hedefi = std::move(secim);
    kaynaklar::kaynaklari_yenile(d, false);
    if (const auto i = kaynaklar::anahtarin_indeksi(d, yakalama::kAnahtarEkran); i && kaynaklar::acik_konumu(d, *i))
        kaynaklar::kaynagi_yeniden_ac(d, *i, false);
}

// Switches an input; an invalid code is drawn anew first, and without random bytes the input
// stays off.
void girisi_ac_kapat(UygulamaDurumu& d, GirisKodu& kod, bool acik) {
    if (acik && !GirisKodu::gecerli_mi(kod) && !giris_kodu::gecersizse_yenile(kod, d.kaynak_alani.rasgele)) {
        d.kaynak_bildirimi = std::string(ceviri::t("❌ Giriş kodu üretilemedi"));
        return;
    }
    kod.acik = acik;
    kaynaklar::kaynaklari_yenile(d, false);
}

// Draws a new code over the old one; false (with the notice) when no random bytes came.
bool yeni_kod(UygulamaDurumu& d, GirisKodu& kod) {
    const auto tohum = giris_kodu::kod_tohumu(d.kaynak_alani.rasgele);
    if (!tohum) {
        d.kaynak_bildirimi = std::string(ceviri::t("❌ Giriş kodu üretilemedi"));
        return false;
    }
    GirisKodu::uret(kod.kod, *tohum);
    return true;
}

void anahtarli_kaynagi_kapat(UygulamaDurumu& d, std::string_view anahtar) {
    if (const auto i = kaynaklar::anahtarin_indeksi(d, anahtar))
        if (const auto k = kaynaklar::acik_konumu(d, *i)) kaynaklar::kaynagi_kapat(d, *k);
}

void srt_parolasi(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    std::optional<bool> istenen = i.srt_parolasi;
    if (i.srt_parolasi_yenile && !istenen) istenen = true;
    if (!istenen) return;
    if (!*istenen) {
        (void)d.kaynak_alani.srt_parola_deposu->sil();  // a failed delete still switches it off
        d.srt_parolasi.reset();
        d.srt_parolasi_bekleniyor = false;
        kaynaklar::srt_girisini_kapat(d);
        return;
    }
    auto parola = giris_kodu::parola_uret(d.kaynak_alani.rasgele);
    if (!parola) {
        d.kaynak_bildirimi = std::string(ceviri::t("❌ SRT parolası üretilemedi"));
        return;
    }
    if (auto y = d.kaynak_alani.srt_parola_deposu->yaz(*parola); !y) {
        d.kaynak_bildirimi = ceviri::t_doldur("❌ SRT parolası Anahtar Zinciri'ne yazılamadı: {e}",
                                              {{"e", guvenli_depo::hata_metni(y.hata())}});
        std::fill(parola->begin(), parola->end(), '\0');
        return;
    }
    d.srt_parolasi = std::move(parola);
    d.srt_parolasi_bekleniyor = false;
    kaynaklar::srt_girisini_kapat(d);
}

void srt_kapisi(UygulamaDurumu& d, uint16_t p) {
    if (p < 1024 || p == yakalama::telefon::VARSAYILAN_KAPI) {
        const std::string k = std::to_string(p), t = std::to_string(yakalama::telefon::VARSAYILAN_KAPI);
        d.kaynak_bildirimi = ceviri::t_doldur("❌ SRT kapısı {k} olamaz: 1024–65535 arası olmalı, {t} telefona ayrılmış",
                                              {{"k", k}, {"t", t}});
        return;
    }
    if (p == kaynaklar::srt_kapisi(d)) return;
    d.srt_kapi_secili = p != kaynaklar::VARSAYILAN_SRT_KAPISI;
    d.srt_kapi = d.srt_kapi_secili ? p : 0;
    kaynaklar::srt_girisini_kapat(d);
}

}  // namespace

void ekran_ve_giris_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i) {
    if (i.ekran_listesi_iste) ekran_listesini_iste(d.kaynak_alani.ekran_listesi);
    ekran_listesi_yanitini_al(d);
    if (i.ekran_hedefi) ekran_hedefini_sec(d, *i.ekran_hedefi);
    if (i.telefon_girisi) girisi_ac_kapat(d, d.telefon_kodu, *i.telefon_girisi);
    if (i.telefon_kodu_yenile && yeni_kod(d, d.telefon_kodu)) anahtarli_kaynagi_kapat(d, yakalama::kAnahtarTelefon);
    if (i.srt_girisi) girisi_ac_kapat(d, d.srt_kodu, *i.srt_girisi);
    if (i.srt_kodu_yenile && yeni_kod(d, d.srt_kodu)) kaynaklar::srt_girisini_kapat(d);
    srt_parolasi(d, i);
    if (i.yeni_srt_kapisi) srt_kapisi(d, *i.yeni_srt_kapisi);
}
