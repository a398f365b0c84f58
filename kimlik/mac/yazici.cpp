#include "kimlik/mac/yazici.h"

#include <array>
#include <cstdio>

#include "ortak/siphash.h"
#include "platform/rasgele.h"

namespace mac {

std::string yazma_anahtari(uint64_t n, uint64_t duvar_ns) {
    std::array<uint8_t, 16> veri{};
    for (int i = 0; i < 8; ++i) {
        veri[i] = uint8_t(n >> (8 * i));
        veri[8 + i] = uint8_t(duvar_ns >> (8 * i));
    }
    std::string anahtar;
    for (int yarim = 0; yarim < 2; ++yarim) {
        siphash::Anahtar k;
        if (!rasgele::doldur(&k, sizeof k)) return {};
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx",
                      static_cast<unsigned long long>(siphash::siphash13(k, veri)));
        anahtar += hex;
    }
    return anahtar;
}

uint64_t duvar_saati_ns() {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return ns > 0 ? uint64_t(ns) : 0;
}

}  // namespace mac
