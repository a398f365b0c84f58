#include "uygulama/src/arayuz/hazirlik.h"

#include <algorithm>
#include <limits>

#include "ortak/ceviri.h"
#include "uygulama/src/canli/kayit_durumu.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace hazirlik {

using arayuz::Ui;

namespace {

bool acik_mi(std::span<const yakalama::KaynakDurumu> acik, std::optional<size_t> indeks) {
    return indeks && std::any_of(acik.begin(), acik.end(),
                                 [&](const yakalama::KaynakDurumu& k) { return k.liste_indeksi == *indeks; });
}

std::string t(const char* metin) { return std::string(ceviri::t(metin)); }

Satir goruntu_kaynagi(const Girdi& g) {
    Satir s;
    s.baslik = t("Görüntü kaynağı");
    s.duzey = EKSIK;
    if (!g.acik_kaynaklar.empty()) {
        s.duzey = HAZIR;
        s.mesaj = ceviri::t_doldur("{ad} açık.", {{"ad", g.acik_kaynaklar.front().ad}});
    } else if (g.kamera_izni == 1) {
        s.mesaj = t("Kameraları kullanmak için izin gerekiyor.");
        s.eylem = KAMERA_IZNI;
        s.eylem_etiketi = t("Kamera izni ver");
    } else if (g.kamera_izni == 2 && g.kaynak_sayisi == 0) {
        s.mesaj = t("Kamera izni kapalı: Sistem Ayarları → Gizlilik ve Güvenlik → Kamera'dan Vavudevi'i aç.");
    } else if (g.kaynak_sayisi == 0) {
        s.mesaj = t("Kaynak bulunamadı: bir kamera bağla ya da medya kütüphanesine video ekle.");
    } else if (g.secili) {
        s.mesaj = t("Seçili kaynak henüz açılmadı.");
        s.eylem = KAYNAGI_AC;
        s.eylem_etiketi = t("Kaynağı aç");
    } else {
        s.mesaj = t("Aşağıdaki kaynaklardan birine tıkla, açılıp önizlemeye gelir — ya da ilk kaynakla başla.");
        s.eylem = ILK_KAYNAK;
        s.eylem_etiketi = t("İlk kaynakla başla");
    }
    return s;
}

Satir yayindaki_goruntu(const Girdi& g) {
    Satir s;
    s.baslik = t("Yayındaki görüntü");
    if (acik_mi(g.acik_kaynaklar, g.program)) {
        s.mesaj = t("PROGRAM'da görüntü var.");
        return s;
    }
    s.duzey = EKSIK;
    s.mesaj = t("PROGRAM boş: izleyici siyah ekran görür. Kaynağa tıklamak (ya da 1-9) önizlemeye alır; KES (Enter) "
                "anında, GEÇ (Space) yumuşak geçişle programa alır.");
    if (acik_mi(g.acik_kaynaklar, g.onizleme)) {
        s.eylem = PROGRAMA_AL;
        s.eylem_etiketi = t("Programa al");
    }
    return s;
}

Satir ses(const Girdi& g) {
    Satir s;
    s.baslik = t("Ses");
    switch (g.mikrofon.durum) {
        case Mikrofon::Acik:
            s.mesaj = ceviri::t_doldur("Mikrofon açık: {ad}.", {{"ad", g.mikrofon.ad}});
            break;
        case Mikrofon::Sessiz:
            s.duzey = UYARI;
            s.mesaj = ceviri::t_doldur("{ad} açık ama ses gelmiyor: aygıt çıkarılmış olabilir.", {{"ad", g.mikrofon.ad}});
            break;
        case Mikrofon::Kapali:
            s.duzey = UYARI;
            s.mesaj = t("Mikrofon kapalı: yayın ve kayıt sessiz olur.");
            s.eylem = MIKROFONU_AC;
            s.eylem_etiketi = t("Mikrofonu aç");
            break;
    }
    return s;
}

Satir yayin(const Girdi& g) {
    Satir s;
    s.baslik = t("Yayın");
    if (!g.yayin) {
        s.duzey = NOTR;
        s.mesaj = t("Yayın hedefi yok: yalnız kayıt yapılabilir. YouTube, Twitch ya da başka bir platform ekle.");
        s.eylem = HEDEFLER;
        s.eylem_etiketi = t("Hedef ekle");
    } else if (g.yayin->sorun) {
        s.duzey = EKSIK;
        s.mesaj = *g.yayin->sorun;
        s.eylem = HEDEFLER;
        s.eylem_etiketi = t("Hedeflere git");
    } else {
        std::string adlar;
        for (const auto& a : g.yayin->adlar) adlar += (adlar.empty() ? "" : ", ") + a;
        if (adlar.empty()) adlar = t("hedef");
        s.mesaj = ceviri::t_doldur("Yayın {adlar} hedefine gider.", {{"adlar", adlar}});
    }
    return s;
}

Satir kayit_alani(uint64_t sn) {
    Satir s;
    s.baslik = t("Kayıt alanı");
    const std::string metin = kayit::disk_suresi_metni(sn);
    if (sn >= 600) {
        s.mesaj = ceviri::t_doldur("Boş alan yeterli ({}).", {{"", metin}});
    } else if (sn >= 60) {
        s.duzey = UYARI;
        s.mesaj = ceviri::t_doldur("Boş alan az ({}).", {{"", metin}});
    } else {
        s.duzey = EKSIK;
        s.mesaj = t("Disk dolmak üzere: kayıt hemen durur.");
    }
    return s;
}

// A row's button when it has an action.
void eylem_dugmesi(Ui& ui, const Satir& s, ArayuzIstekleri& istekler) {
    if (s.eylem == EYLEM_YOK) return;
    if (kit::dugme(ui, s.eylem_etiketi)) hazirlik_eylemini_uygula(s.eylem, istekler);
}

arayuz::Etiket ikincil(std::string metin) {
    return {std::move(metin), 11.5f, std::nullopt, tema::renk::IKINCIL, arayuz::Etiket::Kaydirma::Acik};
}

}  // namespace

MikrofonOzeti mikrofon_ozeti(bool acik, std::string ad, uint64_t gecen_ms, uint64_t son_paket_ms) {
    if (!acik) return {};
    const uint64_t sessiz_sn = gecen_ms > son_paket_ms ? (gecen_ms - son_paket_ms) / 1000 : 0;
    return {sessiz_sn >= 2 ? Mikrofon::Sessiz : Mikrofon::Acik, std::move(ad)};
}

uint64_t kayit_suresi(uint64_t bos_bayt, Kalite kalite, size_t iso_sayisi) {
    constexpr uint64_t kEnCok = std::numeric_limits<uint64_t>::max();
    const uint64_t bit = bos_bayt > kEnCok / 8 ? kEnCok : bos_bayt * 8;
    const uint64_t hiz = uint64_t(kalite_kayit_bit_hizi(kalite)) * (std::min<size_t>(iso_sayisi, 4) + 1) + 160000;
    return bit / hiz;
}

std::vector<Satir> hazirlik_satirlari(const Girdi& g) {
    if (g.kayit_suruyor || (g.yayin && g.yayin->canli >= 0)) return {};
    std::vector<Satir> v{goruntu_kaynagi(g), yayindaki_goruntu(g), ses(g), yayin(g)};
    if (g.kayit_suresi) v.push_back(kayit_alani(*g.kayit_suresi));
    return v;
}

arayuz::Renk duzey_rengi(uint8_t duzey) {
    switch (duzey) {
        case HAZIR: return tema::renk::TAMAM;
        case EKSIK: return tema::renk::HATA;
        case UYARI: return tema::renk::UYARI;
        default: return tema::renk::SOLUK;
    }
}

std::string hazirlik_ozeti(std::span<const Satir> satirlar) {
    const auto e = std::count_if(satirlar.begin(), satirlar.end(), [](const Satir& s) { return s.duzey == EKSIK; });
    const auto u = std::count_if(satirlar.begin(), satirlar.end(), [](const Satir& s) { return s.duzey == UYARI; });
    if (e > 0) return ceviri::t_doldur("{e} eksik", {{"e", std::to_string(e)}});
    if (u > 0) return ceviri::t_doldur("Hazır · {u} uyarı", {{"u", std::to_string(u)}});
    return t("Yayına hazır");
}

arayuz::Renk ozet_rengi(std::span<const Satir> satirlar) {
    const bool eksik = std::any_of(satirlar.begin(), satirlar.end(), [](const Satir& s) { return s.duzey == EKSIK; });
    return eksik ? tema::renk::UYARI : tema::renk::TAMAM;
}

std::optional<size_t> siradaki_adim(std::span<const Satir> satirlar) {
    auto ilk = [&](auto kosul) -> std::optional<size_t> {
        for (size_t i = 0; i < satirlar.size(); ++i)
            if (kosul(satirlar[i])) return i;
        return std::nullopt;
    };
    if (auto i = ilk([](const Satir& s) { return s.duzey == EKSIK; })) return i;
    if (auto i = ilk([](const Satir& s) { return s.duzey == UYARI; })) return i;
    return ilk([](const Satir& s) { return s.duzey == NOTR && s.eylem != EYLEM_YOK; });
}

void hazirlik_eylemini_uygula(uint8_t eylem, ArayuzIstekleri& istekler) {
    switch (eylem) {
        case KAYNAGI_AC: istekler.secili_kaynagi_ac = true; break;
        case PROGRAMA_AL: istekler.kes = true; break;
        case MIKROFONU_AC:
            istekler.kayit_ekrani_komutu = KayitEkraniKomutu::MikrofonAcKapat;
            istekler.komut_degeri = 1;
            break;
        case HEDEFLER: istekler.acilacak_sayfa = 2; break;
        // Linux asks no consent for cameras: the cameras and their nodes are looked at again, so
        // a node opened to this user since (the video group) is taken at once.
        case KAMERA_IZNI: istekler.kamera_raporunu_yenile = true; break;
        case ILK_KAYNAK:
            istekler.onizleme_secimi = 0;
            istekler.secili_kaynagi_ac = true;
            break;
        default: break;
    }
}

void hazirlik_bolumu(Ui& ui, std::span<const Satir> satirlar, ArayuzIstekleri& istekler) {
    sayfa::canliya_gec_cercevesi(ui, [&](Ui& c) {
        c.dikey([&](Ui& u) {
            u.en_fazla_genislik(std::min(u.bos_genislik(), 640.0f));
            arayuz::Satir baslik;
            u.satir(baslik, [&](Ui& r) {
                kit::kalin_baslik(r, t("YAYINA HAZIRLIK"));
                kit::rozet(r, hazirlik_ozeti(satirlar), ozet_rengi(satirlar));
            });
            u.bosluk(8);
            const auto siradaki = siradaki_adim(satirlar);
            for (size_t i = 0; i < satirlar.size(); ++i) {
                const Satir& s = satirlar[i];
                arayuz::Satir satir;
                satir.icerik_yuksekligi = true;
                satir.ortala = false;
                u.kimlik("hazirlik-" + std::to_string(i), [&](Ui& k) {
                    k.satir(satir, [&](Ui& r) {
                        r.dikey([&](Ui& h) {
                            h.en_fazla_genislik(150);
                            h.en_az_genislik(150);
                            arayuz::Satir hucre;
                            hucre.yukseklik = 18;
                            h.satir(hucre, [&](Ui& n) { kit::durum_notu(n, duzey_rengi(s.duzey), s.baslik); });
                        });
                        r.dikey([&](Ui& sag) {
                            if (siradaki == i) kit::rozet(sag, t("Önce bu"), tema::renk::VURGU);
                            sag.etiket(ikincil(s.mesaj));
                            eylem_dugmesi(sag, s, istekler);
                        });
                    });
                });
            }
            const bool eksik = std::any_of(satirlar.begin(), satirlar.end(), [](const Satir& s) { return s.duzey == EKSIK; });
            if (!eksik) {
                u.bosluk(12);
                if (kit::birincil_dugme(u, t("Canlı'ya geç"), true, 32)) istekler.acilacak_sayfa = 1;
            }
        });
    });
}

void sonraki_adim_karti_govdesi(Ui& ui, float genislik, std::span<const Satir> satirlar, bool eksik_var,
                                size_t siradaki, ArayuzIstekleri& istekler) {
    if (siradaki >= satirlar.size()) return;
    const Satir& s = satirlar[siradaki];
    arayuz::Cerceve c;
    c.sol = c.sag = 12;
    c.ust = c.alt = 9;
    c.dolgu = tema::renk::SOLUK_ZEMIN;
    c.cizgi = 1;
    c.cizgi_rengi = tema::renk::KART_CIZGISI;
    c.kose = 6;
    ui.dikey([&](Ui& d) {
        d.en_fazla_genislik(genislik);
        d.en_az_genislik(genislik);
        d.cerceve(c, [&](Ui& u) {
            u.oge_araligi_y(8);
            arayuz::Satir ust;
            u.satir(ust, [&](Ui& r) {
                kit::rozet(r, hazirlik_ozeti(satirlar), eksik_var ? tema::renk::UYARI : tema::renk::TAMAM);
                r.etiket({ceviri::t_doldur("Sıradaki adım: {b}", {{"b", s.baslik}}), 13.0f, tema::YAZI_ORTA,
                          tema::renk::YAZI});
                arayuz::Satir sag;
                sag.yon = arayuz::Yon::SagdanSola;
                r.satir(sag, [&](Ui& rr) {
                    if (kit::dugme(rr, t("Tüm liste"), t("Yayına hazırlığın tamamı Hazırlık'ta"))) istekler.acilacak_sayfa = 4;
                    eylem_dugmesi(rr, s, istekler);
                });
            });
            u.etiket(ikincil(s.mesaj));
        });
    });
}

}  // namespace hazirlik
