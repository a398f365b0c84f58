// GEÇ: the source on preview replaces the one on program, by the show's transition video when one
// is chosen and in the source list, else by a timed blend, or at once for a duration of 0. Main
// thread, in the request applier; a refusal goes to the operations notice.
#pragma once

#include "uygulama/src/durum/uygulama_durumu.h"

void gecis_baslatmayi_uygula(UygulamaDurumu& d, bool gecis_baslat);
