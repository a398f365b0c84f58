#include "uygulama/src/arayuz/mac_sihirbazi.h"

#include "kimlik/mac/yerel.h"
#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "platform/harf.h"
#include "uygulama/src/arayuz/gorunum_adimi.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/elle_ekrani.h"
#include "uygulama/src/mac/etkinlik_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

constexpr const char* kAdimlar[SIHIRBAZ_ADIM_SAYISI] = {"Maç", "Takımlar", "Kadro", "Görünüm", "Özet"};

bool baslamamis(const MacDurumu& m) { return m.devre == Devre::Baslamadi && m.olaylar.empty(); }

// Nothing played yet: no console, one still waiting for its snapshot, or a match not started and
// without events.
bool bos_mac(const std::optional<MacKonsolu>& konsol) {
    return !konsol || !konsol->durum || baslamamis(*konsol->durum);
}

void sihirbazi_ac(ElleKurulumTaslagi& taslak) {
    taslak.sihirbaz_durumu = 1;
    taslak.sihirbaz_adimi = 0;
}

// The navigation of one frame; a later request replaces an earlier one.
struct AdimIstegi {
    enum Tur : uint8_t { Yok, Ileri, Geri, Git, Skorbord } tur = Yok;
    uint8_t deger = 0;
};

// A heading row with one button at its right end; true on its click.
bool baslik_ve_dugme(Ui& ui, const std::string& baslik, const std::string& dugme, std::string_view ipucu = {}) {
    bool tik = false;
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::kalin_baslik(r, baslik);
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        r.satir(sag, [&](Ui& u) { tik = kit::dugme(u, dugme, ipucu); });
    });
    return tik;
}

// Two cells side by side, or one under the other on a narrow column.
void iki_kart_satiri(Ui& ui, const std::function<void(Ui&, size_t, float)>& hucre) {
    const KartSutunlari s = kart_sutunlari(ui.bos_genislik());
    sayfa::satir_izgarasi(ui, 2, s.n, s.sol, [&](Ui& u, size_t i) { hucre(u, i, s.genislik); });
}

void takim_kartlari(Ui& ui, const MacDurumu& m, TakimKartiTuru tur, ElleKurulumTaslagi& taslak,
                    KonsolIstekleri& istek) {
    iki_kart_satiri(ui, [&](Ui& u, size_t i, float w) {
        const uint8_t taraf = uint8_t(i);
        takim_karti(u, w, tur, t(taraf == 0 ? "EV SAHİBİ" : "DEPLASMAN"), taraf, taraf == 0 ? m.ev : m.deplasman,
                    taslak, istek);
    });
}

void kapali_gorunum(Ui& ui, const MacDurumu& m, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    if (baslamamis(m)) {
        mavi_kart(ui, [&](Ui& k) {
            k.en_az_genislik(k.bos_genislik());
            arayuz::Satir s;
            s.yon = arayuz::Yon::SagdanSola;
            s.icerik_yuksekligi = true;
            k.satir(s, [&](Ui& r) {
                if (kit::dugme(r, t("Adım adım kur"))) sihirbazi_ac(taslak);
                r.dikey([&](Ui& v) { adim_adim_kur_icerigi(v); });
            });
        });
        ui.bosluk(8);
    }
    sihirbaz_metinlerini_yukle(m, taslak);
    if (baslik_ve_dugme(ui, t("MAÇ KURULUMU"), taslak.kurulum_acik ? t("Kurulumu gizle") : t("Kurulumu göster")))
        taslak.kurulum_acik = !taslak.kurulum_acik;
    if (!taslak.kurulum_acik) return;
    gri_kart(ui, [&](Ui& k) { etkinlik_karti(k, m, taslak, istek); });
    ui.bosluk(8);
    takim_kartlari(ui, m, TakimKartiTuru::Tam, taslak, istek);
}

void adim_icerigi(Ui& ui, uint8_t adim, const MacDurumu& m, const MarkaAyarlari& marka, ElleKurulumTaslagi& taslak,
                  KonsolIstekleri& istek, AdimIstegi& a) {
    switch (adim) {
        case 0: gri_kart(ui, [&](Ui& k) { etkinlik_karti(k, m, taslak, istek); }); break;
        case 1: takim_kartlari(ui, m, TakimKartiTuru::Takim, taslak, istek); break;
        case 2:
            kit::aciklama_kaydirmali(ui, t("İsteğe bağlı: kadroyu şimdi girersen gol ve kartta oyuncu seçilir, kadro "
                                           "ve diziliş sahneleri dolar."));
            ui.bosluk(8);
            takim_kartlari(ui, m, TakimKartiTuru::Kadro, taslak, istek);
            break;
        case 3:
            iki_kart_satiri(ui, [&](Ui& u, size_t i, float w) {
                u.oge_araligi_x(8);
                gri_kart(
                    u,
                    [&](Ui& k) {
                        if (i == 0) {
                            gorunum_karti(k, marka, istek);
                        } else if (const auto yeni = skorbord_baslangici_karti(k, taslak.sihirbaz_durumu == 1)) {
                            a = {AdimIstegi::Skorbord, uint8_t(*yeni)};
                        }
                    },
                    w);
            });
            break;
        default: {
            gri_kart(ui, [&](Ui& k) { ozet_karti(k, m, marka, taslak.sihirbaz_durumu == 1); });
            const std::vector<std::string> notlar = hazirlik_notlari(m, taslak);
            if (notlar.empty()) break;
            ui.bosluk(8);
            kit::kalin_baslik(ui, t("YAYINDAN ÖNCE BİLMEN GEREKENLER"));
            for (const std::string& n : notlar)
                ui.etiket({"• " + n, 11.5f, std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Acik});
            kit::aciklama_kaydirmali(ui, t("Hiçbiri maçı hazırlamana engel değil; istersen geri dönüp tamamla."));
        }
    }
}

void acik_sihirbaz(Ui& ui, const MacDurumu& m, const MarkaAyarlari& marka, ElleKurulumTaslagi& taslak,
                   KonsolIstekleri& istek) {
    sihirbaz_metinlerini_yukle(m, taslak);
    const uint8_t adim = std::min<uint8_t>(taslak.sihirbaz_adimi.value_or(0), SIHIRBAZ_ADIM_SAYISI - 1);
    const auto denetim = [&](uint8_t n) { return takim_adlari_denetimi(n, taslak.takim_adi[0], taslak.takim_adi[1]); };
    const uint8_t en_uzak = denetim(1) ? 1 : 4;
    AdimIstegi a;
    bool kapat = false;
    const std::string baslik = ceviri::t_doldur("YENİ MAÇ · ADIM {n}/{}", {{"n", std::to_string(adim + 1)},
                                                                           {"", std::to_string(SIHIRBAZ_ADIM_SAYISI)}});
    if (baslik_ve_dugme(ui, baslik, t("Ayrıntılı forma geç"), t("Bütün kurulum tek sayfada; girdiklerin kalır.")))
        kapat = true;
    arayuz::Satir sekmeler;
    sekmeler.kaydir = true;
    ui.satir(sekmeler, [&](Ui& r) {
        r.oge_araligi_x(4);
        r.oge_araligi_y(4);
        for (uint8_t i = 0; i < SIHIRBAZ_ADIM_SAYISI; ++i) {
            const std::string ad = ceviri::t_doldur("{}. {}", {{"", std::to_string(i + 1)}, {"", t(kAdimlar[i])}});
            if (kit::secenek_dugmesi(r, i <= en_uzak, i == adim, Etiket{ad, 11.5f}) && i != adim)
                a = {AdimIstegi::Git, i};
        }
    });
    ui.bosluk(8);
    adim_icerigi(ui, adim, m, marka, taslak, istek, a);
    ui.bosluk(8);
    const std::optional<std::string> mesaj = denetim(adim);
    if (mesaj) ui.etiket({*mesaj, 11.5f, std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Acik});
    arayuz::Satir gezinme;
    ui.satir(gezinme, [&](Ui& r) {
        if (adim > 0 && kit::dugme(r, t("Geri"))) a = {AdimIstegi::Geri};
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        r.satir(sag, [&](Ui& u) {
            if (adim == SIHIRBAZ_ADIM_SAYISI - 1) {
                if (kit::birincil_dugme(u, t("Maçı hazırla"), true)) {
                    istek.skorbord_gorunur = taslak.sihirbaz_durumu == 1;
                    istek.canliya_gec = true;
                    kapat = true;
                    taslak.kurulum_acik = false;
                }
                return;
            }
            const bool sonra = adim == 2 && m.ev.kadro.empty() && m.deplasman.kadro.empty();
            bool tik = false;
            u.devre_disi(mesaj.has_value(), [&](Ui& d) { tik = kit::dugme(d, sonra ? t("Sonra gireceğim") : t("İleri")); });
            if (tik && !mesaj) a = {AdimIstegi::Ileri};
        });
    });
    uint8_t yeni = adim;
    switch (a.tur) {
        case AdimIstegi::Ileri:
            if (!denetim(adim)) yeni = std::min<uint8_t>(adim + 1, SIHIRBAZ_ADIM_SAYISI - 1);
            break;
        case AdimIstegi::Geri: yeni = adim > 0 ? adim - 1 : 0; break;
        case AdimIstegi::Git:
            if (a.deger <= en_uzak) yeni = a.deger;
            break;
        case AdimIstegi::Skorbord: taslak.sihirbaz_durumu = a.deger; break;
        case AdimIstegi::Yok: break;
    }
    if (kapat) taslak.sihirbaz_durumu = 2;
    taslak.sihirbaz_adimi = yeni;
}

void konsol_bolumu(Ui& ui, const SihirbazGirdisi& g, bool kapali_isaret, ElleKurulumTaslagi& taslak,
                   KonsolIstekleri& istek) {
    if (g.pencere_genisligi >= 1180) {
        if (kapali_isaret) mavi_kart(ui, [&](Ui& k) { konsol_canlida_karti_ciz(k, false, istek); });
        return;
    }
    kit::durum_notu(ui, tema::renk::UYARI,
                    t("Pencere dar: konsol burada. Pencereyi genişletince Canlı'nın sağ paneline geçer."));
    mac_konsolu_ciz(ui, g.alan, uint8_t(VeriKaynagi::Elle), g.simdi, g.not_, istek);
    if (!g.alan.konsol || !g.alan.konsol->durum) return;
    ui.bosluk(12);
    kit::kalin_baslik(ui, t("MAÇI BİTİR"));
    yeni_mac_bitir_onayi(ui, *g.alan.konsol->durum, taslak, istek);
}

}  // namespace

void sihirbaz_metinlerini_yukle(const MacDurumu& m, ElleKurulumTaslagi& taslak) {
    if (taslak.metinler_yuklendi) return;
    taslak.etkinlik_adi = m.turnuva_adi;
    const Takim* takimlar[2] = {&m.ev, &m.deplasman};
    for (uint8_t i = 0; i < 2; ++i) {
        taslak.takim_adi[i] = takimlar[i]->ad;
        taslak.kisa_ad[i] = takimlar[i]->kisa_ad != kisa_ad_uret(takimlar[i]->ad) ? takimlar[i]->kisa_ad : "";
    }
    taslak.metinler_yuklendi = true;
}

std::optional<std::string> takim_adlari_denetimi(uint8_t adim, std::string_view ev, std::string_view deplasman) {
    if (adim != 1) return std::nullopt;
    const std::string a = harf::kucuk_harf(metin::kirp(ev)), b = harf::kucuk_harf(metin::kirp(deplasman));
    if (a.empty() || b.empty()) return t("İki takımın da adı olmalı.");
    if (a == b) return t("İki takımın adı aynı olamaz.");
    return std::nullopt;
}

void mac_sihirbazi_ciz(Ui& ui, const SihirbazGirdisi& g, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    ui.oge_araligi_x(8);
    const std::optional<MacKonsolu>& konsol = g.alan.konsol;
    const auto futbol_secildiyse = [&] {
        if (istek.etkinlik_turu_sec == EtkinlikTuru::Futbol && bos_mac(konsol)) sihirbazi_ac(taslak);
    };
    if (g.tur == EtkinlikTuru::Macsiz || taslak.tur_degisiyor) {
        etkinlik_turu_secimi(ui, g.tur, istek, g.tur == EtkinlikTuru::Macsiz ? nullptr : &taslak.tur_degisiyor);
        futbol_secildiyse();
        return;
    }
    if (g.tur != EtkinlikTuru::Futbol) return;
    etkinlik_basligi_ciz(ui, g.tur, taslak.tur_degisiyor);
    ui.bosluk(8);
    bool kapali_isaret = taslak.sihirbaz_durumu == 2;
    if (konsol && konsol->durum) {
        const MacDurumu& m = *konsol->durum;
        if (!baslamamis(m)) taslak.sihirbaz_durumu = 2;
        kapali_isaret = taslak.sihirbaz_durumu == 2;
        ui.kimlik("kurulum", [&](Ui& u) {
            if (kapali_isaret) kapali_gorunum(u, m, taslak, istek);
            else acik_sihirbaz(u, m, g.marka, taslak, istek);
        });
        ui.bosluk(12);
    }
    konsol_bolumu(ui, g, kapali_isaret, taslak, istek);
}

void mac_yayini_onerisi_ciz(Ui& ui, KonsolIstekleri& istek, const std::optional<MacKonsolu>& konsol,
                            ElleKurulumTaslagi& taslak) {
    ui.en_az_genislik(ui.bos_genislik());
    ui.etiket({t("Maç mı yayınlayacaksın?"), 12.5f, tema::YAZI_ORTA, tema::renk::YAZI});
    kit::aciklama(ui, t("Takımları, kadroyu ve skorbordun görünümünü beş adımda kur; skor ve olaylar burada, Maç "
                        "sekmesinde."));
    if (!kit::dugme(ui, t("Maçı adım adım kur"))) return;
    istek.etkinlik_turu_sec = EtkinlikTuru::Futbol;
    istek.etkinlige_git = true;
    if (bos_mac(konsol)) sihirbazi_ac(taslak);
}

}  // namespace mac
