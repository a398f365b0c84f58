#include "uygulama/src/kabuk/kare/indirme_adimi.h"

#include <algorithm>
#include <unordered_set>
#include <variant>

#include "uygulama/src/kabuk/uygulama_durumu.h"

namespace kare {

namespace {

constexpr uint8_t kIstendi = 0, kYuklendi = 1, kVazgecildi = 2;

struct Liste {
    std::vector<std::string> v;
    std::unordered_set<std::string> gorulen;
    void ekle(const std::optional<std::string>& r) {
        if (!r || r->empty() || v.size() >= kEnCokIstenenGorsel || !gorulen.insert(*r).second) return;
        v.push_back(*r);
    }
};

void gonder(UygulamaDurumu& d, const std::string& adres) {
    // A downloader that has gone loses the request; the image stays absent.
    (void)d.gorsel_indiriciler.istekler.gonder(adres);
}

}  // namespace

std::vector<std::string> istenen_gorseller(const mac::MacKonsolAlani& alan) {
    if (!alan.konsol || !alan.konsol->durum || alan.konsol->mac_anahtari == mac::yerel::mac_kimligi()) return {};
    const mac::MacDurumu& m = *alan.konsol->durum;
    Liste l;
    l.ekle(m.turnuva_logosu);
    for (const mac::Takim* t : {&m.ev, &m.deplasman})
        if (t->arma && !t->arma->starts_with("yerel:")) l.ekle(t->arma);
    for (const auto& o : m.olaylar) l.ekle(o.oyuncu_foto);
    for (uint8_t yedek : {uint8_t(0), uint8_t(1)})
        for (const mac::Takim* t : {&m.ev, &m.deplasman})
            for (const auto& o : t->kadro)
                if ((o.yedek == 0) == (yedek == 0)) l.ekle(o.foto);
    return std::move(l.v);
}

void gorsel_indirmelerini_isle(UygulamaDurumu& d) {
    const std::vector<std::string> istenen = istenen_gorseller(d.mac_konsolu);
    IndirilenGorseller& harita = d.indirilen_gorseller;

    const std::unordered_set<std::string_view> istenen_kume(istenen.begin(), istenen.end());
    for (auto i = harita.begin(); i != harita.end();) {
        if (istenen_kume.contains(i->first)) {
            ++i;
            continue;
        }
        if (d.yayin_gorselleri) d.yayin_gorselleri->adla_kaldir(i->first);
        i = harita.erase(i);
    }
    for (const auto& r : istenen)
        if (harita.emplace(r, GorselIndirmeKaydi{}).second) gonder(d, r);

    std::vector<std::string> yeniden;
    while (auto s = d.gorsel_indiriciler.sonuclar.dene_al()) {
        const auto i = harita.find(s->adres);
        if (i == harita.end() || i->second.durum != kIstendi) continue;
        if (auto* g = std::get_if<yakalama::CozulmusGorsel>(&s->sonuc)) {
            i->second.durum = kYuklendi;
            if (d.yayin_gorselleri)
                d.yayin_gorselleri->adla_ayarla(s->adres, grafik::RgbaGorsel{std::move(g->rgba), g->genislik, g->yukseklik});
            d.cizim_istendi = true;
            continue;
        }
        const uint16_t tur = std::get<GorselIndirmeHatasi>(s->sonuc).tur;
        // A status, an over-long body or an undecodable picture will not change on a retry; no
        // answer at all gets one more try.
        if ((tur >= 1 && tur <= 3) || i->second.istek_sayisi >= 2) {
            i->second.durum = kVazgecildi;
        } else {
            ++i->second.istek_sayisi;
            yeniden.push_back(s->adres);
        }
    }
    for (const auto& r : yeniden) gonder(d, r);
}

}  // namespace kare
