// The picture address checks over arbitrary text: the input is split at its first NUL into an
// address and a redirect's Location. Nothing crashes; an address named by a server elsewhere
// passes only with "https://", a host, no white space or control character and a host that is not
// this computer or its link; a redirect that passes is itself an address that passes; the check of
// a server on this computer accepts everything the strict one does.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "kimlik/gorsel.h"

namespace {

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

void gecen_adresi_denetle(const std::string& a) {
    denetle(a.starts_with("https://") && a.size() <= 2048);
    for (unsigned char c : a) denetle(c > 0x20 && c != 0x7F);
    denetle(!gorsel::yerel_ad_mi(a));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view girdi(reinterpret_cast<const char*>(veri), boy);
    const size_t nul = girdi.find('\0');
    const std::string_view adres = girdi.substr(0, nul);
    const std::string_view konum = nul == std::string_view::npos ? std::string_view() : girdi.substr(nul + 1);

    const auto uzak = gorsel::adresi_dogrula(adres);
    const auto yerel = gorsel::adresi_dogrula(adres, gorsel::Adlayan::BuBilgisayar);
    if (uzak) {
        denetle(*uzak == adres && yerel == uzak);
        gecen_adresi_denetle(*uzak);
    }
    if (const auto y = gorsel::yonlendirmeyi_dogrula(adres, konum)) {
        denetle(uzak.has_value());
        gecen_adresi_denetle(*y);
        denetle(gorsel::adresi_dogrula(*y) == y);
    }
    (void)gorsel::yonlendirmeyi_dogrula(adres, konum, gorsel::Adlayan::BuBilgisayar);
    (void)gorsel::adlayan(adres);
    return 0;
}
