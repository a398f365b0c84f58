// The score feed's reply over arbitrary bytes: nothing crashes, and a reply that reads gives names,
// period and clock within their bounds, with no control character the status line could show.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "kimlik/dis_veri.h"
#include "ortak/metin.h"

namespace {

void denetle(bool kosul) {
    if (!kosul) std::abort();
}

void temiz(std::string_view m, size_t sinir) {
    denetle(metin::kod_noktasi_sayisi(m) <= sinir);
    for (unsigned char c : m) denetle(c >= 0x20 && c != 0x7F);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    const std::string_view govde(reinterpret_cast<const char*>(veri), boy);
    auto d = dis_veri::belgeyi_oku(govde);
    if (!d) return 0;
    temiz(d->ev_adi, 40);
    temiz(d->dep_adi, 40);
    temiz(d->donem, 24);
    temiz(d->saat, 24);
    return 0;
}
