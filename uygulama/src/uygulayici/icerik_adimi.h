// The show-content step of the request applier: one graphics request (lower thirds, ticker,
// holding screen, media library) carried out on the show content, with the clean-up a removal needs
// so that no rule, pending action or flow step is left pointing at a removed or shifted entry.
#pragma once

#include "uygulama/src/grafik/grafik_istegi.h"

struct UygulamaDurumu;

void icerik_istegini_uygula(UygulamaDurumu& d, const grafik::GrafikIstegi& istek);
