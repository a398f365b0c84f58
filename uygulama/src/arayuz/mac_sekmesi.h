// The "Maç" tab of the live page's right-hand panel: by the show's match-data source, the match
// console with the end-match buttons, the score console of a score sport, or the other-system
// section. It reads the application state and writes the frame's match requests; the state it
// lends is only what the screens keep between frames (typed names, pending confirmations).
// Main thread, inside the interface pass.
#pragma once

#include "platform/arayuz.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

namespace arayuz {

void mac_sekmesi(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler);

// The grey card offering a match, for the "Grafik" tab of a show without one.
void mac_onerisi(Ui& ui, UygulamaDurumu& d, ArayuzIstekleri& istekler);

}  // namespace arayuz
