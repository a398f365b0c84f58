// The frame function: one frame of the main window, run by the event loop for each redraw request
// and once by the construction for the first frame. In a fixed order it keeps the score match and
// the clocks, fires automation, drains the media line's events, turns keys and MIDI into requests,
// runs the interface pass, hands the requests to the applier, saves the show and the session trace,
// and paints. It never waits on a worker. Main thread only.
#pragma once

struct UygulamaDurumu;

void kare_isle(UygulamaDurumu& d);
