// The hand-entered football match's set-up: one side's team editor (name, crest, short name and
// jersey colour), its roster editor and the team card holding either or both. Each change becomes a local set-up command appended to the frame's requests, in
// the order written, so a name and a colour changed in one frame both arrive. Texts typed live in
// the page's `ElleKurulumTaslagi`. Main thread, inside the interface pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_istekleri.h"

namespace mac {

void takim_duzenleyici(arayuz::Ui& ui, uint8_t taraf, const Takim& takim, ElleKurulumTaslagi& taslak,
                       KonsolIstekleri& istek);

// The longest paste text taken, in bytes; a longer paste leaves the text as it was.
inline constexpr size_t KADRO_METNI_SINIRI = 64 * 1024;

// One side's players with their role and "Sil" buttons (one press removes the player), the paste
// area with its preview and the single add. At 30 players only the rows and the limit note.
void kadro_duzenleyici(arayuz::Ui& ui, uint8_t taraf, const std::vector<Oyuncu>& kadro, ElleKurulumTaslagi& taslak,
                       KonsolIstekleri& istek);

// The paste text of a side recognised for `kalan_yer` free places; recognised again only when the
// text or the places changed.
const kadro_metni::Cozum& yapistirma_onizlemesi(ElleKurulumTaslagi& taslak, uint8_t taraf, size_t kalan_yer);

// A grey card `genislik` wide: heading and team editor, then the roster (Tam); the team editor only
// (Takim); or the team's name as heading over the roster (Kadro).
enum class TakimKartiTuru : uint8_t { Tam, Takim, Kadro };
void takim_karti(arayuz::Ui& ui, float genislik, TakimKartiTuru tur, std::string_view baslik, uint8_t taraf,
                 const Takim& takim, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek);

}  // namespace mac
