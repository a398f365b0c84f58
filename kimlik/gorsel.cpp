#include "kimlik/gorsel.h"

#include <curl/curl.h>

#include <memory>

#include "kimlik/sunucu/istemci.h"
#include "ortak/metin.h"
#include "platform/ag.h"

namespace gorsel {

namespace {

// The host as libcurl will connect to it, lower case, IPv6 without brackets; none when the address
// does not parse.
std::optional<std::string> ana_bilgisayar(std::string_view adres) {
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), &curl_url_cleanup);
    if (!u) return std::nullopt;
    const std::string a(adres);
    if (curl_url_set(u.get(), CURLUPART_URL, a.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* ana = nullptr;
    if (curl_url_get(u.get(), CURLUPART_HOST, &ana, 0) != CURLUE_OK || !ana) return std::nullopt;
    std::string h(ana);
    curl_free(ana);
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']') {
        h = h.substr(1, h.size() - 2);
        if (const size_t yuzde = h.find('%'); yuzde != std::string::npos) h.resize(yuzde);  // a zone id
    }
    for (char& c : h) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    while (!h.empty() && h.back() == '.') h.pop_back();  // "localhost." is localhost
    return h;
}

}  // namespace

Adlayan adlayan(std::string_view sunucu_adresi) {
    const auto h = ana_bilgisayar(sunucu_adresi);
    // The URL parser writes an IPv4 literal as four decimal numbers, so "127." begins 127.0.0.0/8.
    const bool yerel = h && (*h == "localhost" || *h == "::1" || (h->starts_with("127.") && ag::ip_metni_mi(*h)));
    return yerel ? Adlayan::BuBilgisayar : Adlayan::Uzak;
}

bool yerel_ad_mi(std::string_view adres) {
    const auto h = ana_bilgisayar(adres);
    if (!h) return true;
    if (*h == "localhost" || h->ends_with(".localhost")) return true;
    return ag::yerel_ip_metni_mi(*h);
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
