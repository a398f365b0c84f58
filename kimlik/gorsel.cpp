#include "kimlik/gorsel.h"

#include "kimlik/sunucu/istemci.h"
#include "ortak/metin.h"

namespace gorsel {

std::optional<std::string> adresi_dogrula(std::optional<std::string_view> adres) {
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
    return std::string(a);
}

std::optional<std::string> yonlendirmeyi_dogrula(std::string_view onceki, std::string_view konum) {
    if (!adresi_dogrula(onceki)) return std::nullopt;
    const auto cozulen = sunucu::yonlendirme_adresi(onceki, konum);
    return cozulen ? adresi_dogrula(*cozulen) : std::nullopt;
}

}  // namespace gorsel
