#include "cikis/sistem/kart_yokla.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include "cikis/sistem/kart.h"
#include "cikis/sistem/kart_onbellegi.h"
#include "cikis/sistem/kart_kodlayicilari.h"

namespace cikis::sistem::kart {

void standart_ciktiya_yaz(std::string_view satir) {
    while (!satir.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, satir.data(), satir.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        satir.remove_prefix(size_t(n));
    }
}

namespace {

std::string isaret_satiri(std::string_view isaret, uint64_t sira, std::string_view metin) {
    std::string s(isaret);
    s += '\t';
    s += std::to_string(sira);
    s += '\t';
    s += alan_temizle(metin);
    s += '\n';
    return s;
}

}  // namespace

void kart_yokla(const std::vector<DenenecekKodlayici>& liste, uint64_t ilk, const SatirYazici& yaz) {
    for (uint64_t n = ilk; n < liste.size(); ++n) {
        const auto& k = liste[n];
        // The line is in the pipe before the test can bring the process down.
        yaz(isaret_satiri("VAVUDEVI-KART-DENE", n, k.ad));
        auto sonuc = k.dene ? k.dene() : Sonuc<void, std::string>(hata(std::string("deneme yok")));
        if (sonuc) {
            yaz(isaret_satiri("VAVUDEVI-KART-CALISIYOR", n, k.ad));
            return;
        }
        yaz(isaret_satiri("VAVUDEVI-KART-HATA", n, sonuc.hata()));
    }
}

void kart_yokla_kipi(uint64_t luid, uint64_t ilk) {
    // A parent that closed the pipe must not end the trials half way.
    ::signal(SIGPIPE, SIG_IGN);
    kart_yokla(kart_kodlayicilari(luid), ilk);
}

}  // namespace cikis::sistem::kart
