// The construction of the application on the first resume of the event loop: the hidden main
// window, the GUI context with the program's style and the font check, the graphics-card decision,
// the GPU surface on the chosen card, the memory watchdog, the media line on its own context with
// the texture mirror, the camera list; then the first frame, the window shown and the splash told
// to close. Failures of the window, the fonts or the surface stop the program (exit code 101).
// Main thread only.
#pragma once

struct UygulamaDurumu;

// Builds `d` once; later calls return at once.
void uygulamayi_kur(UygulamaDurumu& d);
