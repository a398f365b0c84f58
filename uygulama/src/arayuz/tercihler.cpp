#include "uygulama/src/arayuz/tercihler.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/arayuz/urun_logosu_satiri.h"
#include "uygulama/src/hesap/hesap_metinleri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace tercihler {

namespace {

using ceviri::t;

void tercih_satiri(Ui& ui, std::string_view baslik, bool kaydir, const std::function<void(Ui&)>& secenekler) {
    arayuz::Satir s;
    s.yon = ui.sagdan_sola() ? arayuz::Yon::SagdanSola : arayuz::Yon::SoldanSaga;
    s.kaydir = kaydir;
    s.icerik_yuksekligi = kaydir;
    ui.satir(s, [&](Ui& r) {
        kit::kalin_baslik(r, t(baslik));
        secenekler(r);
    });
}

}  // namespace

void dil_satiri(Ui& ui, ArayuzIstekleri& i) {
    const bool ingilizce = ceviri::DIL.load() == 1;
    tercih_satiri(ui, "DİL · LANGUAGE", false, [&](Ui& r) {
        // The language names are never translated: each reads in its own language.
        if (r.secilebilir(!ingilizce, "Türkçe").tiklandi) i.arayuz_dili_istegi = 0;
        if (r.secilebilir(ingilizce, "English").tiklandi) i.arayuz_dili_istegi = 1;
    });
}

void arayuz_boyutu_satiri(Ui& ui, uint32_t olcek, ArayuzIstekleri& i) {
    tercih_satiri(ui, "ARAYÜZ BOYUTU", false, [&](Ui& r) {
        for (const uint32_t o : OLCEKLER) {
            if (r.secilebilir(o == olcek, "%" + std::to_string(o)).tiklandi) i.arayuz_boyutu_istegi = o;
            r.ipucu(t("Yazıları ve düğmeleri büyütür ya da küçültür; yayına giden görüntü değişmez"));
        }
    });
}

void ekran_karti_satiri(Ui& ui, const EkranKartiSecimi& kart, ArayuzIstekleri& i) {
    if (kart.kart_adlari.size() < 2) return;
    tercih_satiri(ui, "EKRAN KARTI", true, [&](Ui& r) {
        if (r.secilebilir(!kart.kayitli_secim, t("Otomatik")).tiklandi && kart.kayitli_secim)
            i.ekran_karti_secimi = std::optional<cikis::sistem::kart::KartTercihi>{};
        r.ipucu(t("Ekranı süren ve kodlayıcısı çalışan kart. Çizim, kayıt ve yayın aynı kartta yapılır."));
        // Two cards may share a name: each choice is its own card, in its own id scope, and names
        // its place among the cards of that name.
        for (size_t j = 0; j < kart.kart_adlari.size(); ++j) {
            const std::string& ad = kart.kart_adlari[j];
            const cikis::sistem::kart::KartTercihi bu{
                ad, size_t(std::count(kart.kart_adlari.begin(), kart.kart_adlari.begin() + ptrdiff_t(j), ad))};
            const bool secili = kart.kayitli_secim == bu;
            r.kimlik("kart-" + std::to_string(j), [&](Ui& k) {
                if (k.secilebilir(secili, ad).tiklandi && !secili) i.ekran_karti_secimi = std::optional{bu};
                if (kart.kullanilan == j) k.ipucu(t("Şu an bu kart kullanılıyor"));
            });
        }
    });
    if (kart.degisti)
        ui.etiket({std::string(t("Yeni seçim, uygulama yeniden açılınca geçerli olur.")), 12.0f, std::nullopt,
                   tema::renk::IKINCIL, arayuz::Etiket::Kaydirma::Acik});
}

void hakkinda_karti(Ui& ui, const std::optional<std::pair<std::string, std::string>>& surum, ArayuzIstekleri& i) {
    ui.dikey([&](Ui& u) {
        u.en_az_genislik(u.bos_genislik());
        kit::urun_logosu_satiri(u, 28, 18);
        u.bosluk(8);
        const std::string satir = surum ? ceviri::t_doldur("{ad} · sürüm {surum}", {{"ad", surum->first}, {"surum", surum->second}})
                                        : std::string(t("Geliştirme derlemesi (paketlenmemiş)"));
        u.etiket({satir, 13.0f, std::nullopt, tema::renk::YAZI});
        u.bosluk(4);
        u.etiket({std::string(t("Uygulamanın içerdiği açık kaynak bileşenlerin lisans metinleri.")), 12.0f, std::nullopt,
                  tema::renk::IKINCIL, arayuz::Etiket::Kaydirma::Acik});
        if (kit::dugme(u, t("Açık kaynak lisansları"))) i.acik_kaynak_notlari_ac = true;
        for (const auto& [ad, sayfa] : {std::pair{"Gizlilik politikası", "gizlilik.html"}, std::pair{"Destek", "destek.html"}})
            if (const auto adres = hesap::site_adresi(sayfa))
                if (kit::dugme(u, t(ad))) i.acilacak_web_adresi = *adres;
    });
}

}  // namespace tercihler
