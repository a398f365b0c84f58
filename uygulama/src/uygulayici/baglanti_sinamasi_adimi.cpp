#include <system_error>

#include "ortak/ceviri.h"
#include "ortak/is_parcacigi.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/hedef_adimlari.h"

void baglanti_sinamasini_uygula(UygulamaDurumu& d) {
    if (const auto id = std::exchange(d.hedef_sayfasi.bekleyen_sinama, std::nullopt)) {
        const auto& liste = d.hedefler.hedefler;
        const auto h = std::find_if(liste.begin(), liste.end(), [&](const Hedef& x) { return x.id == *id; });
        if (h != liste.end()) {
            auto adres = yayin_adresini_coz(h->adres);
            if (!adres) {
                sinama_sonucunu_koy(d.sinama_sonuclari, *id,
                                    {SinamaSonucu::Hata{std::string(ceviri::t("hedefin adresi yayına uygun değil"))}});
            } else {
                try {
                    // The probe ends within its own time limit and holds only its copies; it is
                    // joined later, so that no test thread outlives the program's orderly end.
                    is_parcacigi::sonra_katil(is_parcacigi::baslat(
                        "baglanti-sinamasi",
                        [g = d.sinama_kanali.first, id = *id, a = std::move(adres).deger()]() mutable {
                            baglanti_sinamasi_govdesi(id, std::move(a), std::move(g));
                        }));
                    sinama_sonucunu_koy(d.sinama_sonuclari, *id, {SinamaSonucu::Sinaniyor{}});
                } catch (const std::system_error& e) {
                    sinama_sonucunu_koy(d.sinama_sonuclari, *id, {SinamaSonucu::Hata{e.what()}});
                }
            }
        }
    }
    while (auto m = d.sinama_kanali.second.dene_al()) sinama_sonucunu_koy(d.sinama_sonuclari, m->first, std::move(m->second));
}
