// The saved session: the refresh token and who is signed in, kept as one compact JSON object in
// the credential store's entry "oturum" (never in a file), so that a restart stays signed in. Only
// the account worker "kimlik" reads and writes it; the access token is never stored.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"
#include "platform/guvenli_depo.h"

inline constexpr uint32_t OTURUM_SURUMU = 1;
// The account-system generation a usable session carries.
inline constexpr std::string_view HESAP_SISTEMI = "vavudevi";

// Written in this order: "surum", "yenileme_belirteci", "kullanici_kimligi", "gorunen_ad",
// "hesap_sistemi", "bildirilen_ad"; absent optional values as null.
struct Oturum {
    uint32_t surum = OTURUM_SURUMU;
    std::string yenileme_belirteci;
    std::string kullanici_kimligi;
    std::string gorunen_ad;
    std::optional<std::string> hesap_sistemi;
    std::optional<std::string> bildirilen_ad;
    bool operator==(const Oturum&) const = default;
};

namespace isci {

// The stored text: no white space, keys in the record's order.
std::string oturum_metni(const Oturum& o);

// Reads a stored text strictly: one object, white space around it only, unknown keys skipped, a
// key given twice, a wrong type or a missing required key refused with the reader's message and
// " at line {} column {}"; a version other than 1 gives "kayıt sürümü {} (beklenen {})".
Sonuc<Oturum, std::string> oturum_metnini_coz(std::string_view metin);

// Writes the session through the store; the store's own error on failure.
Sonuc<void, DepoHatasi> oturumu_yaz(const GuvenliDepo& depo, const Oturum& o);

// The saved session, none when there is no entry, or the store's error (BozukKayit for a record
// that cannot be used; the entry is left as it is).
Sonuc<std::optional<Oturum>, DepoHatasi> oturumu_oku(const GuvenliDepo& depo);

}  // namespace isci
