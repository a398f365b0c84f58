#include "uygulama/src/grafik/indirilen_gorseller.h"

#include <algorithm>

#include "uygulama/src/grafik/yayin_gorselleri.h"

std::vector<std::string> istenen_gorseller(const mac::MacDurumu& m) {
    std::vector<std::string> liste;
    auto ekle = [&](const std::optional<std::string>& r) {
        if (!r || r->empty() || liste.size() >= AZAMI_ISTENEN_GORSEL) return;
        if (std::find(liste.begin(), liste.end(), *r) == liste.end()) liste.push_back(*r);
    };
    ekle(m.turnuva_logosu);
    for (const mac::Takim* t : {&m.ev, &m.deplasman})
        if (t->arma && !t->arma->starts_with("yerel:")) ekle(t->arma);
    for (const mac::Olay& o : m.olaylar) ekle(o.oyuncu_foto);
    for (uint8_t yedek : {uint8_t(0), uint8_t(1)})
        for (const mac::Takim* t : {&m.ev, &m.deplasman})
            for (const mac::Oyuncu& o : t->kadro)
                if ((o.yedek == 0) == (yedek == 0)) ekle(o.foto);
    return liste;
}

void indirmeleri_esle(IndirilenGorseller& indirilen, const std::vector<std::string>& istenen,
                      GorselIndiriciler& indiriciler, grafik::YayinGorselleri* kayit) {
    for (auto it = indirilen.begin(); it != indirilen.end();) {
        if (std::find(istenen.begin(), istenen.end(), it->first) != istenen.end()) {
            ++it;
            continue;
        }
        if (kayit) kayit->adla_kaldir(it->first);
        it = indirilen.erase(it);
    }
    for (const std::string& r : istenen)
        if (indirilen.emplace(r, IndirilenGorsel{}).second) (void)indiriciler.istekler.gonder(r);

    std::vector<std::string> yeniden;
    while (auto s = indiriciler.sonuclar.dene_al()) {
        auto it = indirilen.find(s->adres);
        if (it == indirilen.end() || it->second.durum != GorselIndirmeDurumu::Istendi) continue;
        IndirilenGorsel& g = it->second;
        if (auto* resim = std::get_if<yakalama::CozulmusGorsel>(&s->sonuc)) {
            g.durum = GorselIndirmeDurumu::Yuklendi;
            if (kayit) kayit->adla_ayarla(s->adres, {std::move(resim->rgba), resim->genislik, resim->yukseklik});
        } else if (std::get<GorselIndirmeHatasi>(s->sonuc).tur != 0 || g.istek_sayisi >= 2) {
            g.durum = GorselIndirmeDurumu::Birakildi;
        } else {
            ++g.istek_sayisi;
            yeniden.push_back(std::move(s->adres));
        }
    }
    for (std::string& r : yeniden) (void)indiriciler.istekler.gonder(std::move(r));
}
