// The content of a full-screen scene (pre-match, lineup, formation, score card, statistics,
// standings, top scorers), derived from the open match every frame: a self-contained record of
// every text, number, list and picture key the scene card painter needs. Plain values; built on
// the main thread, copied to the media line with the graphics state.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace grafik {

// One team block of the pre-match card.
struct SahneTakimi {
    std::string ad;
    std::string kisa_ad;
    std::vector<mac::FormSonucu> form;
    std::optional<std::string> arma;
    std::optional<std::string> teknik_direktor;
    mac::MacRengi renk;
    mac::MacRengi murekkep;
    bool operator==(const SahneTakimi&) const = default;
};

// One player of a lineup.
struct KadroOyuncusu {
    std::string ad;
    std::optional<std::string> foto;
    std::optional<uint32_t> forma_no;
    bool operator==(const KadroOyuncusu&) const = default;
};

// One player of a formation line: the jersey number (or initials) on the badge, "A. Yılmaz" under it.
struct DizilisOyuncusu {
    std::string rozet;
    std::string alt_yazi;
    std::optional<std::string> foto;
    bool operator==(const DizilisOyuncusu&) const = default;
};

struct IstatistikSatiri {
    std::string etiket;
    uint32_t ev = 0;
    uint32_t dep = 0;
    bool operator==(const IstatistikSatiri&) const = default;
};

// One goal line of the score card, in the home (0) or away (1) column.
struct SkorKartiSatiri {
    uint8_t taraf = 0;
    std::string metin;
    bool operator==(const SkorKartiSatiri&) const = default;
};

namespace sahne_turu {
struct MacOnu {
    SahneTakimi ev;
    SahneTakimi deplasman;
    std::optional<std::string> saha;
    bool operator==(const MacOnu&) const = default;
};
struct Kadro {
    std::string takim_adi;
    std::vector<KadroOyuncusu> ilk_on_bir;
    std::vector<KadroOyuncusu> yedekler;
    std::optional<std::string> arma;
    mac::MacRengi renk;
    mac::MacRengi murekkep;
    bool operator==(const Kadro&) const = default;
};
struct Dizilis {
    std::string takim_adi;
    std::string dizilis;  // "4-4-2"; empty without outfield starters
    std::vector<std::vector<DizilisOyuncusu>> hatlar;  // goalkeeper first
    std::optional<std::string> arma;
    std::optional<std::string> teknik_direktor;
    mac::MacRengi renk;
    mac::MacRengi murekkep;
    bool operator==(const Dizilis&) const = default;
};
struct Istatistik {
    std::string ev_adi;
    std::string dep_adi;
    std::array<IstatistikSatiri, 4> satirlar;  // goals, yellow cards, red cards, substitutions
    std::optional<std::string> ev_arma;
    std::optional<std::string> dep_arma;
    std::string baslik;  // the status period's label
    mac::MacRengi ev_renk;
    mac::MacRengi dep_renk;
    bool operator==(const Istatistik&) const = default;
};
struct Tablo {
    mac::TelTablo tablo;
    bool operator==(const Tablo&) const = default;
};
// The match's score card, and the set score card of a score match.
struct SkorKarti {
    std::string baslik;
    std::string ev_adi;
    std::string dep_adi;
    std::vector<SkorKartiSatiri> satirlar;
    std::optional<std::string> ev_arma;
    std::optional<std::string> dep_arma;
    mac::MacRengi ev_renk;
    mac::MacRengi dep_renk;
    uint32_t ev_skor = 0;
    uint32_t dep_skor = 0;
    bool operator==(const SkorKarti&) const = default;
};
}  // namespace sahne_turu

using SahneVerisi = std::variant<sahne_turu::MacOnu, sahne_turu::Kadro, sahne_turu::Dizilis, sahne_turu::Istatistik,
                                 sahne_turu::Tablo, sahne_turu::SkorKarti>;

struct SahneIcerigi {
    std::string ust_satir;                  // "Turnuva" or "Turnuva · Aşama"
    std::optional<std::string> ust_gorsel;  // the heading picture's key
    SahneVerisi veri;
    bool operator==(const SahneIcerigi&) const = default;
};

// The team block of a scene: copies of the team's names, form, crest, coach and colours.
SahneTakimi sahne_takimi_kopyala(const mac::Takim& takim);

// The players of a roster whose squad byte is `yedek` (0 starters, 1 bench), in roster order.
std::vector<KadroOyuncusu> kadrodan_sec(const std::vector<mac::Oyuncu>& kadro, uint8_t yedek);

// The content of scene `tur` (0..6; any other value builds as the standings) for side `taraf`
// (bit 0: 0 home, 1 away). Never refuses: whether a scene may go on air is decided before.
SahneIcerigi sahne_icerigini_kur(uint8_t tur, uint8_t taraf, const mac::MacDurumu& mac);

// The translated title of a scene ("Kadro · GS"); any kind outside 0..6 is titled as the pre-match.
std::string sahne_basligi(uint8_t tur, uint8_t taraf, const mac::MacDurumu& mac);

// Walks the goal lines of an event list: goals and own goals that are not suggestions, in order.
struct GolImleci {
    const std::vector<mac::Olay>* olaylar;
    size_t sira = 0;
};
std::optional<SkorKartiSatiri> gol_satiri_sonraki(GolImleci& imlec);

// Walks the formation lines of one side's starters: goalkeeper, defenders, midfielders (with the
// players without a role), forwards; an empty group gives no line.
struct DizilisImleci {
    const std::vector<mac::Oyuncu>* kadro;
    uint8_t grup = 0;
};
std::optional<std::vector<DizilisOyuncusu>> dizilis_hatti_sonraki(DizilisImleci& imlec);

// "4-3-3": the starters of the defender, midfielder and forward groups, each non-zero count.
std::string dizilis_metni(const std::vector<mac::Oyuncu>& kadro);

}  // namespace grafik
