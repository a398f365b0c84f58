// The frame function: one frame of the main window, run by the event loop for each redraw
// request. It runs the interface pass, keeps the repaint instant the pass asked for, paints the
// main window and, when open, the programme output window, and asks for the next frame at once
// while anything runs or waits for a second press. Main thread only.
#pragma once

struct UygulamaDurumu;

void kare_isle(UygulamaDurumu& d);
