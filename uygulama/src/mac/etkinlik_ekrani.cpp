#include "uygulama/src/mac/etkinlik_ekrani.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/skor_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void uyari(Ui& ui, const std::string& metin) {
    ui.etiket({metin, 11.5f, std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Acik});
}

void etkinlik_turu_karti_ciz(Ui& ui, float genislik, size_t karo, EtkinlikTuru mevcut, KonsolIstekleri& istek,
                             bool& bitti) {
    const EtkinlikTuru tur = karo_turu(karo);
    const bool secili = tur == mevcut;
    const auto icerik = [&](Ui& k) {
        k.oge_araligi_x(8);
        arayuz::Satir s;
        s.yon = arayuz::Yon::SagdanSola;
        s.icerik_yuksekligi = true;
        k.satir(s, [&](Ui& r) {
            if (secili) {
                kit::rozet(r, t("Seçili"), tema::renk::TAMAM);
            } else if (kit::dugme(r, ceviri::t_doldur("Seç: {}", {{"", etkinlik_adi(tur)}}))) {
                istek.etkinlik_turu_sec = tur;
                bitti = true;
            }
            r.dikey([&](Ui& v) {
                v.etiket({etkinlik_adi(tur), 13.5f, tema::YAZI_KALIN, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
                v.etiket({etkinlik_aciklamasi(tur), 11.0f, std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
            });
        });
    };
    if (secili)
        mavi_kart(ui, icerik, genislik);
    else
        gri_kart(ui, icerik, genislik);
}

}  // namespace

std::string etkinlik_adi(EtkinlikTuru tur) {
    if (tur == EtkinlikTuru::Macsiz) return t("Maçsız yayın");
    if (tur == EtkinlikTuru::Futbol) return t("Futbol maçı");
    return t(spor_ayari(uint8_t(tur)).ad);
}

std::string etkinlik_aciklamasi(EtkinlikTuru tur) {
    if (tur == EtkinlikTuru::Macsiz) return t("Skorbord ve maç konsolu olmadan düz canlı yayın.");
    if (tur == EtkinlikTuru::Futbol)
        return t("Takımları ve kadroları gir; gol, kart ve değişiklikleri yayın sırasında işle.");
    return t(spor_ayari(uint8_t(tur)).aciklama);
}

EtkinlikTuru karo_turu(size_t karo) {
    if (karo == 0) return EtkinlikTuru::Macsiz;
    if (karo == 1) return EtkinlikTuru::Futbol;
    return EtkinlikTuru(uint8_t(std::min<size_t>(karo, 6) - 2));
}

KartSutunlari kart_sutunlari(float w) {
    KartSutunlari s;
    const float bos = std::max(w, 1.0f);
    s.n = etkinlik_sutunlari(w);
    s.genislik = s.n == 1 ? std::min(bos, 760.0f) : std::min((bos - 24) / 2, 620.0f);
    const float toplam = s.n == 1 ? s.genislik : 2 * s.genislik + 24;
    s.sol = std::max((w - toplam) / 2, 0.0f);
    return s;
}

void adim_adim_kur_icerigi(Ui& ui) {
    ui.etiket({t("Maçı adım adım kur"), 13.0f, tema::YAZI_ORTA, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
    kit::aciklama_kaydirmali(ui, t("Takımlar, kadro, görünüm ve skorbordun yayında olup olmayacağı beş adımda sorulur."));
}

uint32_t etkinlik_sutunlari(float w) { return std::floor((std::max(w, 1.0f) + 24) / 464) > 1 ? 2 : 1; }

void etkinlik_turu_secimi(Ui& ui, EtkinlikTuru mevcut, KonsolIstekleri& istek, bool* degisiyor) {
    const bool degisim = degisiyor && *degisiyor;
    bool bitti = false;
    arayuz::Satir baslik;
    ui.satir(baslik, [&](Ui& r) {
        kit::kalin_baslik(r, t("ETKİNLİK TÜRÜ"));
        if (!degisim) return;
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        r.satir(sag, [&](Ui& s) {
            if (kit::dugme(s, t("Vazgeç"))) bitti = true;
        });
    });
    if (degisim) {
        ui.etiket({t("Yeni tür seçilene kadar yayındaki etkinlik ve skorbord değişmez."), 11.0f, std::nullopt,
                   tema::renk::SOLUK, Etiket::Kaydirma::Acik});
        ui.bosluk(4);
    }
    const KartSutunlari s = kart_sutunlari(ui.bos_genislik());
    sayfa::satir_izgarasi(ui, 7, s.n, s.sol, [&](Ui& u, size_t karo) {
        etkinlik_turu_karti_ciz(u, s.genislik, karo, mevcut, istek, bitti);
    });
    ui.bosluk(4);
    if (degisiyor && bitti) *degisiyor = false;
}

void etkinlik_basligi_ciz(Ui& ui, EtkinlikTuru tur, bool& degisiyor) {
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        kit::kalin_baslik(r, t("ETKİNLİK"));
        r.etiket({etkinlik_adi(tur), 12.0f, std::nullopt, tema::renk::YAZI, Etiket::Kaydirma::Kapali});
        arayuz::Satir sag;
        sag.yon = arayuz::Yon::SagdanSola;
        r.satir(sag, [&](Ui& u) {
            if (kit::dugme(u, t("Etkinliği değiştir"))) degisiyor = true;
        });
    });
}

void konsol_canlida_karti_ciz(Ui& ui, bool skor, KonsolIstekleri& istek) {
    ui.en_az_genislik(ui.bos_genislik());
    ui.etiket({skor ? t("Skor konsolu Canlı bölümünde") : t("Maç konsolu Canlı bölümünde"), 13.0f, tema::YAZI_ORTA,
               tema::renk::YAZI, Etiket::Kaydirma::Kapali});
    kit::aciklama(ui, skor ? t("Puan, saat ve dönem yayın ekranının sağ panelinde, Maç sekmesinde.")
                           : t("Skor, saat, olaylar, sahneler ve maçı bitirme yayın ekranının sağ panelinde, Maç "
                               "sekmesinde."));
    if (kit::dugme(ui, t("Canlı'ya geç"))) istek.canliya_gec = true;
}

void yeni_mac_bitir_onayi(Ui& ui, const MacDurumu& mac, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    const auto onay = [&](const char* uyari_metni, const char* evet, YerelMacKomutu komut) {
        uyari(ui, t(uyari_metni));
        arayuz::Satir s;
        ui.satir(s, [&](Ui& r) {
            if (kit::dugme(r, t(evet))) {
                istek.yerel_komut.push_back(std::move(komut));
                taslak.onay_durumu = 2;
            }
            if (kit::dugme(r, t("Vazgeç"))) taslak.onay_durumu = 2;
        });
    };
    if (taslak.onay_durumu == 0) {
        onay("Maç bitirilsin mi? Saat durur, yeniden başlatılamaz.", "Evet, bitir", komut::MaciBitir{});
        return;
    }
    if (taslak.onay_durumu == 1) {
        onay("Yeni maç: skor, olaylar ve saat silinir; takımlar ve kadrolar kalır.", "Evet, sıfırla", komut::YeniMac{});
        return;
    }
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        const Devre d = mac.saat.devre;
        if (d != Devre::Baslamadi && d != Devre::Bitti && kit::dugme(r, t("Maçı bitir"))) taslak.onay_durumu = 0;
        if (kit::dugme(r, t("Yeni maç"))) taslak.onay_durumu = 1;
    });
}

void skor_etkinlik_sayfasi_ciz(Ui& ui, float pencere_genisligi, EtkinlikTuru tur, const SkorMaci& mac,
                               SkorKonsoluDurumu& durum, uint16_t& bayraklar, An simdi, KonsolIstekleri& istek,
                               SkorKonsoluIstegi& skor) {
    ui.oge_araligi_x(8);
    if (durum.tur_secimi_acik) {
        etkinlik_turu_secimi(ui, tur, istek, &durum.tur_secimi_acik);
        return;
    }
    etkinlik_basligi_ciz(ui, tur, durum.tur_secimi_acik);
    ui.bosluk(12);
    kit::kalin_baslik(ui, t(mac.ayar->bireysel ? "OYUNCULAR" : "TAKIMLAR"));
    gri_kart(ui, [&](Ui& k) {
        // Side by side or one under the other, centred either way.
        const KartSutunlari s = kart_sutunlari(k.bos_genislik());
        sayfa::satir_izgarasi(k, 2, s.n, s.sol, [&](Ui& u, size_t taraf) {
            taraf_adi_hucresi(u, s.genislik, uint8_t(taraf), mac, durum, skor);
        });
        k.bosluk(4);
        kit::aciklama(k, t("Skorborda ilk 14 harf sığar."));
    });
    ui.bosluk(12);
    if (pencere_genisligi < 1180) {
        kit::durum_notu(ui, tema::renk::UYARI,
                        t("Pencere dar: konsol burada. Pencereyi genişletince Canlı'nın sağ paneline geçer."));
        SkorKonsoluIstegi konsol;
        skor_konsolu_ciz(ui, mac, bayraklar, simdi, konsol);
        skor_istegini_birlestir(skor, konsol);
    } else {
        mavi_kart(ui, [&](Ui& k) { konsol_canlida_karti_ciz(k, true, istek); });
    }
}

}  // namespace mac
