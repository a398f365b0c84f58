#include "uygulama/src/uygulayici/veri_kurulumu.h"

#include <algorithm>

#include "aygit/rapor.h"
#include "kimlik/dis_veri.h"
#include "ortak/ceviri.h"
#include "platform/rasgele.h"
#include "uygulama/src/denetim/akis/kurulum.h"
#include "uygulama/src/durum/yayin_ayarlari/anlik.h"
#include "uygulama/src/durum/yayin_ayarlari/kayit.h"
#include "uygulama/src/durum/yayin_ayarlari/yazici.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"
#include "uygulama/src/uygulayici/dis_veri_adimi.h"
#include "uygulama/src/uygulayici/kaynaklar.h"
#include "yakalama/kaynak.h"

namespace {

bool rasgele_doldur(void* hedef, size_t n) { return rasgele::doldur(hedef, n); }

}  // namespace

void mikseri_kur(ses_mikseri::PaylasilanMikserAyarlari& mikser, const YayinAyarlari& b) {
    if (!mikser) return;
    auto e = mikser->kilitle();
    if (e.kirik()) return;
    ses_mikseri::MikserAyarlari& m = *e;
    auto db = [](int32_t v) { return static_cast<float>(std::clamp(v, -60, 12)); };
    m.mikrofon_gecikme_ms = std::min<uint32_t>(b.gecikme_ms, 500);
    m.mikrofon_kazanc_db = db(b.ses.mikrofon_db);
    m.ana_kazanc_db = db(b.ses.ana_db);
    m.video_kazanc_db = db(b.ses.video_db);
    m.mikrofon_sessiz = b.ses.mikrofon_sessiz;
    m.ana_sessiz = b.ses.ana_sessiz;
    m.video_sessiz = b.ses.video_sessiz;
    m.kisma_db = static_cast<float>(std::clamp(b.kisma_db, -30, -3));
    m.kisma_acik = b.kisma_acik;
}

YayinAyarlari varsayilan_yayin_ayarlari() {
    YayinAyarlari b;
    b.yerel_mac = mac::yerel::kayda_donustur(mac::yerel::maci_kur({}, std::chrono::steady_clock::now()));
    return b;
}

void yayin_ayarlarini_dagit(UygulamaDurumu& d, const YayinAyarlari& b, std::chrono::steady_clock::time_point simdi) {
    mikseri_kur(d.mikser, b);
    ceviri::DIL.store(b.ingilizce ? 1 : 0);
    d.yayin_icerigi = yayin_icerigini_kur(b);
    d.yerel_mac = mac::yerel::maci_kur(b.yerel_mac, simdi);
    d.marka = marka_ayarlarini_kur(b);
    d.etkinlik = b.etkinlik;
    d.mac_onizle = b.onizle;
    d.mac_konsolu.once_onizle_acik = b.onizle;
    d.veri_kaynagi = b.veri;
    d.skor_maci = mac::skor_maci_kur(static_cast<uint8_t>(b.etkinlik), b.skor_adlari,
                                     {b.skor_renkleri[0], b.skor_renkleri[1]});
    d.skor_konsolu_kopyasi = 0;
    d.otomasyon = akis::otomasyonu_kur(b.kurallar, b.otomasyon);
    d.otomasyon.akis.yukle(b.akis);

    d.pip_kosesi = b.pip_kosesi;
    d.pip_boyutu = std::clamp<uint32_t>(b.pip_boyutu, 20, 50);
    d.pip_yan_yana = b.pip_yan_yana;
    d.pip_doldur = b.pip_doldur;
    d.duzenler = b.duzenler;
    d.goruntu_ayarlari = b.donusumler;

    d.tekrar_acik = b.tekrar;
    d.tekrar_sn = b.tekrar_sn;
    d.tekrar_hizi = b.tekrar_hizi;
    d.ekran_listede = b.ekran;
    d.gecis_bicimi = b.gecis_bicimi;
    d.olcek = b.olcek;
    d.olcum = b.olcum;
    d.iso = b.iso;
    d.zayif_baglanti = b.zayif;
    d.stinger = b.stinger;
    d.stinger_id = b.stinger_id;
    d.srt_kapi_secili = b.srt_kapi_secili;
    d.srt_kapi = b.srt_kapi;
    d.rehber.tamamlandi = b.sihirbaz_bitti;
    d.rehber.durum = b.sihirbaz_bitti ? 2 : b.sihirbaz_kucuk ? 1 : 0;
    d.disveri_adresi = b.disveri_adresi.value_or("");
    d.disveri_acik = b.disveri_acik;
    d.kisayollar = b.kisayollar;
    d.midi_baglantilari = b.midi;
    d.midi_son_yenileme = simdi - std::chrono::seconds(2);
    d.son_kare_ani = simdi;
    d.telefon_kodu = b.telefon;
    d.srt_kodu = b.srt;
    d.mikrofon_acik = b.mikrofon;
}

void verileri_kur(UygulamaDurumu& d, const VeriKurulumu& k) {
    const auto& veri = k.veri_klasoru;

    // Destinations: a refused file was moved aside by the reader, which also gives the notice. The
    // notices go to the sources-and-system slot, which the first frame shows; a second one joins the
    // first on a line of its own rather than hiding it.
    const auto bildir = [&](std::string metin) {
        d.kaynak_bildirimi = d.kaynak_bildirimi ? *d.kaynak_bildirimi + "\n" + metin : std::move(metin);
    };
    HedefOkumasi hedefler = hedefleri_oku(veri);
    d.hedefler = std::move(hedefler.liste);

    // Show settings: a file that exists but gives no document is moved aside before anything can
    // write over it.
    YayinYuklemesi yukleme = yayin_dosyasini_yukle(veri);
    const YayinAyarlari b = yukleme.belge ? std::move(*yukleme.belge) : varsayilan_yayin_ayarlari();

    yayin_ayarlarini_dagit(d, b, k.simdi);
    // Worded once the show's language is set (a refused show file leaves the default's).
    if (auto n = hedefler.bildirim()) bildir(std::move(*n));
    if (yukleme.bildirim) bildir(std::move(*yukleme.bildirim));

    d.katmanlar = grafik::baslangic_katmanlari();

    uint64_t disarida_sablon = 0;
    if (veri) std::tie(d.sablon_listesi, disarida_sablon) = sablonlari_yukle(*veri / "sablonlar");

    if (b.mikrofon && k.mikrofon_acilsin) {
        auto m = yakalama::mikrofonu_ac();
        if (m) {
            d.mikrofon.emplace(std::move(m).deger());
        } else {
            d.mikrofon_hatasi = ceviri::t_doldur("Mikrofon açılamadı: {sebep}", {{"sebep", m.hata()}});
        }
    }

    if (k.kamera_raporu) {
        d.kamera_raporu = kamera_raporunu_yaz();
        d.kaynak_alani.kamera_izni = kamera_iznini_oku();
    }
    d.kurulumlar = akis::kurulumlari_listele();
    d.kaynaklar = k.kameralar;
    yakalama::ek_kaynaklari_listele(d.kaynaklar, d.yayin_icerigi.medya, b.tekrar, b.telefon.acik, b.srt.acik, b.ekran);

    // The snapshot is taken before the codes are checked: a code made now differs from the file's
    // text, so the first frame writes it.
    // The passphrase is not read yet: the snapshot keeps the show's flag as loaded.
    YayinAyarlari anlik = yayin_anligi(d);
    anlik.srt_parola = b.srt_parola;
    d.yayin_kaydi.baslat(yayin_dosyasi_metni(anlik), yukleme.yazma_kapali);
    giris_kodu::gecersizse_yenile(d.telefon_kodu, rasgele_doldur);
    giris_kodu::gecersizse_yenile(d.srt_kodu, rasgele_doldur);

    // The passphrase is read only when the show says one is kept, and kept only in its own form.
    // A store that refuses now says nothing yet: the SRT input says it when it is opened.
    if (b.srt_parola) (void)kaynaklar::srt_parolasini_oku(d);

    if (veri) d.onceki_oturum = oturum_izini_oku(*veri / OTURUM_DOSYASI);

    // The external feed runs from the start only for a show that takes its score from it; the
    // feed form's switch plays no part. A refused address leaves no feed and shows nothing.
    if (b.veri == VeriKaynagi::Genel && b.disveri_adresi) {
        if (auto o = dis_veriyi_baslat(d, *b.disveri_adresi)) d.dis_veri_okuyucu = std::move(o).deger();
    }

    if (disarida_sablon != 0) {
        d.sablon_ice_alma_sonucu.emplace(
            0, ceviri::t_doldur("{} şablon dosyası okunamadı (bozuk ya da fazla) — klasörden kontrol et.",
                                {{"", std::to_string(disarida_sablon)}}));
    }
}
