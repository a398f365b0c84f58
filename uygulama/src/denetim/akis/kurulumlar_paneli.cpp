#include "uygulama/src/denetim/akis/kurulumlar_paneli.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace akis {

using arayuz::Dugme;
using arayuz::Etiket;
using arayuz::Satir;
using arayuz::Ui;
using Tur = KurulumOnayi::Tur;

bool kurulum_onayi_bas(KurulumPaneliDurumu& p, Tur tur, const std::string& ad) {
    const KurulumOnayi bu{tur, ad};
    if (p.onay == bu) {
        p.onay.reset();
        return true;
    }
    p.onay = bu;
    return false;
}

namespace {

void istek(DenetimIstekleri& istekler, KurulumIstegi::Tur tur, std::string ad) {
    istekler.kurulum_istegi = KurulumIstegi{tur, std::move(ad)};
}

void kurulum_satiri(Ui& ui, KurulumPaneliDurumu& p, const std::string& ad, bool acilamaz, DenetimIstekleri& istekler) {
    ui.satir(Satir{}, [&](Ui& s) {
        s.etiket({ad, 12.5f, std::nullopt, tema::renk::YAZI});
        const bool ac_bekliyor = p.onay == KurulumOnayi{Tur::Ac, ad};
        const bool sil_bekliyor = p.onay == KurulumOnayi{Tur::Sil, ad};
        s.devre_disi(acilamaz, [&](Ui& d) {
            if (d.dugme(Dugme::yazili(std::string(ceviri::t(ac_bekliyor ? "Onayla: aç" : "Aç")))).tiklandi &&
                kurulum_onayi_bas(p, Tur::Ac, ad))
                istek(istekler, KurulumIstegi::Tur::Ac, ad);
            if (acilamaz) d.ipucu(ceviri::t("Yayın ya da kayıt sürerken kurulum açılamaz — önce durdur."));
        });
        if (s.dugme(Dugme::yazili(std::string(ceviri::t(sil_bekliyor ? "Onayla: sil" : "Sil")))).tiklandi &&
            kurulum_onayi_bas(p, Tur::Sil, ad))
            istek(istekler, KurulumIstegi::Tur::Sil, ad);
    });
}

}  // namespace

void kurulumlar_paneli(Ui& ui, KurulumPaneliDurumu& p, const std::vector<std::string>& adlar, bool canli_ya_da_kayitta,
                       DenetimIstekleri& istekler, float en_fazla_yukseklik) {
    // The section's height of the last frame, less what is left after a part: that part's share.
    const float ilk_bos = ui.bos_yukseklik();
    const std::string baslik = ceviri::t_doldur("{} KAYITLI KURULUMLAR ({})",
                                                {{"", p.acik ? "\xee\x84\xb6" : "\xee\x84\xba"},  // U+E136, U+E13A
                                                 {"", std::to_string(adlar.size())}});
    Etiket e{baslik, 10.0f, std::string(tema::YAZI_KALIN), tema::renk::SOLUK};
    e.tiklanabilir = true;
    if (ui.etiket(e).tiklandi) p.acik = !p.acik;
    if (!p.acik) {
        ui.etiket({std::string(ceviri::t("Bu yayının kurulumunu adla sakla, haftaya tek tıkla aç")), 11.0f,
                   std::nullopt, tema::renk::SOLUK, Etiket::Kaydirma::Acik});
        return;
    }
    ui.etiket({std::string(ceviri::t("Etkinlik, kadro, grafikler, otomasyon kuralları, ses ve marka birlikte saklanır. "
                                     "Yayın hedefleri ve anahtarlar kuruluma girmez.")),
               11.0f, std::nullopt, tema::renk::IKINCIL, Etiket::Kaydirma::Acik});
    Satir s;
    s.kaydir = true;
    ui.satir(s, [&](Ui& r) {
        r.alan("kurulum-adi", p.ad, ceviri::t("Kurulum adı (ör. Cumartesi ligi)"), false, 240);
        if (r.dugme(Dugme::yazili(std::string(ceviri::t("Şimdikini kaydet")))).tiklandi)
            istek(istekler, KurulumIstegi::Tur::Kaydet, p.ad);
        if (kit::dugme(r, ceviri::t("Klasörü göster"),
                       ceviri::t("Kurulum dosyalarını Finder'da açar (başka bir Mac'e taşımak için)")))
            istek(istekler, KurulumIstegi::Tur::KlasoruGoster, {});
    });
    // The rows scroll within what the section may take after all else it shows, so that the
    // confirmation and the result under them stay in sight at any count; never less than two rows.
    // A row is one interaction high. The room of those two lines is kept while they are not shown,
    // so that the row just pressed does not slip out of the area when its confirmation comes.
    if (!adlar.empty()) {
        const float satir = ui.baglam().stil().etkilesim_yuksekligi, ara = ui.oge_araligi().y;
        const float ustundekiler = ilk_bos - ui.bos_yukseklik();
        const float altindakiler = 2 * (satir + ara);
        const float satirlar = float(adlar.size()) * (satir + ara) - ara;
        Satir alan;
        alan.yukseklik = std::min(satirlar, std::max(2 * satir + ara, en_fazla_yukseklik - ustundekiler - altindakiler));
        ui.satir(alan, [&](Ui& r) {
            r.kaydirma("kurulum-listesi", [&](Ui& l) {
                for (size_t i = 0; i < adlar.size(); ++i)
                    l.kimlik("kurulum" + std::to_string(i),
                             [&](Ui& k) { kurulum_satiri(k, p, adlar[i], canli_ya_da_kayitta, istekler); });
            }, {1, 1});
        });
    }
    if (p.onay) {
        ui.satir(Satir{}, [&](Ui& r) {
            const char* kalip = p.onay->tur == Tur::Ac
                                    ? "“{ad}” şimdiki kurulumun yerine geçer; kaydetmediğin değişiklikler gider. "
                                      "Onaylamak için yeniden bas."
                                    : "“{ad}” kalıcı olarak silinir. Onaylamak için yeniden bas.";
            kit::durum_notu(r, tema::renk::UYARI, ceviri::t_doldur(kalip, {{"ad", p.onay->ad}}));
            if (r.dugme(Dugme::yazili(std::string(ceviri::t("Vazgeç")))).tiklandi) p.onay.reset();
        });
    }
    if (p.mesaj) kit::durum_notu(ui, p.mesaj->basarili ? tema::renk::TAMAM : tema::renk::HATA, p.mesaj->metin);
}

}  // namespace akis
