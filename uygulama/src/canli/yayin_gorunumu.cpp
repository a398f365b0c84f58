#include "uygulama/src/canli/yayin_gorunumu.h"

#include <algorithm>
#include <variant>

#include "ortak/ceviri.h"
#include "uygulama/src/canli/kayit_ekrani.h"

namespace kare {

std::optional<std::string> hedef_etiketi(const std::vector<Hedef>& hedefler, const HedefSecimi& secim) {
    if (secim.tur != HedefSecimi::Tur::Secilenler) return std::nullopt;
    std::vector<const std::string*> adlar;
    for (const auto& h : hedefler)
        if (std::find(secim.secilenler.begin(), secim.secilenler.end(), h.id) != secim.secilenler.end())
            adlar.push_back(&h.ad);
    switch (adlar.size()) {
        case 0: return std::nullopt;
        case 1: return *adlar[0];
        case 2: return *adlar[0] + " + " + *adlar[1];
        default: return ceviri::t_doldur("{} hedef", {{"", std::to_string(adlar.size())}});
    }
}

std::vector<HedefSatiri> hedef_satirlari(const yayin::YayinDurumu& y) {
    using B = hat::BaglantiDurumu;
    std::vector<HedefSatiri> v;
    for (const auto& h : y.hedefler) {
        HedefSatiri s;
        s.hedef = h.kimlik;
        if (std::holds_alternative<B::Baglaniyor>(h.durum.deger)) {
            s.durum = std::string(ceviri::t("bağlanıyor"));
            s.tur = 1;
        } else if (std::holds_alternative<B::Bagli>(h.durum.deger)) {
            s.durum = std::string(ceviri::t("yayında"));
            s.tur = 0;
            if (h.bit_hizi) {
                std::string m = kayit_ekrani::bit_hizi_metni(*h.bit_hizi);
                if (h.kuyruk >= 50)
                    m += ceviri::t_doldur(" · ağ geride (kuyruk %{y})", {{"y", std::to_string(h.kuyruk)}});
                if (h.atilan != 0) m += ceviri::t_doldur(" · {n} kare gitmedi", {{"n", std::to_string(h.atilan)}});
                s.bit_hizi = std::move(m);
                s.uyari = h.kuyruk >= 50 || h.atilan != 0;
            }
        } else if (const auto* r = std::get_if<B::YenidenBaglaniyor>(&h.durum.deger)) {
            s.durum = ceviri::t_doldur("yeniden bağlanıyor · {n}. deneme", {{"n", std::to_string(r->deneme)}});
            if (!r->neden.empty()) s.sorun = r->neden;
            s.tur = 1;
        } else if (const auto* d = std::get_if<B::Dustu>(&h.durum.deger)) {
            s.durum = std::string(ceviri::t("koptu"));
            s.sorun = d->hata;
            s.tur = 2;
        }
        v.push_back(std::move(s));
    }
    return v;
}

}  // namespace kare
