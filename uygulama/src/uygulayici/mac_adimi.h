// The request applier's match steps. Step 3 carries out the match screens' requests: page jumps,
// the event kind, the local set-up commands, scenes and their preparation slot, the scoreboard
// switch, requests to the match reader, clock operations, then the event entry, deletes and the
// forced re-send of a duplicate. Step 5 keeps the score match in line with the event kind and
// applies the score console's presses. Neither writes a notice: what cannot be done is dropped,
// and the screens show their reasons before the operator presses. Main thread.
#pragma once

#include <optional>

#include "uygulama/src/mac/konsol_istekleri.h"
#include "uygulama/src/mac/skor_konsolu_istegi.h"

struct UygulamaDurumu;

// The match data source in effect for the show, from the operator's choice and the account's
// linked partner identities.
VeriKaynagi mac_veri_kaynagi(const UygulamaDurumu& d);

// Asks the match reader for a board a scene put on air needs (the console's scene buttons and the
// show-control actions alike); nothing with the manual source.
void tabloyu_iste(UygulamaDurumu& d, mac::TabloTuru tur);

void mac_isteklerini_uygula(UygulamaDurumu& d, mac::KonsolIstekleri istek);

void skor_istegini_uygula(UygulamaDurumu& d, std::optional<mac::SkorKonsoluIstegi> istek);
