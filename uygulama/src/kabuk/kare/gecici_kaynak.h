// The frame's return from a temporary source (a transition video, a media video played by an
// action, the instant replay): once it cannot go on, the programme goes back to what it replaced.
#pragma once

struct UygulamaDurumu;

namespace kare {

// Ends the temporary source when its entry left the source list, it is no longer open, it is not a
// file player, or its player reached the end. True when it ended.
bool gecici_kaynagi_izle(UygulamaDurumu& d);

}  // namespace kare
