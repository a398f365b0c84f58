#include "ortak/siphash.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// Key 00 01 .. 0f; vector n hashes the n bytes 00 01 .. n-1.
constexpr siphash::Anahtar ANAHTAR{0x0706050403020100ULL, 0x0f0e0d0c0b0a0908ULL};

std::array<uint8_t, 64> girdi() {
    std::array<uint8_t, 64> g{};
    for (size_t i = 0; i < g.size(); ++i) g[i] = uint8_t(i);
    return g;
}

TEST(SipHash, YayimlananIkiDortVektorleri) {
    // The reference implementation's first sixteen vectors.
    constexpr uint64_t beklenen[] = {
        0x726fdb47dd0e0e31, 0x74f839c593dc67fd, 0x0d6c8009d9a94f5a, 0x85676696d7fb7e2d,
        0xcf2794e0277187b7, 0x18765564cd99a68d, 0xcbc9466e58fee3ce, 0xab0200f58b01d137,
        0x93f5f5799a932462, 0x9e0082df0ba9e4b0, 0x7a5dbbc594ddb9f3, 0xf4b32f46226bada7,
        0x751e8fbc860ee5fb, 0x14ea5627c0843d90, 0xf723ca908e7af2ee, 0xa129ca6149be45e5,
    };
    const auto g = girdi();
    for (size_t n = 0; n < std::size(beklenen); ++n)
        EXPECT_EQ(siphash::siphash24(ANAHTAR, std::span(g.data(), n)), beklenen[n]) << n;
}

TEST(SipHash, BirUcVektorleriAlt32Bit) {
    // SipHash-1-3 under the same key, low 32 bits of the result, as the Linux kernel's self-test
    // lists them for its 64-bit hsiphash.
    constexpr uint32_t beklenen[] = {
        0x050fc4dc, 0x7d57ca93, 0x4dc7d44d, 0xe7ddf7fb, 0x88d38328, 0x49533b67,
        0xc59f22a7, 0x9bb11140, 0x8d299a8e, 0x6c063de4, 0x92ff097f, 0xf94dc352,
        0x57b4d9a2, 0x1229ffa7, 0xc0f95d34, 0x2a519956, 0x7d908b66, 0x63dbd80c,
    };
    const auto g = girdi();
    for (size_t n = 0; n < std::size(beklenen); ++n)
        EXPECT_EQ(uint32_t(siphash::siphash13(ANAHTAR, std::span(g.data(), n))), beklenen[n]) << n;
}

}  // namespace
