// The frame's match housekeeping, before the interface pass: the match workers' updates reach the
// console, a change of the match-data source empties it, the local match is shown while the data
// are entered by hand (none for a show without a match), an added event leaves its undo slot once
// its five seconds are over, queued edits are carried out, and the server images the match shows
// are downloaded. Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

void mac_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

// How long the closing waits for the match server's outcomes.
inline constexpr std::chrono::seconds MAC_KAPANIS_SINIRI{5};

// The match at closing: an added event still in its undo slot is carried out as if its five
// seconds were over (into the local match, or to the match writer); then the outcomes of the
// writes still on their way are waited for, up to `sinir` in all. Every write that did not succeed
// is logged with its text, and every one whose outcome had not come by then as uncertain: it may
// have been written.
void mac_kapanisi(UygulamaDurumu& d, std::chrono::nanoseconds sinir = MAC_KAPANIS_SINIRI);

}  // namespace kare
