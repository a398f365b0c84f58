// The transition duration the control strip asks for. Main thread, in the request applier.
#pragma once

#include "uygulama/src/durum/uygulama_durumu.h"

// A duration as stored: 0.1 to 3.0 s on the nearest multiple of 0.05; 0.5 when it is not finite.
float gecis_suresini_duzelt(float sn);

void gecis_suresi_istegini_uygula(UygulamaDurumu& d, std::optional<float> istek);
