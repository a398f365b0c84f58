#include "ortak/siphash.h"

#include <bit>

namespace siphash {

namespace {

struct Durum {
    uint64_t v0, v1, v2, v3;

    void tur() {
        v0 += v1, v1 = std::rotl(v1, 13), v1 ^= v0, v0 = std::rotl(v0, 32);
        v2 += v3, v3 = std::rotl(v3, 16), v3 ^= v2;
        v0 += v3, v3 = std::rotl(v3, 21), v3 ^= v0;
        v2 += v1, v1 = std::rotl(v1, 17), v1 ^= v2, v2 = std::rotl(v2, 32);
    }

    void sikistir(uint64_t m, int turlar) {
        v3 ^= m;
        for (int i = 0; i < turlar; ++i) tur();
        v0 ^= m;
    }
};

uint64_t le64(const uint8_t* p, size_t n) {
    uint64_t m = 0;
    for (size_t i = 0; i < n; ++i) m |= uint64_t(p[i]) << (8 * i);
    return m;
}

}  // namespace

uint64_t ozet(const Anahtar& a, std::span<const uint8_t> veri, int sikistirma_turu, int bitis_turu) {
    Durum d{a.k0 ^ 0x736f6d6570736575ULL, a.k1 ^ 0x646f72616e646f6dULL, a.k0 ^ 0x6c7967656e657261ULL,
            a.k1 ^ 0x7465646279746573ULL};
    const size_t tam = veri.size() / 8 * 8;
    for (size_t i = 0; i < tam; i += 8) d.sikistir(le64(veri.data() + i, 8), sikistirma_turu);
    const uint64_t son = le64(veri.data() + tam, veri.size() - tam) | uint64_t(veri.size() & 0xFF) << 56;
    d.sikistir(son, sikistirma_turu);
    d.v2 ^= 0xFF;
    for (int i = 0; i < bitis_turu; ++i) d.tur();
    return d.v0 ^ d.v1 ^ d.v2 ^ d.v3;
}

}  // namespace siphash
