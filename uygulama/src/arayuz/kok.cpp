#include "uygulama/src/arayuz/kok.h"

#include <algorithm>
#include <functional>
#include <variant>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/etkinlik_sayfasi.h"
#include "uygulama/src/arayuz/kapanis_notu.h"
#include "uygulama/src/arayuz/kurulu_surum.h"
#include "uygulama/src/arayuz/mac_sekmesi.h"
#include "uygulama/src/arayuz/onay_balonu.h"
#include "uygulama/src/arayuz/rehber.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/denetim/akis/akis_sayfasi.h"
#include "uygulama/src/denetim/akis/kurulumlar_paneli.h"
#include "uygulama/src/denetim/akis/otomasyon_sayfasi.h"
#include "uygulama/src/denetim/midi/kisayol_cizelgesi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/veri_kaynagi.h"
#include "uygulama/src/tasarim_ekrani/gorunum_sayfasi.h"
#include "uygulama/src/tasarim_ekrani/grafik_panelleri.h"
#include "uygulama/src/tasarim_ekrani/katman_listesi.h"
#include "uygulama/src/tasarim_ekrani/marka_ve_duzen.h"
#include "uygulama/src/tasarim_ekrani/sablon_tasarimcisi.h"
#include "yakalama/kaynak.h"
#include "yakalama/varlik_adi.h"

namespace arayuz {

namespace {

using kit::panel;
using kit::yer_tutucu;

bool marka_ve_duzen(const KokGirdisi& g) {
    return g.sayfa == 3 && g.tasarim.ekran && g.tasarim.ekran->tasarim_alt_sekmesi == 1 && g.tasarim.icerik &&
           g.tasarim.marka && g.tasarim.katmanlar;
}

bool sablon_sekmesi(const KokGirdisi& g) {
    const TasarimGirdisi& t = g.tasarim;
    return g.sayfa == 3 && t.ekran && t.ekran->tasarim_alt_sekmesi == 2 && t.sablonlar && t.sablon_tasarimi &&
           t.sablon_mesaji;
}

// The layers list, at most 960 points wide.
void katman_sayfasi(Ui& ui, const TasarimGirdisi& t, ArayuzIstekleri& istekler) {
    ui.en_fazla_genislik(960);
    grafik::katman_listesi(ui, *t.katmanlar, t.katman_raporu, istekler.katman_tasi, istekler.katman_acik);
}

// The page in the central area; every page scrolls in its own area.
void sayfa_icerigi(Ui& ui, const KokGirdisi& g, ArayuzIstekleri& istekler) {
    if (g.sayfa == 8 && g.hesap_sayfasi && g.hesap_sayfasi->hesap) {
        hesap_sayfasi::hesap_ve_baglantilar_sayfasi(ui, *g.hesap_sayfasi, istekler);
        return;
    }
    if (g.sayfa == 2 && g.hedef_sayfasi) {
        g.hedef_sayfasi(ui, istekler);
        return;
    }
    const SayfaTanimi* s = sayfa_tanimi(g.sayfa);
    const float gorunur_yukseklik = ui.bos_yukseklik();
    uint64_t anahtar = uint64_t(g.sayfa) << 32 | g.sayfa_gorunumu;
    if (g.sayfa == 3 && g.tasarim.ekran) anahtar |= uint64_t(g.tasarim.ekran->tasarim_alt_sekmesi) << 40;
    ui.kaydirma("sayfa-kaydirma", anahtar, [&](Ui& u) {
        const bool gosteri = g.otomasyon && g.yayin_icerigi && g.otomasyon_sayfasi;
        if (marka_ve_duzen(g)) {
            katman_sayfasi(u, g.tasarim, istekler);
        } else if (g.sayfa == 3 && g.tasarim.ekran && g.tasarim.ekran->tasarim_alt_sekmesi == 0 && g.tasarim.marka) {
            grafik::gorunum_sayfasi(u, *g.tasarim.marka, istekler.marka_istegi, g.tasarim.grafik.cizici);
        } else if (sablon_sekmesi(g)) {
            const TasarimGirdisi& t = g.tasarim;
            grafik::sablonlar_sayfasi(u, {*t.sablonlar, t.yayindaki_sablon, *t.sablon_tasarimi, *t.sablon_mesaji,
                                          t.grafik.cizici, t.grafik.gorseller},
                                      istekler.sablon_istegi, gorunur_yukseklik);
        } else if (g.sayfa == 0 && g.cihaz_raporu) {
            cihaz_raporu::cihaz_raporu_sayfasi(u, *g.cihaz_raporu);
        } else if (g.sayfa == 4 && g.etkinlik_sayfasi) {
            g.etkinlik_sayfasi(u, istekler);
        } else if (g.sayfa == 5 && gosteri) {
            akis::otomasyon_sayfasi(u, *g.otomasyon, *g.yayin_icerigi, *g.otomasyon_sayfasi, istekler);
        } else if (g.sayfa == 6 && gosteri) {
            akis::akis_sayfasi(u, g.otomasyon->akis, *g.yayin_icerigi, *g.otomasyon_sayfasi, istekler);
        } else if (g.sayfa == 7 && g.kisayollar) {
            kisayollar_sayfasi(u, *g.kisayollar, istekler);
        } else {
            yer_tutucu(u, s ? s->ad : "Canlı");
        }
    });
}

// The event page's data-source choice and saved set-ups: panels of their own above the page, so
// they stay where they are while the match content scrolls.
void etkinlik_panelleri(Ui& kok, const KokGirdisi& g, ArayuzIstekleri& istekler) {
    using Y = Panel::Yer;
    if (g.sayfa != 4) return;
    kok.panel(panel(Y::Ust, "veri-kaynagi", tema::renk::SAYFA, 16, 16, 8, 8), [&](Ui& u) {
        if (g.veri_kaynagi_secimi) g.veri_kaynagi_secimi(u, istekler);
    });
    // The saved set-ups take at most half of the height left: the page under them keeps the rest.
    const float en_fazla = kok.bos_yukseklik() / 2 - 12;
    kok.panel(panel(Y::Ust, "kurulumlar", tema::renk::SAYFA, 16, 16, 6, 6), [&](Ui& u) {
        if (g.kurulum_paneli && g.kurulumlar)
            akis::kurulumlar_paneli(u, *g.kurulum_paneli, *g.kurulumlar, g.canli_ya_da_kayitta, istekler, en_fazla);
    });
}

// The design page's sub-tabs and, for "Marka ve düzen", its side panel.
void tasarim_panelleri(Ui& kok, const KokGirdisi& g, ArayuzIstekleri& istekler) {
    using Y = Panel::Yer;
    const TasarimGirdisi& t = g.tasarim;
    if (g.sayfa != 3 || !t.ekran) return;
    kok.panel(panel(Y::Ust, "tasarim-sekmeleri", tema::renk::SAYFA, 16, 16, 6, 6),
              [&](Ui& u) { kit::tasarim_sekmeleri_satiri(u, t.ekran->tasarim_alt_sekmesi); });
    if (!marka_ve_duzen(g)) return;
    // Its share is of what the set-up column leaves, not of the whole window.
    const float serbest = kok.bos_genislik();
    kok.panel(panel(Y::Sol, "marka-ve-duzen", tema::renk::SAYFA, 16, 16, 16, 16, grafik::marka_paneli_genisligi(serbest)),
              [&](Ui& u) {
                  // A new message opens the panel at its top, where the message stands.
                  const uint64_t mesaj = t.marka_mesaji ? std::hash<std::string>{}(*t.marka_mesaji) : 0;
                  u.kaydirma("marka-kaydirma", mesaj, [&](Ui& s) {
                      const grafik::MarkaGirdisi m{*t.marka, t.gorsel_bekliyor, t.arma_secenekleri, t.marka_mesaji};
                      grafik::marka_ve_duzen_paneli(s, *t.icerik, m, t.acik_videolar, *t.ekran, istekler.icerik_istegi,
                                                    istekler.marka_istegi);
                  });
              });
}

// An open microphone's summary; it stamps its packets on the steady clock, not on the frame's.
hazirlik::MikrofonOzeti acik_mikrofon_ozeti(const yakalama::Mikrofon& mikrofon) {
    const auto& m = *mikrofon.durum();
    const auto gecen = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m.acilis);
    return hazirlik::mikrofon_ozeti(true, mikrofon.ad(), uint64_t(std::max<int64_t>(0, gecen.count())), m.son_paket_ms.load());
}

// The live page's inputs from the state and the frame's values.
CanliGirdisi canli_girdisi(const UygulamaDurumu& d, const KareDegerleri& k) {
    CanliGirdisi c;
    c.kaynaklar = d.kaynaklar;
    c.durumlar = k.acik_kaynaklar;
    c.program = d.program_kaynagi;
    c.onizleme = d.onizleme_kaynagi;
    c.secili = d.secili_kaynak;
    c.gecis = d.gecis;
    c.kaynak_paneli_acik = d.canli_gorunum_a;
    c.islem_bildirimi = d.islem_bildirimi;
    c.grafik = {d.canli_grafigi ? &*d.canli_grafigi : nullptr, d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr,
                d.ekran_grafigi.get()};
    KontrolGirdisi& kg = c.kontrol;
    kg.kes_tusu = d.kisayollar.tus(kisayol::KlavyeEylemi::Kes);
    kg.gec_tusu = d.kisayollar.tus(kisayol::KlavyeEylemi::Gec);
    kg.tekrar_acik = d.tekrar_acik;
    kg.tekrar_sn = d.tekrar_sn;
    kg.tekrar_hizi = d.tekrar_hizi;
    kg.kayit_ya_da_yayin =
        !std::holds_alternative<kayit::Bosta>(d.kayit.asama) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    kg.gecis_bicimi = d.gecis_bicimi;
    kg.gecis_suresi = d.gecis_suresi;
    if (d.stinger) kg.gecis_videosu = d.stinger_id;
    kg.videolar = k.videolar;
    kg.olcumler = d.olcum;
    kg.operator_gorunumu = d.operator_gorunumu;

    SagPanelGirdisi& s = c.sag_panel;
    s.sekme = d.sag_panel_sekmesi;
    s.alt_sekme = d.canli_gorunum_b;
    s.mac_var = !(mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar) == VeriKaynagi::Elle && d.etkinlik == EtkinlikTuru::Macsiz);
    s.ses_var = d.mikrofon.has_value() || k.program_sesi.has_value();
    if (d.mikser) s.ses.mikser = ses_mikseri::ayarlari_oku(*d.mikser);
    if (d.mikrofon) {
        const auto m = acik_mikrofon_ozeti(*d.mikrofon);
        s.ses.mikrofon = kaynak_ekrani::SesMikrofonu{m.ad, d.mikrofon->durum()->seviye.load(),
                                                      m.durum == hazirlik::Mikrofon::Sessiz};
    }
    s.ses.video = k.program_sesi;
    // The picture settings edit the source on preview, while it is open.
    for (const auto& a : k.acik_kaynaklar) {
        s.acik_kaynaklar.emplace_back(a.liste_indeksi, a.ad);
        if (a.liste_indeksi != d.onizleme_kaynagi || a.liste_indeksi >= d.kaynaklar.size()) continue;
        s.onizleme_adi = a.ad;
        if (const auto* ayar = yakalama::kaynak_goruntu_ayari_bul(d.goruntu_ayarlari, d.kaynaklar[a.liste_indeksi].anahtar))
            s.onizleme_ayari = *ayar;
    }
    s.program = d.program_kaynagi;
    s.pip = {d.pip_ikinci_kaynak, d.pip_boyutu, d.pip_acik, d.pip_yan_yana, d.pip_doldur, d.pip_kosesi};
    for (const auto& l : d.duzenler) s.duzen_adlari.push_back(l.ad);
    if (d.onizlemeyle_gelen_duzen) s.cagrilan_duzen = d.onizlemeyle_gelen_duzen->ad;
    s.duzen_hatasi = d.duzen_hatasi;
    s.tekrar = {d.tekrar_acik, d.tekrar_sn, d.tekrar_hizi};
    s.klip = &d.tekrar_durumu.klip;
    s.ozet = &d.tekrar_durumu.ozet;
    return c;
}

}  // namespace

float yayin_paneli_genisligi(float w) { return std::clamp(w / 4, 380.0f, 480.0f); }

void arayuz_kokunu_ciz(Ui& kok, const KokGirdisi& g, ArayuzIstekleri& istekler) {
    using Y = Panel::Yer;
    const Renk cubuk = tema::renk::PENCERE, sayfa_dolgu = tema::renk::SAYFA;
    const float W = ekran_genisligi(kok.bos_genislik());
    const float H = kok.bos_yukseklik();
    const bool canli = g.sayfa == 1;
    const bool operator_kipi = canli && g.operator_gorunumu;
    UstCubukGirdisi ust = g.ust;
    ust.sayfa = g.sayfa;
    ust.rehber = g.rehber;
    ust.yayin_paneli_gorunur = g.sag_panel_acik;
    ust.genislik = W;

    if (!operator_kipi)
        kok.panel(panel(Y::Ust, "ust-sekmeler", cubuk, 12, 12, 10, 10), [&](Ui& u) { ust_sekmeler(u, ust, istekler); });
    const bool serit = g.cikis_seridi && g.kayit && g.yayin;
    kok.panel(panel(Y::Ust, "cikis-seridi", cubuk, 12, 12, 4, 4, 36), [&](Ui& u) {
        if (serit) kayit_ekrani::cikis_seridi(u, *g.cikis_seridi, *g.kayit, g.simdi, g.kalite, istekler);
        else yer_tutucu(u, "Kayıt ve yayın");
    });
    if (canli && g.akis_var)
        kok.panel(panel(Y::Ust, "akis-seridi", carp(tema::renk::UYARI, 0.10f), 12, 12, 4, 4), [&](Ui& u) {
            if (g.otomasyon && g.yayin_icerigi) akis::akis_seridi(u, *g.otomasyon, *g.yayin_icerigi, g.simdi, istekler);
            else yer_tutucu(u, "AKIŞ");
        });
    if (g.cikis_onayi)
        onay_balonu(kok, "cikis-onayi", {0.5f, 0}, {0, 108}, g.cikis_onayi->baslik, g.cikis_onayi->satirlar,
                    g.cikis_onayi->yikici, g.cikis_onayi->ipucu);
    if (g.yayin_onayi)
        onay_balonu(kok, "yayin-onayi", {0.5f, 0}, {0, 108}, g.yayin_onayi->baslik, g.yayin_onayi->satirlar,
                    g.yayin_onayi->yikici, g.yayin_onayi->ipucu);
    if (g.bildirim_var)
        kok.panel(panel(Y::Ust, "bildirim-seridi", cubuk, 12, 12, 2, 2, 28), [&](Ui& u) {
            if (g.kayit && g.yayin && g.klip && g.ozet)
                kayit_ekrani::bildirim_seridi(u, *g.kayit, *g.yayin, *g.klip, *g.ozet, istekler);
        });
    if (!canli)
        for (size_t i = 0; i < g.hata_metinleri.size(); ++i)
            kok.panel(panel(Y::Ust, "hata-bandi-" + std::to_string(i), kSaydam, 8, 8, 4, 4), [&](Ui& u) {
                kit::hata_bandi(u, g.hata_metinleri[i], istekler.acilacak_sayfa, istekler.cihaz_raporu_yaz);
            });
    if (canli && g.buyuk_monitor == 2 && !g.operator_gorunumu && W >= 1180 && g.sag_panel_acik)
        kok.panel(panel(Y::Sag, "yayin-paneli", cubuk, 12, 12, 12, 12, yayin_paneli_genisligi(W), true),
                  [&](Ui& u) { u.kaydirma("sag-panel", [&](Ui& s) { sag_panel(s, g.canli.sag_panel, istekler); }); });
    if (hazirlik_sayfasi(g.sayfa))
        kok.panel(panel(Y::Ust, "hazirlik-menusu", sayfa_dolgu, 16, 16, 6, 6),
                  [&](Ui& u) { hazirlik_menusu(u, g.sayfa, istekler); });
    else if (kurulum_sayfasi(g.sayfa))
        kok.panel(panel(Y::Sol, "kurulum-menusu", cubuk, 12, 12, 12, 12, 200, true),
                  [&](Ui& u) { kurulum_menusu(u, g.sayfa, istekler); });
    if (g.onceki_oturum)
        kok.panel(panel(Y::Ust, "kapanis-notu", carp(tema::renk::UYARI, 0.14f), 12, 12, 6, 6),
                  [&](Ui& u) { kapanis_notu(u, *g.onceki_oturum, istekler); });
    if (g.tus_cizelgesi_acik)
        kok.panel(panel(Y::Ust, "kisayol-cizelgesi", cubuk, 12, 12, 6, 6),
                  [&](Ui& u) { kisayol::kisayol_cizelgesi(u, g.tuslar, istekler); });
    if (!g.satirlar.empty() && g.rehber.durum == 0 && !operator_kipi)
        kok.panel(panel(Y::Ust, "rehber-seridi", carp(tema::renk::VURGU, 0.12f), 12, 12, 6, 6),
                  [&](Ui& u) { rehber_seridi(u, g.rehber, g.satirlar, g.son_kayit_var, istekler); });
    if (g.sayfa == 0)
        kok.panel(panel(Y::Ust, "cihaz-raporu-basligi", sayfa_dolgu, 16, 16, 6, 6),
                  [&](Ui& u) {
                      if (g.cihaz_raporu) cihaz_raporu::cihaz_raporu_cubugu(u, g.cihaz_raporu->gunluk_var, istekler);
                  });
    if (!g.satirlar.empty() && hazirlik_sayfasi(g.sayfa))
        kok.panel(panel(Y::Sag, "hazirlik-paneli", cubuk, 0, 0, 0, 0, 460, true), [&](Ui& u) {
            u.kaydirma("hazirlik-kaydirma", [&](Ui& s) { hazirlik::hazirlik_bolumu(s, g.satirlar, istekler); });
        });
    tasarim_panelleri(kok, g, istekler);
    etkinlik_panelleri(kok, g, istekler);
    if (canli)
        canli_sayfasi(kok, g.canli, {g.buyuk_monitor, g.bildirim_var, H, g.hata_metinleri, g.satirlar}, istekler);
    else
        kok.panel(panel(Y::Orta, "sayfa", sayfa_dolgu, 16, 16, 16, 16), [&](Ui& u) { sayfa_icerigi(u, g, istekler); });
    if (canli && g.durdur_onayi)
        onay_balonu(kok, "durdur-onayi", {0.5f, 0.5f}, {0, 0}, g.durdur_onayi->baslik, g.durdur_onayi->satirlar,
                    g.durdur_onayi->yikici, ceviri::t("Onaylamak için yeniden Durdur'a bas · vazgeçmek için bekle"));
}

TasarimGirdisi tasarim_girdisi(const UygulamaDurumu& d, const KareDegerleri& k) {
    TasarimGirdisi t;
    t.icerik = &d.yayin_icerigi;
    t.marka = &d.marka;
    t.katmanlar = &d.katmanlar;
    t.katman_raporu = grafik::katman_raporu(d.katmanlar);
    t.gorsel_bekliyor = d.bekleyen_gorsel.has_value();
    t.arma_secenekleri = k.yerel_futbol;
    t.marka_mesaji = d.marka_mesaji ? &*d.marka_mesaji : nullptr;
    for (const auto& a : d.acik_kaynaklar) {
        if (a.liste_indeksi >= d.kaynaklar.size()) continue;
        const auto dosya = yakalama::video_anahtari_dosyasi(d.kaynaklar[a.liste_indeksi].anahtar);
        if (!dosya) continue;
        for (const auto& m : d.yayin_icerigi.medya)
            if (m.dosya == *dosya) t.acik_videolar.push_back(m.kimlik);
    }
    t.ekran = k.grafik_ekrani;
    t.sablonlar = &d.sablon_listesi;
    t.yayindaki_sablon = d.yayindaki_sablon;
    t.sablon_tasarimi = k.sablon_tasarimi;
    t.sablon_mesaji = k.sablon_mesaji;
    t.grafik = {nullptr, d.yayin_gorselleri ? &*d.yayin_gorselleri : nullptr, d.ekran_grafigi.get()};
    return t;
}

KokGirdisi kok_girdisi(const UygulamaDurumu& d, const KareDegerleri& k) {
    KokGirdisi g;
    g.sayfa = d.sayfa;
    if (d.sayfa == 4) {
        // The wizard's scoreboard choice is no other view: only its being open and its step count.
        const auto& e = d.elle_kurulum;
        g.sayfa_gorunumu = uint32_t(mac::etkin_veri_kaynagi(d.veri_kaynagi, d.baglantilar)) << 16 |
                           uint32_t(e.sihirbaz_durumu != 2) << 8 | e.sihirbaz_adimi.value_or(255);
    }
    g.operator_gorunumu = d.operator_gorunumu;
    g.sag_panel_acik = d.sag_panel_acik;
    g.tus_cizelgesi_acik = d.tus_cizelgesi_acik;
    g.buyuk_monitor = d.canli_gorunum_f;
    // The queue also keeps what is already on air until it ends: only a waiting entry has a strip.
    g.akis_var = !d.otomasyon.akis.adimlar.empty() || akis::siradaki_bekleyen(d.otomasyon.kuyruk) != nullptr;
    g.bildirim_var = k.bildirim_var;
    g.hata_metinleri = k.hata_metinleri;
    g.cikis_onayi = k.cikis_onayi ? &*k.cikis_onayi : nullptr;
    g.yayin_onayi = k.yayin_onayi ? &*k.yayin_onayi : nullptr;
    g.durdur_onayi = k.durdur_onayi ? &*k.durdur_onayi : nullptr;
    g.rehber = d.rehber;
    g.son_kayit_var = d.kayit.son && std::holds_alternative<kayit::SonKayit>(*d.kayit.son);
    g.onceki_oturum = d.onceki_oturum ? &*d.onceki_oturum : nullptr;
    if (d.sayfa == 0)
        g.cihaz_raporu = cihaz_raporu::Girdi{d.kaynaklar, d.kamera_raporu, &d.cihaz_raporu_bildirimi,
                                             cihaz_raporu::gunluk_dosyasi_var()};

    g.otomasyon = &d.otomasyon;
    g.yayin_icerigi = &d.yayin_icerigi;
    g.simdi = d.saat.simdi();
    g.otomasyon_sayfasi = k.otomasyon_sayfasi;
    g.kurulum_paneli = k.kurulum_paneli;
    g.kurulumlar = &d.kurulumlar;
    g.canli_ya_da_kayitta =
        !std::holds_alternative<kayit::Bosta>(d.kayit.asama) || !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    g.tuslar = d.kisayollar;
    g.kisayollar.emplace(KisayollarGorunumu{d.kisayollar, d.atanan_kisayol, d.kisayol_mesaji, d.midi_ogrenme_hedefi,
                                            d.midi_baglantilari, d.midi_aygitlari});

    hazirlik::Girdi h;
    h.acik_kaynaklar = k.acik_kaynaklar;
    h.kaynak_sayisi = d.kaynaklar.size();
    h.secili = d.secili_kaynak;
    h.program = d.program_kaynagi;
    h.onizleme = d.onizleme_kaynagi;
    h.kamera_izni = k.kamera_izni;
    if (d.mikrofon) h.mikrofon = acik_mikrofon_ozeti(*d.mikrofon);
    if (k.bos_bayt) {
        std::vector<size_t> acik;
        for (const auto& a : k.acik_kaynaklar) acik.push_back(a.liste_indeksi);
        // Counted as if a recording ran, so the estimate holds once it starts.
        const size_t iso = kayit::iso_kaynaklari(d.iso, true, acik, d.kaynaklar).size();
        h.kayit_suresi = hazirlik::kayit_suresi(*k.bos_bayt, d.kalite_secimi, iso);
    }
    h.yayin = k.yayin_ozeti ? &*k.yayin_ozeti : nullptr;
    h.kayit_suruyor = !std::holds_alternative<kayit::Bosta>(d.kayit.asama);
    g.satirlar = hazirlik::hazirlik_satirlari(h);

    g.ust.hesap_etiketi = d.hesap.oturum_adi;
    g.tasarim = tasarim_girdisi(d, k);

    g.canli = canli_girdisi(d, k);
    if (d.sayfa == 1 && d.canli_gorunum_a) g.kaynak_seridi = kaynak_ekrani::gorunum(d, k.acik_kaynaklar, k.kaynak_kapatma_onayi);
    g.ust.ekranlar = k.ekranlar;
    g.ust.cikis = {uint8_t(d.program_cikisi.kip), d.program_cikisi.ekran};
    if (d.secili_kaynak)
        for (const auto& a : k.acik_kaynaklar)
            if (a.liste_indeksi == *d.secili_kaynak) g.ust.onizleme = &a;
    return g;
}

namespace {

// The broadcast settings page with what the frame keeps current for it.
void hedef_sayfasini_ciz(Ui& ui, UygulamaDurumu& d, const KareDegerleri& k, ArayuzIstekleri& istekler) {
    HedefEkrani& e = d.hedef_sayfasi;
    e.ana_kalite = d.kalite_secimi;
    e.yayin_suruyor = !std::holds_alternative<yayin::Bosta>(d.yayin.asama);
    e.zayif_baglanti = ZayifBaglanti(d.zayif_baglanti);
    std::vector<hedef_ekrani::HedefCanliDurumu> canli;
    for (const auto& s : k.hedef_satirlari)
        canli.push_back({s.hedef, s.durum, s.tur, s.sorun, s.bit_hizi, s.uyari});
    hedef_ekrani::SayfaGirdisi g{d.hedefler.hedefler, canli, d.sinama_sonuclari, d.iso,
                                 !std::holds_alternative<kayit::Bosta>(d.kayit.asama)};
    hedef_ekrani::yayin_ayarlari_sayfasi(ui, e, g, istekler.hedef_istekleri);
}

}  // namespace

void ana_pencereyi_ciz(Ui& kok, UygulamaDurumu& d, const KareDegerleri& k, ArayuzIstekleri& istekler) {
    KokGirdisi g = kok_girdisi(d, k);
    // Bound here, where `g` stays put: the dock draws the strip the builder measured.
    if (g.kaynak_seridi)
        g.canli.kaynak_dock_icerigi = [s = &*g.kaynak_seridi](Ui& u, ArayuzIstekleri& i) {
            kaynak_ekrani::kaynak_seridini_ciz(u, *s, i);
        };
    if (d.sayfa == 8) {
        // The installed version is looked up once: it cannot change while the program runs.
        static const auto surum = kurulu_surum();
        g.hesap_sayfasi = hesap_sayfasi::Girdi{&d.hesap, d.baglantilar, d.olcek, &d.ekran_karti, surum};
    }
    const float pencere = ekran_genisligi(kok.bos_genislik());
    g.veri_kaynagi_secimi = [&d](Ui& u, ArayuzIstekleri& i) { veri_kaynagi_satiri(u, d, i); };
    g.etkinlik_sayfasi = [&d, pencere](Ui& u, ArayuzIstekleri& i) { etkinlik_sayfasi(u, d, pencere, i); };
    if (k.cikis_seridi) g.cikis_seridi = &*k.cikis_seridi;
    g.kayit = &d.kayit;
    g.yayin = &d.yayin;
    g.klip = &d.tekrar_durumu.klip;
    g.ozet = &d.tekrar_durumu.ozet;
    g.kalite = d.kalite_secimi;
    if (d.sayfa == 2) g.hedef_sayfasi = [&d, &k](Ui& u, ArayuzIstekleri& i) { hedef_sayfasini_ciz(u, d, k, i); };
    g.canli.sag_panel.duzen_adi = &d.duzen_adi;
    g.canli.sag_panel.mac_sekmesi = [&d](Ui& u, ArayuzIstekleri& i) { mac_sekmesi(u, d, i); };
    g.canli.sag_panel.mac_onerisi = [&d](Ui& u, ArayuzIstekleri& i) { mac_onerisi(u, d, i); };
    if (k.grafik_ekrani)
        g.canli.sag_panel.grafik_paneli = [&d, &k](Ui& u, ArayuzIstekleri& i) {
            grafik::grafik_sekmesi(u, k.grafik_ekrani->sekme, d.yayin_icerigi, i.icerik_istegi);
        };
    arayuz_kokunu_ciz(kok, g, istekler);
}

Dikdortgen program_cercevesi(Vek2 pencere) {
    constexpr float kOran = 1.7777778f;
    const float h = std::max(pencere.y, 1.0f);
    if (pencere.x / h > kOran) {
        const float w = pencere.y * kOran;
        return {(pencere.x - w) / 2, 0, w, pencere.y};
    }
    const float y = pencere.x / kOran;
    return {0, (pencere.y - y) / 2, pencere.x, y};
}

Dikdortgen resim_yerlesimi(const Dikdortgen& c, float w, float h) {
    if (w <= 0 || h <= 0) return {c.x + c.w / 2, c.y + c.h / 2, 0, 0};
    const float o = std::min(c.w / w, c.h / h);
    return {c.x + (c.w - w * o) / 2, c.y + (c.h - h * o) / 2, w * o, h * o};
}

void program_penceresini_ciz(Ui& kok, const std::optional<ProgramResmi>& resim,
                             const std::optional<IkiKaynakResmi>& iki_kaynak, const YayinGrafigi& grafik) {
    Panel program;
    program.kimlik = "program";
    program.cerceve.dolgu = renk(0x000000);
    kok.panel(program, [&](Ui& u) {
        const Dikdortgen cerceve = program_cercevesi(u.bos_alan());
        if (resim && resim->doku)
            u.boyayici().gorsel(resim->doku, resim_yerlesimi(cerceve, float(resim->genislik), float(resim->yukseklik)));
        if (iki_kaynak) iki_kaynak_onizlemesi(u.boyayici(), cerceve, *iki_kaynak);
        yayin_grafigini_ciz(u, cerceve, grafik);
    });
}

}  // namespace arayuz
