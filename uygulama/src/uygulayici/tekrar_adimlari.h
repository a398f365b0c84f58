// The request applier's replay steps: the replay settings of the live-view group (8), the instant
// replay (11), the clip request and the clips' results (14), the summary's command and result (15),
// the clip card and the media line's replay switch (16). Main thread; none of them waits for the
// "klip" or "ozet" threads, whose answers are tried once a frame.
#pragma once

#include <cstdint>
#include <optional>

#include "uygulama/src/canli/tekrar.h"

struct UygulamaDurumu;

// Brings the replay operations' view of the state up to date: the show's replay settings, whether a
// recording or a stream runs, and the media line, source list and clock they reach.
void tekrar_durumunu_guncelle(UygulamaDurumu& d);

// The ANLIK TEKRAR card's settings; switching the replay on or off rebuilds the source list (and
// switching it off ends a replay on program).
void tekrar_ayarini_uygula(UygulamaDurumu& d, const std::optional<tekrar::TekrarAyarlari>& istek);

// TEKRAR: the last seconds on program, or "❌ TEKRAR olmadı — {e}" in the operations notice.
void tekrar_istegini_uygula(UygulamaDurumu& d, bool tekrar_iste);

// "Klibi kaydet" (a refusal is the clip card's status), then the clips that have been written.
void klip_istegini_uygula(UygulamaDurumu& d, bool klip_kaydet);

// MAÇ ÖZETİ's actions (`tekrar::kOzet…`, above 3 none), then the summary's answer.
void ozet_komutunu_uygula(UygulamaDurumu& d, uint8_t ozet_komutu);

// The clip card (0 dismiss, 2 none, others show the clip in its folder), then the replay switch
// sent to the media line whenever it differs from the last one sent.
void klip_komutunu_uygula(UygulamaDurumu& d, uint8_t klip_komutu);
void tekrar_hattini_bildir(UygulamaDurumu& d);
