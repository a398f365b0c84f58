#include "uygulama/src/canli/tekrar_ekrani.h"

#include <algorithm>
#include <string>

#include "ortak/ceviri.h"
#include "ortak/metin.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace tekrar_ekrani {

namespace {

using arayuz::Etiket;
using arayuz::Renk;
using arayuz::Ui;

std::string t(const char* s) { return std::string(ceviri::t(s)); }

void yazi(Ui& ui, std::string metin, float boyut, Renk renk) {
    ui.etiket({std::move(metin), boyut, std::nullopt, renk, Etiket::Kaydirma::Acik});
}

// A file's last path component; a name that is not valid UTF-8 is shown mended.
std::string dosya_adi(const std::filesystem::path& yol) { return metin::utf8_onar(yol.filename().string()); }

}  // namespace

void anlik_tekrar_karti(Ui& ui, const tekrar::TekrarAyarlari& a, std::optional<tekrar::TekrarAyarlari>& istek) {
    kit::kalin_baslik(ui, t("ANLIK TEKRAR"));
    bool acik = a.acik;
    if (ui.onay_kutusu(acik, t("Son anları tut (TEKRAR düğmesi görünür)")).degisti) {
        istek = a;
        istek->acik = acik;
    }
    yazi(ui,
         ceviri::t_doldur("Kayıt ya da yayın sürerken son anlar tutulur; TEKRAR son {} saniyeyi programa alır, bitince "
                          "önceki kaynağa döner.",
                          {{"", std::to_string(a.sure_sn)}}),
         11.0f, tema::renk::SOLUK);
    if (!a.acik) return;
    ui.satir({}, [&](Ui& s) {
        s.etiket({t("Süre"), 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Kapali});
        for (uint32_t sn : {5u, 8u, 12u})
            if (s.secilebilir(a.sure_sn == sn, ceviri::t_doldur("Son {s} sn", {{"s", std::to_string(sn)}})).tiklandi) {
                istek = a;
                istek->sure_sn = sn;
            }
    });
    ui.satir({}, [&](Ui& s) {
        s.etiket({t("Hız"), 11.5f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Kapali});
        for (uint32_t h : {100u, 50u}) {
            const std::string ad = h == 100 ? t("Normal") : ceviri::t_doldur("Yavaş (%{h})", {{"h", std::to_string(h)}});
            if (s.secilebilir(a.hiz == h, ad).tiklandi) {
                istek = a;
                istek->hiz = h;
            }
        }
    });
}

void klip_durumu_satiri(Ui& ui, const tekrar::KlipDurumu& k, uint8_t& klip_komutu) {
    using H = tekrar::KlipHali;
    switch (k.hal) {
        case H::Yok: return;
        case H::Kaydediliyor: yazi(ui, t("Klip kaydediliyor…"), 11.5f, tema::renk::IKINCIL); return;
        case H::Kaydedildi:
            yazi(ui, ceviri::t_doldur("Klip kaydedildi: {ad}", {{"ad", dosya_adi(k.yol)}}), 11.5f, tema::renk::TAMAM);
            break;
        case H::Olmadi:
            yazi(ui, ceviri::t_doldur("Klip kaydedilemedi — {e}", {{"e", k.hata}}), 11.5f, tema::renk::HATA);
            break;
    }
    // Its own scope: the summary card has buttons of the same names.
    ui.kimlik("klip-durumu", [&](Ui& u) {
        u.satir({}, [&](Ui& s) {
            if (kit::dugme(s, t("Tamam"))) klip_komutu = 0;
            if (k.hal == H::Kaydedildi && kit::dugme(s, t("Finder'da göster"))) klip_komutu = 1;
        });
    });
}

void mac_ozeti_karti(Ui& ui, const tekrar::KlipDurumu& k, const tekrar::OzetDurumu& o, uint8_t& ozet_komutu) {
    using H = tekrar::OzetHali;
    kit::kalin_baslik(ui, t("MAÇ ÖZETİ"));
    const size_t n = k.liste.size();
    if (n == 0)
        yazi(ui,
             t("Kaydettiğin klipler (Klibi kaydet ya da otomasyonun \"Klip kaydet\" eylemiyle, ör. golden birkaç saniye "
               "sonra) burada toplanır; maç bitince hepsini tek bir özet videosunda birleştir."),
             11.0f, tema::renk::SOLUK);
    else
        yazi(ui,
             ceviri::t_doldur("Bu oturumda {n} klip kaydedildi. Özet hepsini sırayla, kalite kaybı olmadan tek videoda "
                              "birleştirir.",
                              {{"n", std::to_string(n)}}),
             11.0f, tema::renk::SOLUK);
    // The newest five, oldest of them first.
    for (size_t i = n - std::min<size_t>(n, 5); i < n; ++i) yazi(ui, dosya_adi(k.liste[i]), 11.0f, tema::renk::IKINCIL);
    if (n > 0)
        ui.satir({}, [&](Ui& s) {
            s.devre_disi(n < 2 || o.hal == H::Hazirlaniyor, [&](Ui& d) {
                if (kit::dugme(d, t("Özet videosu yap"))) ozet_komutu = tekrar::kOzetYap;
                d.ipucu(t("En az iki klip gerekir; özet hazırlanırken beklenir."));
            });
            if (kit::dugme(s, t("Listeyi boşalt"), t("Yeni maç için listeyi sıfırlar; klip dosyaları silinmez.")))
                ozet_komutu = tekrar::kListeyiBosalt;
        });
    switch (o.hal) {
        case H::Yok: return;
        case H::Hazirlaniyor: yazi(ui, t("Özet hazırlanıyor…"), 11.5f, tema::renk::IKINCIL); return;
        case H::Kaydedildi: {
            std::string m = ceviri::t_doldur("Özet kaydedildi: {ad} ({n} klip)",
                                             {{"ad", dosya_adi(o.bilgi.yol)}, {"n", std::to_string(o.bilgi.birlesen)}});
            if (o.bilgi.disarida > 0)
                m += " · " + ceviri::t_doldur("{n} klip bulunamadı (silinmiş)", {{"n", std::to_string(o.bilgi.disarida)}});
            yazi(ui, std::move(m), 11.5f, tema::renk::TAMAM);
            break;
        }
        case H::Olmadi:
            yazi(ui, ceviri::t_doldur("Özet yapılamadı — {e}", {{"e", o.hata}}), 11.5f, tema::renk::HATA);
            break;
    }
    ui.kimlik("ozet-durumu", [&](Ui& u) {
        u.satir({}, [&](Ui& s) {
            if (kit::dugme(s, t("Tamam"))) ozet_komutu = tekrar::kOzetTamam;
            if (o.hal == H::Kaydedildi && kit::dugme(s, t("Finder'da göster"))) ozet_komutu = tekrar::kKlasordeGoster;
        });
    });
}

}  // namespace tekrar_ekrani
