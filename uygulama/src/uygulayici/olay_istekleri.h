// The second half of the match step: starting, picking, cancelling and taking back an event entry,
// deleting an entered event at a second press, and sending again an add the server refused as a
// duplicate. Main thread.
#pragma once

#include "kimlik/mac/yerel.h"
#include "uygulama/src/mac/konsol_istekleri.h"
#include "uygulama/src/mac/mac_konsolu.h"

struct UygulamaDurumu;

// `depo` only while the match data are entered by hand; `simdi` is the frame's instant.
void olay_isteklerini_uygula(UygulamaDurumu& d, mac::KonsolIstekleri& istek, mac::yerel::YerelMacDeposu* depo,
                             mac::An simdi);
