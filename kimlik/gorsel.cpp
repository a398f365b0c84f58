#include "kimlik/gorsel.h"

#include "kimlik/sunucu/istemci.h"
#include "ortak/metin.h"
#include "platform/ag.h"

namespace gorsel {

Adlayan adlayan(std::string_view sunucu_adresi) {
    const auto a = sunucu::ana_bilgisayar(sunucu_adresi);
    const std::string* h = a ? &a->ad : nullptr;
    // The URL parser writes an IPv4 literal as four decimal numbers, so "127." begins 127.0.0.0/8.
    const bool yerel = h && (*h == "localhost" || *h == "::1" || (h->starts_with("127.") && ag::ip_metni_mi(*h)));
    return yerel ? Adlayan::BuBilgisayar : Adlayan::Uzak;
}

bool yerel_ad_mi(std::string_view adres) {
    const auto a = sunucu::ana_bilgisayar(adres);
    if (!a) return true;
    const std::string& h = a->ad;
    if (h == "localhost" || h.ends_with(".localhost")) return true;
    return ag::yerel_ip_metni_mi(h);
}

bool baglanti_izinli(const ag::SoketAdresi& hedef, Adlayan adlayan) {
    return adlayan == Adlayan::BuBilgisayar || !ag::yerel_adres_mi(hedef);
}

std::optional<std::string> adresi_dogrula(std::optional<std::string_view> adres, Adlayan adlayan) {
    if (!adres) return std::nullopt;
    const std::string_view a = *adres;
    if (a.empty() || a.size() > 2048) return std::nullopt;
    for (size_t i = 0; i < a.size();) {
        const metin::KodNoktasi k = metin::coz(a, i);
        if (metin::beyaz_bosluk_mu(k.kod) || k.kod < 0x20 || (k.kod >= 0x7F && k.kod <= 0x9F)) return std::nullopt;
        i += k.boy;
    }
    constexpr std::string_view sema = "https://";
    if (!a.starts_with(sema)) return std::nullopt;
    const std::string_view kalan = a.substr(sema.size());
    const std::string_view sunucu = kalan.substr(0, kalan.find_first_of("/?#"));
    if (sunucu.empty() || sunucu.find('@') != std::string_view::npos) return std::nullopt;
    if (adlayan == Adlayan::Uzak && yerel_ad_mi(a)) return std::nullopt;
    return std::string(a);
}

std::optional<std::string> yonlendirmeyi_dogrula(std::string_view onceki, std::string_view konum, Adlayan adlayan) {
    if (!adresi_dogrula(onceki, adlayan)) return std::nullopt;
    const auto cozulen = sunucu::yonlendirme_adresi(onceki, konum);
    return cozulen ? adresi_dogrula(*cozulen, adlayan) : std::nullopt;
}

}  // namespace gorsel
