// From the server's match records (tel.h) to the match model (tipler.h): the console's scene
// becomes a MacDurumu, a listed match a MacListeOgesi, a board the stored TelTablo. Ids that cannot
// go into an address drop what carries them (counted), image addresses that fail the check are
// left out, unknown words take the "other" value. Nothing here fails. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kimlik/gorsel.h"
#include "kimlik/mac/guncelleme.h"
#include "kimlik/mac/tel.h"
#include "kimlik/mac/tipler.h"

namespace mac {

// A successful console read.
struct KonsolOkumasi {
    MacDurumu durum;
    bool elle_isaretler_gecerli = false;  // the cue contract is version 1
    std::optional<int64_t> sunucu_zamani_ms;
};

namespace tipler {

// "SCHEDULED" 0 ... "POSTPONED" 4, anything else Diger; exact words.
CanliDurum canli_durum(std::string_view sozcuk);
// "NOT_STARTED" 0 ... "ENDED" 6, anything else Diger; exact words.
Devre devre(std::string_view sozcuk);

// Unix milliseconds of "YYYY-MM-DDTHH:MM:SSZ" with an optional fraction of 1 to 9 digits before the
// "Z" (the first three count); a day up to 31 rolls into the next month. None for any other text.
std::optional<int64_t> iso_zamani_ms(std::string_view metin);

// "W", "D", "L" in order, other words skipped, the last five kept.
std::vector<FormSonucu> form_sonuclari(std::vector<std::string> sozcukler);

// First and last name, each trimmed, joined by one blank and trimmed again; "—" when empty.
std::string oyuncu_adi(const TelOyuncu& oyuncu);

// Starters then bench, each in reply order; a player whose id fails the check is left out and
// counted in `atlanan`.
std::vector<Oyuncu> kadroyu_donustur(TelKadro kadro, uint64_t& atlanan, gorsel::Adlayan adlayan = gorsel::Adlayan::Uzak);

// "GOAL", "OWN_GOAL", "SUB", or "CARD" with "YELLOW", "RED", "SECOND_YELLOW"; none (kind 7) else.
std::optional<OlayTuru> olay_turu(std::string_view tur, std::optional<std::string_view> kart_turu);

Takim takimi_donustur(TelTakim takim, std::vector<Oyuncu> kadro, std::optional<std::string> teknik_direktor,
                      std::vector<FormSonucu> form, gorsel::Adlayan adlayan = gorsel::Adlayan::Uzak);

// The whole console: the scene as the match model, the cue contract's flag and the server's time.
// Picture addresses are checked as named by `adlayan` (the server the console came from).
KonsolOkumasi konsolu_donustur(TelKonsol konsol, gorsel::Adlayan adlayan = gorsel::Adlayan::Uzak);

// The stored board: subtitle, footnote and row sub-names trimmed (none when blank), row colours packed.
TelTablo tabloyu_duzenle(TelTabloKaydi tablo);

// "dd.mm.yyyy" from the first ten characters "yyyy-mm-dd" of a planned date; none otherwise.
std::optional<std::string> tarih_metni(std::string_view planli_tarih);

// One listed match as the console's list shows it; none when its id fails the check.
std::optional<MacListeOgesi> liste_ogesi(TelKesifMaci mac);

}  // namespace tipler

namespace isci {
// The name when it is there and not blank (untrimmed), else "—".
std::string ad_ya_da_tire(const std::optional<std::string>& ad);
}  // namespace isci

}  // namespace mac
