// The displays as the window system has them now, for the output menu and the output window. The
// window library (SDL 2.26) keeps the list it read at its start and changes it only when an output
// is plugged in or out: a display switched off, moved or given another mode stays in its list as
// it was. So the list is read afresh from the X server's RandR monitors, on the window library's
// own connection: at once for an action, and for the menu drawn every frame after the server told
// of a change; without RandR it is the window library's list. Main thread only.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "uygulama/src/pencere/ekrana_sigma.h"

struct _XDisplay;
union SDL_Event;

namespace pencere {

// One display: its rectangle in the desktop, in pixels, and its device name.
struct Ekran {
    Dikdortgen alan;
    std::string ad;
    bool operator==(const Ekran&) const = default;
};

// The displays in the system's order (the primary first). `x`: the window library's connection;
// null reads the window library's list.
std::vector<Ekran> ekranlari_oku(_XDisplay* x);

// The displays for what is drawn every frame (the output menu): the list read last, read again only
// after `ekranlar_degisti`. Before the server was asked to tell of changes (or without RandR) every
// call reads, as nothing would say the list went stale.
const std::vector<Ekran>& bilinen_ekranlar(_XDisplay* x);

// Marks the list `bilinen_ekranlar` keeps as stale: called for every event `ekran_olayi_mi` accepts.
void ekranlar_degisti();

// The display that holds the largest part of `pencere`; when it overlaps none, the one whose
// centre is nearest to the window's. -1 for an empty list.
int pencerenin_ekrani(std::span<const Ekran> ekranlar, Dikdortgen pencere);

// Asks the X server to tell of every change of its displays, and the window library to hand the
// server's events on, so that `ekran_olayi_mi` can see them. Once, with the main window.
void ekran_degisikliklerini_dinle(_XDisplay* x);

// Whether an event tells that the displays changed: a display plugged in or out, or one switched
// off, moved or given another mode.
bool ekran_olayi_mi(const SDL_Event& e);

}  // namespace pencere
