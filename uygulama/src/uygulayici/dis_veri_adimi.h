// The data-source screen's requests for the external score feed: start reading a new address, stop,
// switch the feed on or off for the show; and no reader runs while the show takes its match data
// from elsewhere. Main thread, in the request applier; a start failure is kept for the screen.
#pragma once

#include <optional>

#include "uygulama/src/kabuk/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

void dis_veri_istegini_uygula(UygulamaDurumu& d, std::optional<DisVeriIstegi> istek);
