#include "uygulama/src/kabuk/kare/mac_metinleri.h"

#include "ortak/sunucu_metni.h"

namespace kare {

namespace {

void sade(std::string& m) { m = sunucu::metni_sadelestir(m); }
void sade(std::optional<std::string>& m) {
    if (m) sade(*m);
}

void takim(mac::Takim& t) {
    sade(t.ad);
    sade(t.kisa_ad);
    sade(t.teknik_direktor);
    for (auto& o : t.kadro) sade(o.ad);
}

void tablo(mac::TabloDurumu& d) {
    mac::TelTablo& t = d.tablo;
    sade(t.baslik);
    sade(t.alt_baslik);
    for (auto& b : t.basliklar) sade(b);
    sade(t.deger_basligi);
    sade(t.dipnot);
    for (auto& s : t.satirlar) {
        sade(s.ad);
        sade(s.alt_ad);
        for (auto& h : s.hucreler) sade(h);
        sade(s.deger);
    }
    sade(d.hata);
}

void durum(mac::MacDurumu& m) {
    sade(m.turnuva_adi);
    sade(m.asama);
    sade(m.saha);
    takim(m.ev);
    takim(m.deplasman);
    for (auto& o : m.olaylar) {
        sade(o.oyuncu);
        sade(o.ikinci_oyuncu);
    }
    for (auto& s : m.sahne_dugmeleri) {
        sade(s.anahtar);
        sade(s.katman);
    }
    tablo(m.puan_tablosu);
    tablo(m.gol_krallari);
}

}  // namespace

void mac_metinlerini_sadelestir(mac::MacGuncellemesi& g) {
    if (auto* l = std::get_if<mac::guncelleme::Liste>(&g)) {
        for (auto& o : l->ogeler) {
            sade(o.turnuva);
            sade(o.ev_adi);
            sade(o.deplasman_adi);
            sade(o.saha);
            sade(o.tarih);
            sade(o.baslama_saati);
        }
    } else if (auto* d = std::get_if<mac::guncelleme::Durum>(&g)) {
        durum(d->durum);
    } else if (auto* k = std::get_if<mac::guncelleme::Kapandi>(&g)) {
        sade(k->metin);
    } else if (auto* h = std::get_if<mac::guncelleme::Hata>(&g)) {
        sade(h->metin);
    } else if (auto* y = std::get_if<mac::guncelleme::YazmaSonucu>(&g)) {
        sade(y->sonuc.metin);
    }
}

}  // namespace kare
