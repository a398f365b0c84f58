#include "uygulama/src/arayuz/rehber.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"

namespace arayuz {

namespace {

Etiket ikincil(std::string metin, Renk r = tema::renk::IKINCIL) {
    return {std::move(metin), 11.5f, std::nullopt, r, Etiket::Kaydirma::Uc};
}

}  // namespace

std::string rehber_adim_metni(uint8_t adim) {
    return ceviri::doldur("{}/{}", std::initializer_list<ceviri::CeviriArgumani>{
                                       {"", std::to_string(std::min<int>(adim, 5) + 1)}, {"", "6"}});
}

void rehber_adimi(Ui& ui, const RehberDurumu& rehber, std::span<const hazirlik::Satir> satirlar, bool son_kayit_var,
                  ArayuzIstekleri& istekler) {
    static constexpr const char* kBasliklar[] = {"Görüntü kaynağı", "Ses", "Yayın"};
    const uint8_t adim = rehber.adim;
    if (adim == 0) {
        ui.etiket({std::string(ceviri::t("Hoş geldin! Birkaç adımda ilk yayına hazırlanalım: görüntü, ses ve yayın hedefi.")),
                   12.5f, std::nullopt, std::nullopt, Etiket::Kaydirma::Uc});
    } else if (adim <= 3) {
        // Titles are compared after translation, as the rows carry them.
        const std::string_view baslik = ceviri::t(kBasliklar[adim - 1]);
        const auto it = std::find_if(satirlar.begin(), satirlar.end(),
                                     [&](const hazirlik::Satir& s) { return s.baslik == baslik; });
        if (it == satirlar.end()) {
            ui.etiket(ikincil(std::string(ceviri::t("Bu adım şu an gösterilemiyor — Sonraki'ye bas.")), tema::renk::SOLUK));
            return;
        }
        kit::durum_notu(ui, hazirlik::duzey_rengi(it->duzey), it->baslik);
        if (it->eylem != hazirlik::EYLEM_YOK && kit::dugme(ui, it->eylem_etiketi))
            hazirlik::hazirlik_eylemini_uygula(it->eylem, istekler);
        ui.etiket(ikincil(it->mesaj));
    } else if (adim == 4) {
        if (!son_kayit_var) {
            if (kit::dugme(ui, ceviri::t("Kaydı başlat"))) istekler.kayit_ekrani_komutu = KayitEkraniKomutu::KaydiBaslat;
            ui.etiket(ikincil(std::string(ceviri::t("Deneme kaydı: başlat, birkaç saniye konuş, çıkış şeridinden durdur."))));
        } else {
            if (kit::dugme(ui, ceviri::t("Dosyayı göster"))) istekler.kayit_ekrani_komutu = KayitEkraniKomutu::SonKaydiGoster;
            ui.etiket(ikincil(
                std::string(ceviri::t("Kayıt hazır: aç, görüntüye bak ve sesi dinle; sorun yoksa Sonraki."))));
        }
    } else {
        ui.etiket({std::string(ceviri::t("Hazırsın. Durumu her zaman Hazırlık'ta görebilirsin.")), 12.5f, std::nullopt,
                   std::nullopt, Etiket::Kaydirma::Uc});
    }
}

void rehber_seridi(Ui& ui, const RehberDurumu& rehber, std::span<const hazirlik::Satir> satirlar, bool son_kayit_var,
                   ArayuzIstekleri& istekler) {
    Satir satir;
    ui.satir(satir, [&](Ui& r) {
        kit::rozet(r, ceviri::t_doldur("İlk kurulum · {}", {{"", rehber_adim_metni(rehber.adim)}}), tema::renk::VURGU);
        Satir sag;
        sag.yon = Yon::SagdanSola;
        r.satir(sag, [&](Ui& s) {
            const uint8_t adim = rehber.adim;
            if (adim == 0) {
                if (kit::birincil_dugme(s, ceviri::t("Başla"))) istekler.rehber_istegi = REHBER_SONRAKI;
            } else if (adim <= 4) {
                if (kit::birincil_dugme(s, ceviri::t("Sonraki"))) istekler.rehber_istegi = REHBER_SONRAKI;
            } else if (kit::birincil_dugme(s, ceviri::t("Canlı'ya geç"), true)) {
                istekler.rehber_istegi = REHBER_KAPAT;
                istekler.acilacak_sayfa = 1;
            }
            if (adim >= 1 && kit::dugme(s, ceviri::t("Geri"))) istekler.rehber_istegi = REHBER_GERI;
            if (adim < 5 && kit::dugme(s, ceviri::t("Rehberi atla"))) istekler.rehber_istegi = REHBER_KAPAT;
            if (kit::dugme(s, ceviri::t("Küçült"),
                           ceviri::t("Şerit üst çubukta küçük bir Rehber düğmesine döner; kaldığın adım korunur.")))
                istekler.rehber_istegi = REHBER_KUCULT;
            // The step reads left to right in the room between the badge and the buttons.
            Satir soldan;
            s.satir(soldan, [&](Ui& a) { rehber_adimi(a, rehber, satirlar, son_kayit_var, istekler); });
        });
    });
}

}  // namespace arayuz
