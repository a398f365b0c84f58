// Picture decoding over arbitrary bytes with the downloader's limits (4096 a side, fitted into
// 256 × 256) and the first byte choosing a smaller fit: nothing crashes, and a picture that decodes
// fits the box and holds exactly its RGBA bytes.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "yakalama/varlik.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    if (boy < 1) return 0;
    const uint32_t kutu = veri[0] == 0 ? 256 : veri[0];
    const std::string_view baytlar(reinterpret_cast<const char*>(veri + 1), boy - 1);
    const auto g = yakalama::gorsel_coz(baytlar, kutu, 4096);
    if (g && (g->genislik == 0 || g->yukseklik == 0 || g->genislik > kutu || g->yukseklik > kutu ||
              g->rgba.size() != size_t(g->genislik) * g->yukseklik * 4))
        std::abort();
    return 0;
}
