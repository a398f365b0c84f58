// The match wizard's ways in. Main thread, inside the interface pass.
#pragma once

#include <optional>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_istekleri.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace mac {

// The prompt on the live panel of a show without a match: "Maç mı yayınlayacaksın?" and
// "Maçı adım adım kur", which turns the show into a football match, goes to the event page and
// opens the wizard at its first step, scoreboard on, unless a started match or its events would be
// talked over.
void mac_yayini_onerisi_ciz(arayuz::Ui& ui, KonsolIstekleri& istek, const std::optional<MacKonsolu>& konsol,
                            ElleKurulumTaslagi& taslak);

}  // namespace mac
