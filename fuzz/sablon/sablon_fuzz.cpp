// Template file reader over arbitrary bytes: nothing crashes, and an accepted template keeps every
// rule of the model: a valid name that validates to itself, at most 24 elements, each one already
// normalised, fixed texts free of control characters (so never a TAB or a line break).
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "uygulama/src/grafik/sablon.h"

namespace {

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view metin(reinterpret_cast<const char*>(veri), boy);
    auto s = grafik::Sablon::ayristir(metin);
    if (!s) {
        denetle(s.hata().kod == grafik::SablonHatasi::Okunamadi);
        return 0;
    }
    auto ad = grafik::sablon_adini_dogrula(s->sablon_adi);
    denetle(ad && *ad == s->sablon_adi);
    denetle(s->ogeler.size() <= grafik::kSablonOgeSiniri);
    for (const auto& o : s->ogeler) {
        grafik::SablonOgesi n = o;
        n.sinirla();
        denetle(n == o);
        denetle(o.x + o.w <= 1000 && o.y + o.h <= 1000);
        if (const auto* m = std::get_if<grafik::oge_turu::Metin>(&o.oge_turu))
            for (char c : m->kaynak.sabit) denetle(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f);
    }
    return 0;
}
