// The live-view switch group of the request applier: the broadcast panel and its tab, the live
// view's switches, the mixer, the cheat sheet and the operator view, the operations notice, the
// preview choice and the cut, the transition choices, the answer to the unexpected-shutdown
// notice, the shortcuts, the picture in picture, the saved layouts, the picture, replay and screen
// settings, the programme output window and the first-run guide. Main thread, after the pass.
#pragma once

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

// The guide after one command `komut` (0 full view, 1 minimise, 2 next, 3 back, 4 skip); a closed
// guide ignores them all.
RehberDurumu rehber_komutu_uygula(RehberDurumu r, uint8_t komut);

void canli_gorunum_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
