// The window event loop on the main thread, over SDL: it builds the application on its first pass
// (the resume), then each pass waits until the wake-up instant, drains every event through the
// window event handler and runs the frame function once when a redraw was asked for. It ends on a
// close that the close-twice rule allows or on a signal, and then runs the exit sequence: the
// media line finishes and quits, the session file goes, "düzgün kapandı" is logged.
#pragma once

#include <cstdint>
#include <string>

#include "ortak/sonuc.h"
#include "uygulama/src/kabuk/pencere/olay_kurallari.h"

struct UygulamaDurumu;
union SDL_Event;

namespace pencere {

// The user event's codes.
enum class KullaniciOlayi : int32_t { Uyan = 0, Cik = 1 };

struct OlayDongusu {
    uint32_t olay_turu = 0;  // our one registered SDL event type
};

// The SDL video and event subsystems on X11 (never the offscreen driver). Fails with SDL's error.
Sonuc<OlayDongusu, std::string> olay_dongusunu_kur();

// Pushes our user event with `kod` (any thread).
void kullanici_olayi_gonder(const OlayDongusu& dongu, KullaniciOlayi kod);

// What the wake-up rule reads of the state: page, broadcast panel, match and list, data source,
// the main window's width in points and the interface's own repaint instant.
UyanmaDurumu uyanma_durumu(const UygulamaDurumu& d);

// The handler for one event; returns true when the loop must end.
bool uygulama_olayi_isle(const OlayDongusu& dongu, UygulamaDurumu& d, const SDL_Event& e);

// Runs the loop until it ends, exit sequence included.
void olay_dongusunu_calistir(const OlayDongusu& dongu, UygulamaDurumu& d);

// The exit sequence (also when the application was never built).
void cikis_sirasi(UygulamaDurumu& d);

}  // namespace pencere
