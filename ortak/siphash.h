// SipHash, the keyed 64-bit hash of Aumasson and Bernstein, with its round counts as parameters:
// SipHash-1-3 makes the match writes' keys, SipHash-2-4 is the published reference. Pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace siphash {

struct Anahtar {
    uint64_t k0 = 0;  // key bytes 0..7, little-endian
    uint64_t k1 = 0;  // key bytes 8..15
};

uint64_t ozet(const Anahtar& anahtar, std::span<const uint8_t> veri, int sikistirma_turu, int bitis_turu);

inline uint64_t siphash13(const Anahtar& anahtar, std::span<const uint8_t> veri) {
    return ozet(anahtar, veri, 1, 3);
}

inline uint64_t siphash24(const Anahtar& anahtar, std::span<const uint8_t> veri) {
    return ozet(anahtar, veri, 2, 4);
}

}  // namespace siphash
