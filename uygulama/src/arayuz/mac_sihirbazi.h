// The Etkinlik page of a hand-entered show of the football or no-match kind: the kind chooser, the
// match wizard (five steps: event, teams, line-ups, look, summary) or, once it is closed, the one
// set-up form with the same editors, and below them the match console on a narrow window or the
// card pointing to the live page. The page keeps its typing and the wizard's state in
// `ElleKurulumTaslagi` and writes the operator's requests into the frame's `KonsolIstekleri`.
// Main thread, inside the interface pass.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_ekrani.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/mac_konsolu.h"
#include "uygulama/src/veri/icerik.h"
#include "uygulama/src/veri/turler.h"

namespace mac {

inline constexpr uint8_t SIHIRBAZ_ADIM_SAYISI = 5;

struct SihirbazGirdisi {
    const MacKonsolAlani& alan;
    EtkinlikTuru tur;
    const MarkaAyarlari& marka;
    float pencere_genisligi;  // the window's content width: below 1180 the console is drawn here
    An simdi;
    NotYordami not_;
};

void mac_sihirbazi_ciz(arayuz::Ui& ui, const SihirbazGirdisi& g, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek);

// Fills the typed texts from the match once per run: the tournament, the team names and each short
// name that differs from the one derived from its team's name.
void sihirbaz_metinlerini_yukle(const MacDurumu& mac, ElleKurulumTaslagi& taslak);

// The message that blocks step 1 (empty names, or names equal after trimming and lower-casing);
// none on any other step.
std::optional<std::string> takim_adlari_denetimi(uint8_t adim, std::string_view ev, std::string_view deplasman);

// The wizard's pieces, also used by the set-up form. The event card: the optional event name and
// the half length (1-90 minutes), each change a set-up command.
void etkinlik_karti(arayuz::Ui& ui, const MacDurumu& mac, ElleKurulumTaslagi& taslak, KonsolIstekleri& istek);
// The summary of step 5: teams, tournament, half length, rosters, look, whether the scoreboard starts.
void ozet_karti(arayuz::Ui& ui, const MacDurumu& mac, const MarkaAyarlari& marka, bool skorbord_acik);
// What the operator should know before going on air (default names, empty rosters, colours), in
// order, translated; none of them blocks.
std::vector<std::string> hazirlik_notlari(const MacDurumu& mac, const ElleKurulumTaslagi& taslak);

// The prompt on the live panel of a show without a match: "Maç mı yayınlayacaksın?" and
// "Maçı adım adım kur", which turns the show into a football match, goes to the event page and
// opens the wizard at its first step, scoreboard on, unless a started match or its events would be
// talked over.
void mac_yayini_onerisi_ciz(arayuz::Ui& ui, KonsolIstekleri& istek, const std::optional<MacKonsolu>& konsol,
                            ElleKurulumTaslagi& taslak);

}  // namespace mac
