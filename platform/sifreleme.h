// The AES block cipher and the SHA-1 digest, the two primitives the SRT encryption needs from the
// platform; everything built on them (HMAC, PBKDF2, key wrap, counter mode) is our own code.
// A cipher object belongs to one thread at a time; errors are values, never exceptions.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>

namespace sifreleme {

// AES with a 128-, 192- or 256-bit key, in both directions, over whole 16-byte blocks (no chaining:
// each block stands alone). Many blocks in one call let the processor's AES instructions pipeline.
class AesBlok {
public:
    // Nothing when the key is not 16, 24 or 32 bytes or the library refuses it.
    static std::optional<AesBlok> kur(std::span<const uint8_t> anahtar);

    AesBlok(AesBlok&&) noexcept;
    AesBlok& operator=(AesBlok&&) noexcept;
    ~AesBlok();

    size_t anahtar_uzunlugu() const;

    // `blok_sayisi` blocks from `girdi` to `cikti` (the two may be the same buffer). False on a
    // library failure.
    bool sifrele(const uint8_t* girdi, uint8_t* cikti, size_t blok_sayisi);
    bool coz(const uint8_t* girdi, uint8_t* cikti, size_t blok_sayisi);

private:
    struct Ic;
    explicit AesBlok(std::unique_ptr<Ic> ic);
    std::unique_ptr<Ic> ic_;
};

using Sha1Ozeti = std::array<uint8_t, 20>;

// SHA-1 of the parts joined in order.
Sha1Ozeti sha1(std::initializer_list<std::span<const uint8_t>> parcalar);

}  // namespace sifreleme
