#include "uygulama/src/mac/skor_ekrani.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/skor_metinleri.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(const char* s) { return std::string(ceviri::t(s)); }

constexpr uint32_t PALET[] = {0xDC2626, 0xEA580C, 0xFACC15, 0x16A34A, 0x2563EB, 0x7C3AED, 0x111827, 0xF9FAFB};

void uyari(Ui& ui, const std::string& metin) {
    ui.etiket({metin, 11.5f, std::nullopt, tema::renk::UYARI, Etiket::Kaydirma::Acik});
}

void taraf_karti(Ui& ui, const SkorMaci& mac, const grafik::SkorMetinleri& m, uint8_t taraf, SkorKonsoluIstegi& istek) {
    gri_kart(ui, [&](Ui& k) {
        arayuz::Satir ust;
        k.satir(ust, [&](Ui& r) {
            r.etiket({taraf == 0 ? mac.ev_adi : mac.deplasman_adi, 13.0f, tema::YAZI_ORTA, tema::renk::YAZI,
                      Etiket::Kaydirma::Uc});
            arayuz::Satir sag;
            sag.yon = arayuz::Yon::SagdanSola;
            r.satir(sag, [&](Ui& s) {
                s.etiket({taraf == 0 ? m.ev_skor : m.dep_skor, 22.0f, tema::YAZI_KALIN, tema::renk::YAZI,
                          Etiket::Kaydirma::Kapali});
                if (m.oyunlar)
                    kit::aciklama(s, ceviri::t_doldur("oyun {}", {{"", std::to_string((*m.oyunlar)[taraf])}}));
            });
        });
        arayuz::Satir alt;
        k.satir(alt, [&](Ui& r) {
            r.devre_disi(mac.kazanan != 2, [&](Ui& d) {
                const auto& degerler = mac.ayar->sayi_dugmeleri;
                for (const uint32_t v : degerler) {
                    const std::string etiket = degerler.size() == 1
                                                   ? t("Sayı")
                                                   : ceviri::t_doldur("+{}", {{"", std::to_string(v)}});
                    d.kimlik(std::to_string(taraf), [&](Ui& u) {
                        if (kit::dugme(u, etiket)) {
                            istek.puan_tarafi = taraf;
                            istek.puan_degeri = v;
                        }
                    });
                }
            });
        });
    });
}

}  // namespace

bool kod_noktasi_siniri(std::string& metin, size_t n) {
    const std::string_view ilk = metin::ilk_kod_noktalari(metin, n);
    if (ilk.size() == metin.size()) return false;
    metin.resize(ilk.size());
    return true;
}

void skor_konsolu_ciz(Ui& ui, const SkorMaci& mac, uint16_t& bayraklar, An simdi, SkorKonsoluIstegi& istek) {
    const grafik::SkorMetinleri m = grafik::skor_metinleri(mac, simdi);
    ui.en_az_genislik(ui.bos_genislik());
    arayuz::Satir baslik;
    ui.satir(baslik, [&](Ui& r) {
        kit::kalin_baslik(r, t("SKOR KONSOLU"));
        kit::rozet(r, std::string(ceviri::t(mac.ayar->ad)), tema::renk::IKINCIL);
    });
    const bool acik = mac.skorbord_gosteriliyor;
    if (kit::acma_kapama_anahtari(ui, acik, acik ? t("Skorbord: açık") : t("Skorbord: kapalı")).tiklandi)
        istek.skorbord_acik = acik ? 0 : 1;
    ui.ipucu(t("Skor tablosunu yayın görüntüsüne bas ya da kaldır"));
    if (!acik)
        kit::durum_notu_kaydirmali(ui, tema::renk::UYARI,
                                   t("Skor tablosu yayında görünmüyor: göstermek için Skorbord'a bas."));
    if (ui.secilebilir(mac.skor_karti_gosteriliyor, t("Skor kartı (tam ekran)")).tiklandi)
        istek.skor_karti_acik = mac.skor_karti_gosteriliyor ? 0 : 1;
    ui.ipucu(t("İki taraf, skor ve dönem tam ekranda; ikinci basış kaldırır"));
    if (!m.donem.empty())
        ui.etiket({m.donem, 12.0f, tema::YAZI_KALIN, mac.kazanan == 2 ? tema::renk::YAZI : tema::renk::TAMAM,
                   Etiket::Kaydirma::Kapali});
    if (m.kazanilan_setler)
        kit::aciklama(ui, ceviri::t_doldur("Setler {}-{}", {{"", std::to_string((*m.kazanilan_setler)[0])},
                                                           {"", std::to_string((*m.kazanilan_setler)[1])}}));
    if (!m.biten_setler.empty()) {
        std::string setler;
        for (const Cift& s : m.biten_setler) {
            if (!setler.empty()) setler += " · ";
            setler += std::to_string(s[0]) + "-" + std::to_string(s[1]);
        }
        kit::aciklama(ui, ceviri::t_doldur("Biten setler: {}", {{"", setler}}));
    }
    taraf_karti(ui, mac, m, 0, istek);
    taraf_karti(ui, mac, m, 1, istek);

    arayuz::Satir dugmeler;
    dugmeler.kaydir = true;
    ui.satir(dugmeler, [&](Ui& r) {
        if (kit::dugme(r, t("Geri al"))) istek.skoru_geri_al = true;
        if (mac.ayar->donem_dk) {
            r.etiket({m.saat, 16.0f, std::string(arayuz::kEsAralikli), tema::renk::YAZI, Etiket::Kaydirma::Kapali});
            if (mac.calisma_baslangici) {
                if (kit::dugme(r, t("Saati durdur"))) istek.skor_saati = 0;
            } else if (kit::dugme(r, t("Saati başlat"))) {
                istek.skor_saati = 1;
            }
        }
        if (mac.ayar->normal_donem > 0) {
            const std::string metin =
                mac.donem < mac.ayar->normal_donem
                    ? ceviri::t_doldur("Sonraki {}", {{"", std::string(ceviri::t(mac.ayar->donem_sozcugu))}})
                    : t("Uzatma başlat");
            if (kit::dugme(r, metin)) istek.sonraki_donem = true;
        }
    });
    bosluk(ui);
    if (!(bayraklar & SIFIRLAMA_ONAYI)) {
        if (kit::dugme(ui, t("Yeni maç"))) bayraklar |= SIFIRLAMA_ONAYI;
        return;
    }
    uyari(ui, t("Yeni maç: skor, setler ve saat sıfırlanır; adlar kalır."));
    arayuz::Satir onay;
    ui.satir(onay, [&](Ui& r) {
        if (kit::dugme(r, t("Evet, sıfırla"))) {
            istek.yeni_skor_maci = true;
            bayraklar &= uint16_t(~SIFIRLAMA_ONAYI);
        }
        if (kit::dugme(r, t("Vazgeç"))) bayraklar &= uint16_t(~SIFIRLAMA_ONAYI);
    });
}

std::optional<TakimRengi> renk_secici(Ui& ui, const TakimRengi& mevcut) {
    std::optional<TakimRengi> secim;
    arayuz::Satir s;
    ui.satir(s, [&](Ui& r) {
        r.oge_araligi_x(4);
        for (const uint32_t p : PALET) {
            const TakimRengi renk = TakimRengi::rgb(uint8_t(p >> 16), uint8_t(p >> 8), uint8_t(p));
            char ad[8];
            std::snprintf(ad, sizeof ad, "#%06X", p);
            const arayuz::Yanit y = r.alan_ayir({20, 20}, true, "renk", ad);
            auto b = r.boyayici();
            const arayuz::Dikdortgen d = y.alan;
            b.dikdortgen_doldur({d.x + 2, d.y + 2, 16, 16}, arayuz::renk(p), 3);
            if (mevcut.var && mevcut == renk) b.dikdortgen_ciz(d, tema::renk::VURGU, 4, 1.5f);
            if (y.tiklandi) secim = renk;
        }
        std::array<uint8_t, 3> rgb = mevcut.var ? std::array<uint8_t, 3>{mevcut.r, mevcut.g, mevcut.b}
                                                : std::array<uint8_t, 3>{0x80, 0x80, 0x80};
        if (r.renk_dugmesi("forma-rengi", rgb).degisti) secim = TakimRengi::rgb(rgb[0], rgb[1], rgb[2]);
        r.ipucu(t("Başka bir renk seç (formanın rengi)"));
        if (mevcut.var && kit::kucuk_dugme(r, t("Rengi kaldır"))) secim = TakimRengi{};
    });
    return secim;
}

void taraf_adi_hucresi(Ui& ui, float genislik, uint8_t taraf, const SkorMaci& mac, SkorKonsoluDurumu& durum,
                       SkorKonsoluIstegi& istek) {
    ui.dikey([&](Ui& h) {
        h.oge_araligi_x(8);
        h.en_az_genislik(genislik);
        h.en_fazla_genislik(genislik);
        const bool bireysel = mac.ayar->bireysel;
        kit::aciklama(h, bireysel ? t(taraf == 0 ? "1. oyuncunun adı" : "2. oyuncunun adı")
                                  : t(taraf == 0 ? "Ev sahibi takımın adı" : "Deplasman takımının adı"));
        std::string& tampon = durum.ad_tamponu[taraf];
        if (h.alan(taraf == 0 ? "skor-ad-0" : "skor-ad-1", tampon, {}, false, genislik).degisti) {
            kod_noktasi_siniri(tampon, 40);
            istek.adi_degisen_taraf = taraf;
            istek.yeni_taraf_adi = tampon;
        }
        // Each side's palette in a scope of its own: the swatches are named by their colour.
        h.kimlik(taraf == 0 ? "ev-rengi" : "deplasman-rengi", [&](Ui& k) {
            if (const auto r = renk_secici(k, taraf == 0 ? mac.ev_rengi : mac.deplasman_rengi)) {
                istek.renk_tarafi = taraf;
                istek.taraf_rengi = *r;
            }
        });
    });
}

void skor_istegini_birlestir(SkorKonsoluIstegi& sayfa, const SkorKonsoluIstegi& konsol) {
    if (konsol.yeni_taraf_adi) {
        sayfa.adi_degisen_taraf = konsol.adi_degisen_taraf;
        sayfa.yeni_taraf_adi = konsol.yeni_taraf_adi;
    }
    if (konsol.puan_tarafi != 2) {
        sayfa.puan_tarafi = konsol.puan_tarafi;
        sayfa.puan_degeri = konsol.puan_degeri;
    }
    sayfa.skoru_geri_al |= konsol.skoru_geri_al;
    sayfa.sonraki_donem |= konsol.sonraki_donem;
    sayfa.yeni_skor_maci |= konsol.yeni_skor_maci;
    if (konsol.skor_saati != 2) sayfa.skor_saati = konsol.skor_saati;
    if (konsol.skorbord_acik != 2) sayfa.skorbord_acik = konsol.skorbord_acik;
    if (konsol.renk_tarafi != 2) {
        sayfa.renk_tarafi = konsol.renk_tarafi;
        sayfa.taraf_rengi = konsol.taraf_rengi;
    }
    if (konsol.skor_karti_acik != 2) sayfa.skor_karti_acik = konsol.skor_karti_acik;
}

}  // namespace mac
