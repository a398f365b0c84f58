// The answer to the unexpected-shutdown notice: "Kaynakları geri aç" opens the last run's sources
// again in their former order and puts program and preview back; "Yok say" only drops the trace.
// Main thread; opening may wait for each source's capture to start.
#pragma once

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

void kapanis_secimini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
