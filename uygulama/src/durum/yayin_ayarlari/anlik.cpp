#include "uygulama/src/durum/yayin_ayarlari/anlik.h"

#include <algorithm>
#include <cmath>

#include "kimlik/dis_veri.h"
#include "ortak/ceviri.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"

namespace {

int32_t yuvarla(float db, float en_az, float en_cok, int32_t gecersiz) {
    if (!std::isfinite(db)) return gecersiz;
    return static_cast<int32_t>(std::lround(std::clamp(db, en_az, en_cok)));
}

}  // namespace

int32_t kazanc_db(float db) { return yuvarla(db, -60.0f, 12.0f, 0); }
int32_t kisma_db(float db) { return yuvarla(db, -30.0f, -3.0f, -12); }

YayinAyarlari yayin_anligi(const UygulamaDurumu& d) {
    YayinAyarlari b = yayin_ayarlarini_topla(d.etkinlik, d.mac_onizle, d.yayin_icerigi,
                                             mac::yerel::kayda_donustur(d.yerel_mac), d.marka);
    b.mikrofon = d.mikrofon_acik;
    b.veri = d.veri_kaynagi;
    if (d.skor_maci) {
        b.skor_adlari.emplace(d.skor_maci->ev_adi, d.skor_maci->deplasman_adi);
        b.skor_renkleri = {d.skor_maci->ev_rengi, d.skor_maci->deplasman_rengi};
    }
    b = kurallarla(std::move(b), d.otomasyon);

    const ses_mikseri::MikserAyarlari m =
        d.mikser ? ses_mikseri::ayarlari_oku(*d.mikser) : ses_mikseri::MikserAyarlari{};
    b.ses = {kazanc_db(m.mikrofon_kazanc_db), m.mikrofon_sessiz, kazanc_db(m.ana_kazanc_db),
             m.ana_sessiz,                    kazanc_db(m.video_kazanc_db), m.video_sessiz};
    b.kisma_acik = m.kisma_acik;
    b.kisma_db = kisma_db(m.kisma_db);
    b.gecikme_ms = std::min<uint32_t>(m.mikrofon_gecikme_ms, 500);
    b.stinger = d.stinger;
    b.stinger_id = d.stinger_id;
    // Only an address the reader takes back: the form may hold one still being typed.
    if (!d.disveri_adresi.empty() && !dis_veri::adresi_dogrula(d.disveri_adresi)) b.disveri_adresi = d.disveri_adresi;
    b.disveri_acik = d.disveri_acik;
    b.pip_kosesi = d.pip_kosesi;
    b.pip_boyutu = d.pip_boyutu;
    b.pip_yan_yana = d.pip_yan_yana;
    b.pip_doldur = d.pip_doldur;
    b.duzenler = d.duzenler;
    b = goruntu_ayarlariyla(std::move(b), d.goruntu_ayarlari);

    b.tekrar = d.tekrar_acik;
    b.tekrar_sn = d.tekrar_sn;
    b.tekrar_hizi = d.tekrar_hizi;
    b.telefon = d.telefon_kodu;
    b.srt = d.srt_kodu;
    b.srt_kapi_secili = d.srt_kapi_secili;
    b.srt_kapi = d.srt_kapi;
    b.kisayollar = d.kisayollar;
    b.srt_parola = d.srt_parolasi.has_value() || d.srt_parolasi_bekleniyor;
    b.ekran = d.ekran_listede;
    b.sihirbaz_bitti = d.rehber.tamamlandi;
    b.sihirbaz_kucuk = !d.rehber.tamamlandi;
    b.gecis_bicimi = d.gecis_bicimi;
    b.midi = d.midi_baglantilari;
    b.olcek = d.olcek;
    b.ingilizce = ceviri::DIL.load() == 1;
    b.olcum = d.olcum;
    b.iso = d.iso;
    b.zayif = d.zayif_baglanti;
    return b;
}

void yayini_kaydet(UygulamaDurumu& d, const std::optional<std::filesystem::path>& veri_klasoru) {
    d.yayin_kaydi.kaydet(yayin_dosyasi_metni(yayin_anligi(d)), veri_klasoru);
}
