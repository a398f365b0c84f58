// Show-control actions: one piece of on-air content (`EylemIcerigi`) with a direction (`Eylem`), the
// one sameness test the engine, the rule pack and the flow plan share, and the words the show file
// stores them under ("sahne:skor", "altbant:2", "medya:7", ...). Pure; main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace akis {

enum class EylemTuru : uint8_t {
    Sahne = 0,    // full-screen scene of the open match (`sahne_turu`, `taraf`)
    AltBant = 1,  // lower third (`alt_bant_sirasi`)
    Duyuru = 2,   // ticker
    Logo = 3,
    Bekleme = 4,  // holding screen
    Medya = 5,    // media-library item (`medya_id`): an image on air, or a video as program source
    Tekrar = 6,   // instant replay
    Cerceve = 7,  // frame overlay
    Klip = 8,     // save a clip of the last moments
};

// Scene kinds of the match console, in the order of their values.
inline constexpr uint8_t kSahneMaconu = 0, kSahneKadro = 1, kSahneDizilis = 2, kSahneSkor = 3,
                         kSahneIstatistik = 4, kSahnePuan = 5, kSahneGolkral = 6;

// Fields a kind does not use are carried along unread.
struct EylemIcerigi {
    EylemTuru tur = EylemTuru::Sahne;
    uint8_t sahne_turu = 0;
    uint8_t taraf = 0;  // lineup and formation: 0 home, 1 away
    uint32_t medya_id = 0;
    uint64_t alt_bant_sirasi = 0;

    bool operator==(const EylemIcerigi&) const = default;
};

enum class Yon : uint64_t { Ac = 0, Kapat = 1 };

struct Eylem {
    Yon yon = Yon::Ac;
    EylemIcerigi icerik;

    bool operator==(const Eylem&) const = default;
};

// Small makers for the common contents.
EylemIcerigi sahne_icerigi(uint8_t sahne_turu, uint8_t taraf = 0);
EylemIcerigi alt_bant_icerigi(uint64_t sira);
EylemIcerigi medya_icerigi(uint32_t id);
EylemIcerigi duz_icerik(EylemTuru tur);  // kinds without a payload

// Lineup and formation scenes show one side; the other scenes the whole match.
constexpr bool tarafli_sahne_mi(uint8_t sahne_turu) { return sahne_turu == kSahneKadro || sahne_turu == kSahneDizilis; }

// Same kind, and for a scene the same scene kind (plus the side for lineup and formation), for a
// lower third the same index, for a media item the same id.
bool ayni_icerik(const EylemIcerigi& a, const EylemIcerigi& b);

// The show-file word of a content; `eylem_adini_coz` reads it back (nothing for an unknown word, a
// scene kind above 6, or an index that is not an unsigned decimal of its field's width).
std::string eylem_adi(const EylemIcerigi& e);
std::optional<EylemIcerigi> eylem_adini_coz(std::string_view kelime);

}  // namespace akis
