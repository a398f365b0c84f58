// Stream address rules: checking a typed destination address so that no secret ends up in it,
// normalising it, and masking long secret-looking parts before an address is written or shown.
// Pure text functions over UTF-8, callable from any thread (the main thread uses them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "yayin/adres.h"  // Protokol

// Why a typed address was refused; `veri` is {bulunan} for `TaninmayanProtokol` and {parametre} for
// `SorgudaSir`, empty otherwise.
struct AdresHatasi {
    enum class Tur : uint8_t {
        AdresBos = 0,
        TaninmayanProtokol = 1,
        ProtokolYok = 2,
        SunucuYok = 3,
        SondaAnahtar = 4,
        SorgudaSir = 5,
        BoslukVar = 6,
        KullaniciBilgisi = 7,
    };
    Tur tur;
    std::string veri;

    bool operator==(const AdresHatasi&) const = default;
};

// An accepted address: its protocol and the normalised text that is kept.
struct DogrulanmisAdres {
    Protokol protokol;
    std::string adres;
};

// One query parameter name and whether its piece held an "=".
struct SorguAdi {
    std::string ad;
    bool esittir_var;

    bool operator==(const SorguAdi&) const = default;
};

// The mark that stands for a masked part of an address (U+2026).
inline constexpr std::string_view GIZLI_ISARET = "\u2026";

namespace hedef {

// "rtmp", "rtmps", "srt" exactly; anything else gives none.
std::optional<Protokol> protokol_coz(std::string_view metin);

// The file word of a protocol.
std::string_view protokol_adi(Protokol p);

// Checks a typed address: refuses blanks, spaces, unknown schemes, a missing host, user names, a key
// pasted at the end of the path and secrets in the query. A stream id in the query is kept: some
// SRT servers route by it. Gives the protocol and the normalised address.
Sonuc<DogrulanmisAdres, AdresHatasi> adresi_dogrula(std::string_view metin);

// The operator's text of a refusal, translated.
std::string adres_hatasi_metni(const AdresHatasi& hata);

// Masks every long part that could be a secret with "…": path segments, query values (a stream id
// long enough to carry a token included) and bare pieces of 10 or more characters, long fragments,
// and with `adlar_da` long parameter names too.
std::string adresi_gizle(std::string_view adres, bool adlar_da);

// The part of an address before its query, with path segments of 10 or more characters masked.
std::string yolu_gizle(std::string_view adres);

// The query parameter names of the text after "://".
std::vector<SorguAdi> sorgu_adlari(std::string_view kalan);

// The form of a parameter name that is compared with the secret words: percent-decoded, "-" and "_"
// removed, lower-cased by the Unicode mapping.
std::string parametre_adi_duzle(std::string_view ad);

// True when the text is empty after removing Unicode white space at both ends.
bool bos_mu(std::string_view metin);

// Percent escapes decoded, each one into the single character U+0000..U+00FF of its code.
std::string yuzde_coz(std::string_view metin);

}  // namespace hedef
