// The match screens: the match console ("MAÇ KONSOLU": header, scoreboard row, score and clock
// card, write outcomes, scenes, the delayed event, event entry and the event list) and the partner
// match list page. They read the console area and write what the operator asked for into the
// frame's `KonsolIstekleri`; they change nothing else. Every text is translated here. Main thread,
// inside the interface pass; `simdi` is the frame's instant.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {

// The host's note routine: draws a finished, translated text in the host's style.
using NotYordami = std::function<void(arayuz::Ui&, std::string_view)>;

// The badge naming the match-data source: "Korvatek", "Elle maç" or "Başka sistem" (translated).
std::string kaynak_rozeti(uint8_t kaynak);

// The console section; with no console open only the heading and the "Maç seçilmedi" card.
void mac_konsolu_ciz(arayuz::Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, An simdi, const NotYordami& not_,
                     KonsolIstekleri& istek);
// The section body of the open console of `alan` (nothing when none is open).
void mac_konsolu_govdesi(arayuz::Ui& ui, const MacKonsolAlani& alan, uint8_t kaynak, An simdi,
                         const NotYordami& not_, KonsolIstekleri& istek);

// The blue score and clock card of a console with a snapshot.
void skor_ve_saat_karti(arayuz::Ui& ui, const MacKonsolu& konsol, uint8_t kaynak, An simdi, KonsolIstekleri& istek);

// The card of an added event waiting out its undo window (seconds left, a started one counted).
void geciken_olay_karti(arayuz::Ui& ui, const GeriAlinabilirDuzenleme& bekleyen, An simdi, KonsolIstekleri& istek);
uint32_t kalan_saniye(const GeriAlinabilirDuzenleme& bekleyen, An simdi);
// The card of the current entry step, or each side's six event buttons.
void olay_girisi_ciz(arayuz::Ui& ui, const MacKonsolu& konsol, KonsolIstekleri& istek);
// "OLAYLAR": the events newest first, each with its delete button (two presses).
void olay_listesi_ciz(arayuz::Ui& ui, const MacKonsolu& konsol, KonsolIstekleri& istek);
// One event's text: minute, kind word, the side's short name ("—" with no side), players.
std::string olay_satiri_metni(const Olay& olay, const MacDurumu& mac);

// The console's scoreboard row: the switch, "Görünüm" and the writer's backlog badge.
void skorbord_satiri(arayuz::Ui& ui, const MacKonsolAlani& alan, KonsolIstekleri& istek);
// The switch for screens other than the console: pressed, it writes the opposite of `gorunur`.
void skorbord_anahtari(arayuz::Ui& ui, bool gorunur, std::optional<bool>& yuva);
// "SAHNELER": the scene grid on program and preview, the blocked scenes' notes, "YAYINA AL".
void sahneler_blogu(arayuz::Ui& ui, const MacKonsolAlani& alan, const MacKonsolu& konsol, KonsolIstekleri& istek);
// The grid's column count for a free width `A`, item spacing `s` and widest button `w`.
uint32_t sahne_sutunlari(float A, float s, float w);

// The Etkinlik page body for the partner service: "MAÇLAR" with its filter and cards, or the open
// match (the "AÇIK MAÇ" card on a wide window, the whole console inline below 1180 points).
void maclar_sayfasi_ciz(arayuz::Ui& ui, float sayfa_genisligi, const MacKonsolAlani& alan, uint8_t kaynak,
                        An simdi, const NotYordami& not_, KonsolIstekleri& istek);
// The window's width in points with both edges rounded to 1/32 point.
float pencere_genisligi(float sol, float sag);

}  // namespace mac
