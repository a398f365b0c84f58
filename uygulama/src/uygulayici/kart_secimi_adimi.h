// The graphics-card choice of the settings page: stored in the data folder for the next start
// (nothing is switched in this run), or removed for the automatic choice. Main thread.
#pragma once

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

void kart_secimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
