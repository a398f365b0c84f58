// The frame's match housekeeping, before the interface pass: the match workers' updates reach the
// console, the local match is shown while the data are entered by hand, an added event leaves its
// undo slot once its five seconds are over, queued edits are carried out, and the open server
// match's pictures are asked of the image downloaders and registered as they come. Main thread.
#pragma once

#include <chrono>

struct UygulamaDurumu;

namespace kare {

void mac_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
