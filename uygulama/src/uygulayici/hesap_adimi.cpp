#include "uygulama/src/uygulayici/hesap_adimi.h"

#include <utility>

#include "ortak/ceviri.h"
#include "platform/dosya_yoneticisi.h"
#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace {

std::string dil() { return ceviri::DIL.load() == 1 ? "en" : "tr"; }

void gonder(UygulamaDurumu& d, KimlikIstegi istek) {
    // A worker that is gone leaves the operation waiting; the frame has nothing to fold then, so
    // the busy state is released here instead of hanging the screens.
    if (!d.kimlik_istekleri.gonder(std::move(istek))) {
        d.hesap.islem.reset();
        d.hesap.mesaj = std::string(ceviri::t("Hesap işlemi başlatılamadı."));
        d.hesap.ulasilamadi = false;
    }
}

}  // namespace

void hesap_isteklerini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i) {
    using K = KimlikIstegi;
    if (auto g = std::exchange(i.giris_istegi, std::nullopt))
        gonder(d, K{K::GirisYap{std::move(g->first), std::move(g->second)}});
    if (auto k = std::exchange(i.kayit_istegi, std::nullopt))
        gonder(d, K{K::KayitOl{std::move(k->eposta), std::move(k->parola), std::move(k->gorunen_ad), dil()}});
    if (std::exchange(i.silme_on_bilgisi_istegi, false)) gonder(d, K{K::SilmeOnBilgisiIste{}});
    if (auto s = std::exchange(i.silme_onayi, std::nullopt))
        gonder(d, K{K::HesabiSil{std::move(s->first), s->second, dil()}});
    if (auto g = std::exchange(i.geri_alma_istegi, std::nullopt))
        gonder(d, K{K::HesabiGeriAl{std::move(g->first), std::move(g->second)}});
    if (auto e = std::exchange(i.parola_sifirlama_istegi, std::nullopt)) gonder(d, K{K::ParolaSifirla{std::move(*e), dil()}});
    if (auto kod = std::exchange(i.ortak_baglama_kodu, std::nullopt)) {
        d.hesap.ortak_hesap_mesaji.reset();
        gonder(d, K{K::OrtakHesabiBagla{std::move(*kod)}});
    }
    if (auto s = std::exchange(i.kimlik_kaldir, std::nullopt)) {
        d.hesap.ortak_hesap_mesaji.reset();
        gonder(d, K{K::BaglantiyiKaldir{std::move(*s)}});
    }
    if (std::exchange(i.cikis_istegi, false)) gonder(d, K{K::CikisYap{}});
}

void notlari_ve_web_adresini_uygula(UygulamaDurumu& d, ArayuzIstekleri& i) {
    if (const auto adres = std::exchange(i.acilacak_web_adresi, std::nullopt)) {
        const auto r = dosya_yoneticisi::adresi_ac(*adres);
        if (r)
            d.hesap.mesaj.reset();
        else
            d.hesap.mesaj = ceviri::t_doldur("Sayfa açılamadı: {e}", {{"e", r.hata()}});
        d.hesap.ulasilamadi = false;
    }
}
