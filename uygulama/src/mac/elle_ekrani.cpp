#include "uygulama/src/mac/elle_ekrani.h"

#include "ortak/ceviri.h"
#include "uygulama/src/kit/kit.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/src/mac/skor_ekrani.h"

namespace mac {

using arayuz::Etiket;
using arayuz::Ui;

namespace {

std::string t(std::string_view s) { return std::string(ceviri::t(s)); }

void not_(Ui& ui, const std::string& metin, arayuz::Renk r) {
    ui.etiket({metin, 11.0f, std::nullopt, r, Etiket::Kaydirma::Kapali});
}

}  // namespace

void takim_duzenleyici(Ui& ui, uint8_t taraf, const Takim& takim, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek) {
    const std::string k = std::to_string(taraf);
    std::string& ad = taslak.takim_adi[taraf];
    if (ui.alan("takim-adi-" + k, ad, t("Takım adı"), false, ui.bos_genislik()).degisti) {
        kod_noktasi_siniri(ad, 40);
        istek.yerel_komut.push_back(komut::TakimAdi{taraf, ad});
    }
    arayuz::Satir arma;
    ui.satir(arma, [&](Ui& r) {
        if (!takim.arma) {
            not_(r, t("Arma: görseli pencereye bırak ve takımı seç"), tema::renk::SOLUK);
            return;
        }
        not_(r, t("Arma eklendi"), tema::renk::IKINCIL);
        if (kit::dugme(r, t("Armayı kaldır"))) istek.yerel_komut.push_back(komut::Arma{taraf, std::nullopt});
    });
    arayuz::Satir kisa;
    ui.satir(kisa, [&](Ui& r) {
        not_(r, t("Skorborddaki ad"), tema::renk::SOLUK);
        std::string& metin = taslak.kisa_ad[taraf];
        if (r.alan("kisa-ad-" + k, metin, takim.kisa_ad, false, r.bos_genislik()).degisti) {
            kod_noktasi_siniri(metin, 14);
            istek.yerel_komut.push_back(komut::KisaAd{taraf, metin});
        }
        r.ipucu(t("Boş bırakırsan takım adından kısaltılır"));
    });
    if (const auto renk = renk_secici(ui, takim.renk)) istek.yerel_komut.push_back(komut::Renk{taraf, renk->paketle()});
}

}  // namespace mac
