// SRT encryption: the key-material message of the handshake, the passphrase-derived key
// (PBKDF2-HMAC-SHA1), the AES key wrap (RFC 3394) and the AES counter-mode payload cipher.
// Pure functions over bytes; the caller and the listener use them on their own threads.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/sifreleme.h"

namespace srt_sifre {

using Bayt = std::vector<uint8_t>;
using Tuz = std::array<uint8_t, 16>;

// The caller's passphrase rule: 10 to 80 bytes of UTF-8.
constexpr size_t kEnKisaParola = 10;
constexpr size_t kEnUzunParola = 80;
// PBKDF2 rounds for the key-encrypting key.
constexpr unsigned kTurSayisi = 2048;

// What the caller makes for one connection: the 56-byte KM message, its even key and the salt.
struct UretilenMalzeme {
    Bayt km_mesaji;
    std::array<uint8_t, 16> anahtar{};
    Tuz tuz{};
};

enum class MalzemeHatasi {
    Rasgele,         // the system random source gave nothing: "rasgele anahtar üretilemedi"
    ParolaGecersiz,  // passphrase not 10 to 80 bytes: "SRT.Parola.Gecersiz"
};

// Random salt and key, wrapped under the passphrase. The random bytes are drawn before the length
// check, as the connection order requires.
Sonuc<UretilenMalzeme, MalzemeHatasi> malzeme_uret(std::string_view parola);

// HMAC-SHA1 (RFC 2104); keys longer than 64 bytes are first reduced by SHA-1.
sifreleme::Sha1Ozeti hmac_sha1(std::span<const uint8_t> anahtar, std::span<const uint8_t> mesaj);

// PBKDF2-HMAC-SHA1 (RFC 8018) of any round count and output length.
Bayt pbkdf2_hmac_sha1(std::span<const uint8_t> parola, std::span<const uint8_t> tuz, unsigned tur,
                      size_t uzunluk);

// The key-encrypting key: PBKDF2 with 2048 rounds over the 8 salt bytes given (bytes 8-15 of the
// KM salt).
Bayt kek_turet(std::string_view parola, std::span<const uint8_t> tuz8, size_t uzunluk);

// AES for a 16-, 24- or 32-byte key; nothing for any other length.
std::optional<sifreleme::AesBlok> aes_kur(std::span<const uint8_t> anahtar);

// RFC 3394 wrap with the default initial value; nothing when the KEK length is unusable or the key
// is not a multiple of 8 bytes of at least 16.
std::optional<Bayt> anahtari_sar(std::span<const uint8_t> kek, std::span<const uint8_t> anahtar);

// RFC 3394 unwrap; nothing for input shorter than 24 bytes or not a multiple of 8, an unusable KEK,
// or an integrity value other than A6 x 8 (the usual sign of a wrong passphrase).
std::optional<Bayt> anahtari_coz(std::span<const uint8_t> kek, std::span<const uint8_t> sarili);

// The keys learned from a received KM message.
struct AnahtarMalzemesi {
    std::optional<Bayt> cift;  // even key (KK = 1)
    std::optional<Bayt> tek;   // odd key (KK = 2)
    Tuz tuz{};
};

struct MalzemeOkumasi {
    std::optional<AnahtarMalzemesi> malzeme;
    // Set when the message was well formed but the passphrase did not open it.
    bool parola_yanlis = false;
};

// What chooses a KM message's key-encrypting key: the 8 salt bytes it is derived over and its
// length (the key length). None when the message is not a well-formed KM message.
struct KekIstegi {
    std::array<uint8_t, 8> tuz8{};
    size_t uzunluk = 0;
    bool operator==(const KekIstegi&) const = default;
};
std::optional<KekIstegi> kek_istegi(std::span<const uint8_t> mesaj);

// The listener's reader of a KM message.
MalzemeOkumasi malzemeyi_oku(std::string_view parola, std::span<const uint8_t> mesaj);
// The same with the key-encrypting key already derived (`kek_turet` over the message's
// `kek_istegi`): the derivation is the costly part, and a listener keeps its result.
MalzemeOkumasi malzemeyi_kekle_oku(std::span<const uint8_t> kek, std::span<const uint8_t> mesaj);

// The counter-mode payload cipher with its AES key schedule made once per connection. The same
// call encrypts and decrypts.
class YukSifresi {
public:
    // Nothing when the key is not 16, 24 or 32 bytes.
    static std::optional<YukSifresi> kur(std::span<const uint8_t> anahtar, const Tuz& tuz);

    // Transforms `yuk` in place for the data packet with sequence number `sira`.
    bool uygula(uint32_t sira, std::span<uint8_t> yuk);

private:
    YukSifresi(sifreleme::AesBlok aes, const Tuz& tuz) : aes_(std::move(aes)), tuz_(tuz) {}
    sifreleme::AesBlok aes_;
    Tuz tuz_;
    std::vector<uint8_t> akis_;  // counter blocks, then their keystream; kept to avoid reallocating
};

// One-shot form of the payload cipher; false when the key length is not one of the three.
bool yuku_sifrele(std::span<const uint8_t> anahtar, const Tuz& tuz, uint32_t sira, std::span<uint8_t> yuk);

// The listener's decryption with the key that the data packet's KK bits name (1 even, 2 odd);
// false when that key is absent or KK is anything else.
bool yuku_coz(const AnahtarMalzemesi& malzeme, uint8_t kk, uint32_t sira, std::span<uint8_t> yuk);

// Overwrites secret bytes so they do not linger in freed memory.
void sil(std::span<uint8_t> sir);

}  // namespace srt_sifre
