#include "uygulama/src/denetim/akis/otomasyon_sayfasi.h"

#include <algorithm>
#include <cmath>

#include "ortak/ceviri.h"
#include "uygulama/src/denetim/akis/eylem_secici.h"
#include "uygulama/src/denetim/akis/eylem_uygula.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/sayfa.h"
#include "uygulama/src/kit/tema.h"

namespace akis {

using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;

namespace {

void baslik_metni(Ui& ui, std::string metin) {
    ui.etiket({std::move(metin), 13.0f, std::string(tema::YAZI_ORTA), tema::renk::YAZI});
}

void otomasyon_karti(Ui& ui, const Otomasyon& motor, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        k.satir(Satir{}, [&](Ui& s) {
            kit::kalin_baslik(s, ceviri::t("OTOMASYON"));
            s.bosluk(12);
            const bool acik = !motor.durduruldu;
            if (kit::acma_kapama_anahtari(s, acik, ceviri::t(acik ? "Otomasyon açık" : "Otomasyon kapalı")).tiklandi)
                istek_grubu(istekler.gosteri_denetimi).otomasyon_acik = !acik;
        });
        kit::aciklama_kaydirmali(
            k, ceviri::t("Bir olay olunca grafiği kendiliğinden gösterir: örneğin maç başlayınca maç önü sahnesi 10 sn, "
                         "golde logo, devre arasında skor kartı. Sıradaki adım yayın ekranında önceden görünür ve "
                         "iptal edilebilir. Kapatınca ekrandaki otomatik grafikler kalkar."));
    });
}

void kural_karti(Ui& ui, const Kural& r, const YayinIcerigi& icerik, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        k.satir(Satir{}, [&](Ui& s) {
            baslik_metni(s, ceviri::t_doldur("{} → {}", {{"", r.tetik.etiket()}, {"", eylem_etiketi(r.icerik, icerik)}}));
            Satir sag;
            sag.yon = arayuz::Yon::SagdanSola;
            s.satir(sag, [&](Ui& d) {
                if (d.dugme(arayuz::Dugme::yazili(std::string(ceviri::t("Sil")))).tiklandi)
                    istek_grubu(istekler.gosteri_denetimi).kural_sil = r.kimlik;
                bool etkin = r.etkin;
                if (d.onay_kutusu(etkin, ceviri::t("Etkin")).degisti)
                    istek_grubu(istekler.gosteri_denetimi).kural_etkinligi = std::pair{r.kimlik, etkin};
            });
        });
        kit::aciklama_kaydirmali(k, kural_zamani(r.gecikme, r.sure));
    });
}

void hazir_paket_karti(Ui& ui, const Otomasyon& motor, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        baslik_metni(k, std::string(ceviri::t("Futbol yayını varsayılanları")));
        kit::aciklama_kaydirmali(k, ceviri::t("Yayın başlayınca maç önü 15 sn · golde 3 sn sonra skor kartı 8 sn · "
                                              "devre arasında istatistik 20 sn."));
        k.bosluk(8);
        if (!hazir_paket_kurallari(motor.kurallar).empty()) {
            if (kit::dugme(k, ceviri::t("Paketi ekle"))) istek_grubu(istekler.gosteri_denetimi).hazir_paketi_ekle = true;
        } else {
            kit::durum_notu(k, tema::renk::TAMAM, ceviri::t("Paket kurulu."));
        }
    });
}

void tetik_secici(Ui& ui, OtomasyonSayfaDurumu& f) {
    const uint8_t turler[] = {KuralTetigi::Yayin,  KuralTetigi::Mac,   KuralTetigi::Gol,    KuralTetigi::Devre,
                              KuralTetigi::Ikinci, KuralTetigi::Bitti, KuralTetigi::Dakika, KuralTetigi::Tus};
    Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        for (const uint8_t t : turler) {
            const char* ad = t == KuralTetigi::Dakika ? "Her N dakikada"
                             : t == KuralTetigi::Tus  ? "Kısayol tuşuna basınca"
                                                      : nullptr;
            const std::string etiket = ad ? std::string(ceviri::t(ad)) : KuralTetigi::tur_ile(t).etiket();
            if (!r.secilebilir(f.yeni_tetik.tur() == t, etiket).tiklandi) continue;
            f.yeni_tetik = t == KuralTetigi::Dakika ? KuralTetigi::dakika(f.yeni_dakika)
                           : t == KuralTetigi::Tus  ? KuralTetigi::tus(f.yeni_tus)
                                                    : KuralTetigi::tur_ile(t);
        }
    });
}

void tus_secici(Ui& ui, OtomasyonSayfaDurumu& f) {
    kit::aciklama_kaydirmali(ui, ceviri::t("Hangi tuş (ikinci basış kaldırır)"));
    Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        for (uint8_t i = 0; i < kF_TusuSayisi; ++i) {
            if (!r.secilebilir(f.yeni_tus == i, "F" + std::to_string(i + 1)).tiklandi) continue;
            f.yeni_tus = i;
            f.yeni_tetik = KuralTetigi::tus(i);
        }
    });
}

void yeni_kural_formu(Ui& ui, OtomasyonSayfaDurumu& f, const YayinIcerigi& icerik, DenetimIstekleri& istekler) {
    kit::kart(ui, [&](Ui& k) {
        kit::aciklama_kaydirmali(k, ceviri::t("Ne olunca?"));
        tetik_secici(k, f);
        if (f.yeni_tetik.tur() == KuralTetigi::Tus) tus_secici(k, f);
        if (f.yeni_tetik.tur() == KuralTetigi::Dakika) {
            kit::aciklama_kaydirmali(k, ceviri::t("Kaç dakikada bir"));
            const std::string dk = "%.0f" + std::string(ceviri::t(" dk"));
            if (kit::sayi_alani(k, "dakika", f.yeni_dakika, 1, 90, dk.c_str())) f.yeni_tetik = KuralTetigi::dakika(f.yeni_dakika);
        }
        k.bosluk(8);
        kit::aciklama_kaydirmali(k, ceviri::t("Ne gösterilsin?"));
        eylem_secici(k, f.yeni_icerik, icerik);
        k.bosluk(8);
        Satir s;
        s.kaydir = true;
        const std::string sn = "%.0f" + std::string(ceviri::t(" sn"));
        k.satir(s, [&](Ui& r) {
            kit::aciklama_kaydirmali(r, ceviri::t("Bekle"));
            kit::sayi_alani(r, "gecikme", f.yeni_gecikme, 0, kSureSiniri, sn.c_str());
            kit::aciklama_kaydirmali(r, ceviri::t("sonra göster,"));
            kit::sayi_alani(r, "sure", f.yeni_sure, 0, kSureSiniri, sn.c_str());
            kit::aciklama_kaydirmali(r, ceviri::t("ekranda kalsın (0: ben kaldırana kadar)."));
        });
        k.bosluk(8);
        if (kit::dugme(k, ceviri::t("Kuralı ekle")))
            istek_grubu(istekler.gosteri_denetimi).yeni_kural =
                OtomasyonKurali{f.yeni_tetik, f.yeni_icerik, f.yeni_gecikme, f.yeni_sure, true};
        if (f.kural_hatasi) kit::durum_notu(k, tema::renk::HATA, *f.kural_hatasi);
    });
}

void kurallar_bolumu(Ui& ui, size_t bolum, const Otomasyon& motor, const YayinIcerigi& icerik,
                     OtomasyonSayfaDurumu& f, DenetimIstekleri& istekler) {
    if (bolum == 1) {
        kit::kalin_baslik(ui, ceviri::t("YENİ KURAL"));
        yeni_kural_formu(ui, f, icerik, istekler);
        return;
    }
    kit::kalin_baslik(ui, ceviri::t("KURALLAR"));
    if (motor.kurallar.empty())
        kit::aciklama_kaydirmali(ui, ceviri::t("Henüz kural yok. İlk kuralı «Yeni kural» bölümünden ekle."));
    for (const Kural& r : motor.kurallar)
        ui.kimlik("kural" + std::to_string(r.kimlik), [&](Ui& k) { kural_karti(k, r, icerik, istekler); });
    ui.bosluk(12);
    kit::kalin_baslik(ui, ceviri::t("HAZIR PAKET"));
    hazir_paket_karti(ui, motor, istekler);
}

}  // namespace

std::string kural_zamani(uint32_t gecikme, uint32_t sure) {
    const std::string once = gecikme == 0 ? std::string(ceviri::t("hemen"))
                                          : ceviri::t_doldur("{gecikme} sn sonra", {{"gecikme", std::to_string(gecikme)}});
    const std::string sonra = sure == 0 ? std::string(ceviri::t("kaldırılana kadar"))
                                        : ceviri::t_doldur("{sure} sn ekranda", {{"sure", std::to_string(sure)}});
    return ceviri::t_doldur("{} · {}", {{"", once}, {"", sonra}});
}

void otomasyon_sayfasi(Ui& ui, const Otomasyon& motor, const YayinIcerigi& icerik, OtomasyonSayfaDurumu& form,
                       DenetimIstekleri& istekler) {
    sayfa::sayfa_cercevesi(ui, 2, [&](Ui& govde, float genislik) {
        otomasyon_karti(govde, motor, istekler);
        govde.bosluk(12);
        const sayfa::Geometri g = sayfa::geometri(genislik, 2);
        Satir s;
        s.icerik_yuksekligi = true;
        s.ortala = false;
        govde.satir(s, [&](Ui& sr) {
            sayfa::sayfa_sutunlari(sr, g, 2, [&](Ui& sutun, uint32_t, float, std::span<const size_t> bolumler) {
                for (size_t i = 0; i < bolumler.size(); ++i) {
                    if (i) sutun.bosluk(16);
                    kurallar_bolumu(sutun, bolumler[i], motor, icerik, form, istekler);
                }
            });
        });
    });
}

}  // namespace akis
