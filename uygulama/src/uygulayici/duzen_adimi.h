// The saved layouts of the live view: the programme picture kept under a name (six at most), a
// layout deleted, and a layout called back onto preview, where it waits for the next cut or
// transition. Main thread, inside the live-view switch group.
#pragma once

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

void duzen_istegini_uygula(UygulamaDurumu& d, const DuzenIstegi& istek);
