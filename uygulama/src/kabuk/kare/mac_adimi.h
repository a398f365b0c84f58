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

}  // namespace kare
