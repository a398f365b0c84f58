// The data-source screen's requests for the external score feed: start reading a new address, stop,
// switch the feed on or off for the show; and no reader runs while the show takes its match data
// from elsewhere. Main thread, in the request applier; a start failure is kept for the screen.
#pragma once

#include <optional>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/istekler.h"

// A reader of `adres` whose every poll wakes the window, so the status line and the scoreboard
// follow the feed; used by the request and by start-up alike.
Sonuc<dis_veri::DisVeriOkuyucu, std::string> dis_veriyi_baslat(const UygulamaDurumu& d, std::string_view adres);

void dis_veri_istegini_uygula(UygulamaDurumu& d, std::optional<DisVeriIstegi> istek);
