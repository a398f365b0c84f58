// Where the main window opens and how small it may get, so that it and the window manager's frame
// stand inside the usable area of its display (the screen less the desktop's panels): a laptop's
// screen, a high desktop scale or a large interface size make the wanted sizes give way to the
// screen. Pure; the window reads the display and its frame.
#pragma once

namespace pencere {

struct Dikdortgen {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Dikdortgen&) const = default;
};

// The window manager's frame around the window's inner area, in pixels (0 without one).
struct Kenarlar {
    int ust = 0, sol = 0, alt = 0, sag = 0;
};

struct Boyut {
    int w = 0, h = 0;
    bool operator==(const Boyut&) const = default;
};

// The largest inner size a window has on `kullanilabilir` with its frame around it (at least 1×1).
Boyut oda(Dikdortgen kullanilabilir, Kenarlar cerceve);

// `istenen` cut to `oda` on each side.
Boyut en_fazla(Boyut istenen, Boyut oda);

// The main window's opening: 1360 × 860 × `olcek`, no larger than its room, centred on the usable
// area.
Dikdortgen acilis_yeri(Dikdortgen kullanilabilir, Kenarlar cerceve, float olcek);

// The window (its inner area) shrunk and moved only as far as its frame needs to stand inside the
// usable area; a window that stands inside already is given back as it is.
Dikdortgen icine_al(Dikdortgen ic, Dikdortgen kullanilabilir, Kenarlar cerceve);

}  // namespace pencere
