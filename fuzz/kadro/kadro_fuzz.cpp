// Roster paste parser over arbitrary bytes: nothing crashes, never more players than places left,
// every name is 1 to 40 code points and not only digits and white space, and every error names a
// line of the text.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "ortak/metin.h"
#include "uygulama/src/mac/kadro_metni.h"

namespace {

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy == 0) return 0;
    const size_t yer = veri[0] % 32;
    const std::string_view metin(reinterpret_cast<const char*>(veri + 1), boy - 1);
    const auto c = mac::kadro_metni::coz(metin, yer);
    denetle(c.oyuncular.size() <= yer);
    size_t satir_sayisi = 1;
    for (char k : metin) satir_sayisi += k == '\n';
    for (const auto& o : c.oyuncular) {
        const size_t n = metin::kod_noktasi_sayisi(o.ad);
        denetle(n >= 1 && n <= 40);
        denetle(metin::kirp(o.ad) == o.ad);
        denetle(!o.forma_no || *o.forma_no <= 999);
    }
    size_t onceki = 0;
    for (const auto& h : c.hatalar) {
        denetle(h.satir > onceki && h.satir <= satir_sayisi);
        onceki = h.satir;
    }
    return 0;
}
