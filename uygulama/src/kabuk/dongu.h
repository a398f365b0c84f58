// The window event loop on the main thread, over SDL: it builds the application on its first pass
// (the resume), then each pass drains every event through the window event handler, runs the frame
// function once when a redraw was asked for or an open source delivered a new picture, no sooner
// than one refresh of the display after the last frame began, and otherwise waits until the
// wake-up instant (with a source open, a refresh at a time, looking at its pictures in between),
// for the window's X connection or for a wake-up: nothing new keeps the paint. It ends on a close
// that the close-twice rule allows, on a signal, on the window system's quit or when the display
// goes away; the program's orderly end then runs the exit sequence: the media line finishes and
// quits, the session file goes, "düzgün kapandı" is logged.
//
// Wake-ups from other threads go through an eventfd, never through the window library: SDL would
// send them over an X connection of its own from the calling thread, so a worker (the media line
// finishing a recording) would be the one to meet a lost display inside Xlib.
#pragma once

#include <cstdint>
#include <string>

#include "ortak/sonuc.h"
#include "uygulama/src/pencere/olay_kurallari.h"

struct UygulamaDurumu;
union SDL_Event;

namespace pencere {

// The user event's codes.
enum class KullaniciOlayi : int32_t { Uyan = 0, Cik = 1 };

struct OlayDongusu {
    uint32_t olay_turu = 0;  // our one registered SDL event type
    int uyandirma = -1;      // the eventfd other threads wake the loop through; open for the process
};

// The SDL video and event subsystems on X11 (never the offscreen driver). Fails with SDL's error.
Sonuc<OlayDongusu, std::string> olay_dongusunu_kur();

// Wakes the loop with `kod` (any thread, also a signal watcher): never touches the window library.
void kullanici_olayi_gonder(const OlayDongusu& dongu, KullaniciOlayi kod);

// What the wake-up rule reads of the state: page, broadcast panel, match and list, data source,
// the main window's width in points, the interface's own repaint instant and when the last frame
// began.
UyanmaDurumu uyanma_durumu(const UygulamaDurumu& d);

// The handler for one event; returns true when the loop must end.
bool uygulama_olayi_isle(const OlayDongusu& dongu, UygulamaDurumu& d, const SDL_Event& e);

// Runs the loop until it ends; the exit sequence is the caller's (the program's orderly end).
void olay_dongusunu_calistir(const OlayDongusu& dongu, UygulamaDurumu& d);

// The exit sequence (also when the application was never built).
void cikis_sirasi(UygulamaDurumu& d);

}  // namespace pencere
