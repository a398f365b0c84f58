// Input codes: the 10-letter code a phone (RTMP stream key) or an SRT sender (stream id) must
// present, and the SRT input's 20-letter passphrase, all from one 31-letter alphabet without
// look-alike characters. Pure functions over the record; randomness comes from the caller's source
// (the program passes `rasgele::doldur`), never from the clock. Any thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Lower-case a-z without i, l and o, then the digits 2-9. Index 0 is 'a', 30 is '9'.
inline constexpr std::string_view GIRIS_KODU_ALFABESI = "abcdefghjkmnpqrstuvwxyz23456789";

struct GirisKodu {
    bool acik = false;
    std::array<char, 10> kod{};  // ten zero bytes until a code is drawn: not valid

    // Each of the 10 bytes is one of the alphabet's letters (exact bytes); `acik` plays no part.
    static bool gecerli_mi(const GirisKodu& g);

    // Writes 10 letters drawn from `tohum` (SplitMix64 finaliser, then xorshift64); the same seed
    // always gives the same letters.
    static void uret(std::array<char, 10>& harfler, uint64_t tohum);

    // A show-file line's two value fields: exactly "0" or "1", then exactly 10 alphabet letters
    // (byte for byte: no trimming, no case folding). None otherwise; the show file relies on it.
    static std::optional<GirisKodu> ayristir(std::string_view acik_alani, std::string_view kod_alani);

    // The value part of the line: "0" or "1", a tab, the 10 letters. Written only for a valid code.
    std::string satir_degeri() const;

    std::string_view metin() const { return {kod.data(), kod.size()}; }

    bool operator==(const GirisKodu&) const = default;
};

namespace giris_kodu {

// Fills `n` bytes from the system's random source; false when it has none.
using RasgeleKaynak = bool (*)(void* hedef, size_t n);

// A fresh seed: 64 bits from the random source, none when the source fails (then no code is made).
std::optional<uint64_t> kod_tohumu(RasgeleKaynak kaynak);

// Replaces an invalid code with a fresh one (`acik` kept); false when no seed could be drawn.
bool gecersizse_yenile(GirisKodu& g, RasgeleKaynak kaynak);

// The SRT input passphrase: `uzunluk` alphabet letters, each from one random byte; bytes of 248 and
// above are drawn again so that every letter is equally likely (248 = 8 × 31). None when the
// source fails.
inline constexpr size_t PAROLA_UZUNLUGU = 20;
std::optional<std::string> parola_uret(RasgeleKaynak kaynak, size_t uzunluk = PAROLA_UZUNLUGU);

// A stored passphrase is kept only in this form: exactly 20 alphabet letters.
bool parola_gecerli_mi(std::string_view parola);

}  // namespace giris_kodu
