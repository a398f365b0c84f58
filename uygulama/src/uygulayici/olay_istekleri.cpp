#include "uygulama/src/uygulayici/olay_istekleri.h"

#include <algorithm>

#include "ortak/ceviri.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/mac/duzenleme.h"
#include "uygulama/src/mac/olay_girisi.h"

namespace {

struct Hazir {
    mac::MacDuzenlemesi duzenleme;
    std::string etiket;
};

// The delete edit of an event, by its kind.
std::optional<mac::MacDuzenlemesi> silme_duzenlemesi(const mac::Olay& o) {
    if (!o.tur) return std::nullopt;
    switch (o.tur->cins) {
        case mac::OlayCinsi::Gol:
        case mac::OlayCinsi::KendiKalesineGol: return mac::GolSil{o.kimlik};
        case mac::OlayCinsi::Kart: return mac::KartSil{o.kimlik};
        case mac::OlayCinsi::Degisiklik: return mac::DegisiklikSil{o.kimlik};
    }
    return std::nullopt;
}

// A first press arms the event; a second press on the same one gives its delete.
std::optional<Hazir> silme(mac::MacKonsolu& k, const std::string& id) {
    if (!k.durum) return std::nullopt;
    const auto& olaylar = k.durum->olaylar;
    const auto o = std::find_if(olaylar.begin(), olaylar.end(), [&](const mac::Olay& x) { return x.kimlik == id; });
    if (o == olaylar.end()) return std::nullopt;
    if (k.secili_olay != id) {
        k.secili_olay = id;
        return std::nullopt;
    }
    k.secili_olay.reset();
    auto d = silme_duzenlemesi(*o);
    if (!d) return std::nullopt;
    return Hazir{std::move(*d), std::string(ceviri::t("Olayı sil"))};
}

// Only an add the server refused as a duplicate is sent again, forced.
std::optional<Hazir> yine_de(mac::MacKonsolu& k) {
    if (!k.son_yazma) return std::nullopt;
    const mac::SonYazma& s = *k.son_yazma;
    if (s.sonuc.hal != mac::YazmaHali::Reddedildi || s.sonuc.sinif != mac::MacYazmaHatasi::CiftCanliOlay)
        return std::nullopt;
    mac::MacDuzenlemesi d = s.duzenleme;
    const bool ekleme = std::visit(
        [](auto& e) {
            if constexpr (requires { e.zorla; }) {
                e.zorla = true;
                return true;
            } else {
                return false;
            }
        },
        d);
    if (!ekleme) return std::nullopt;
    Hazir h{std::move(d), s.etiket};
    k.son_yazma.reset();
    return h;
}

}  // namespace

void olay_isteklerini_uygula(UygulamaDurumu& d, mac::KonsolIstekleri& i, mac::yerel::YerelMacDeposu* depo,
                             mac::An simdi) {
    mac::MacKonsolAlani& alan = d.mac_konsolu;
    if (!alan.konsol) return;
    mac::MacKonsolu& k = *alan.konsol;
    if (i.olay_baslat && k.durum && mac::olay_takimi(*k.durum, i.olay_baslat->second))
        mac::olay_girisini_baslat(k, i.olay_baslat->second, i.olay_baslat->first, simdi);
    if (i.girisi_iptal) mac::olay_girisini_iptal(k);
    if (i.oyuncu_secimi) mac::olay_secimi_uygula(alan, *i.oyuncu_secimi, simdi);
    if (i.geri_al) k.geri_alinabilir.reset();
    std::optional<Hazir> sil = i.silinecek_olay ? silme(k, *i.silinecek_olay) : std::nullopt;
    std::optional<Hazir> zorla = i.yine_de_ekle ? yine_de(k) : std::nullopt;
    for (auto* h : {&sil, &zorla})
        if (*h && alan.konsol)
            mac::mac_duzenlemesi_uygula(d.mac_yazici_tutamaci, depo, alan, alan.konsol->mac_anahtari,
                                        std::move((*h)->duzenleme), std::move((*h)->etiket), simdi);
}
