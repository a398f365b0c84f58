// The action picker the rule form and the flow plan's add-step card share: every content a rule or
// a step can show, as a wrapping row of choosable labels. Main thread, inside the interface pass.
#pragma once

#include <vector>

#include "platform/arayuz.h"
#include "uygulama/src/denetim/akis/eylem.h"
#include "uygulama/src/veri/icerik.h"

namespace akis {

// The candidates in the picker's order: the nine scenes, one per lower third, ticker, logo, holding
// screen, instant replay, save clip, frame overlay, then one per media item.
std::vector<EylemIcerigi> secilebilir_icerikler(const YayinIcerigi& icerik);

// Draws the picker; a click replaces `secili` with that candidate.
void eylem_secici(arayuz::Ui& ui, EylemIcerigi& secili, const YayinIcerigi& icerik);

}  // namespace akis
