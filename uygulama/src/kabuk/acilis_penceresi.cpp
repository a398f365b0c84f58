#include "uygulama/src/kabuk/acilis_penceresi.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstring>

#include "platform/arayuz.h"
#include "uygulama/src/pencere/acilis_ekrani.h"
#include "uygulama/src/pencere/ekran_kaybi.h"

namespace acilis {

namespace {

struct Dikdortgen {
    int x = 0, y = 0, w = 0, h = 0;
};

// The RandR primary output's area, else the whole screen.
Dikdortgen birincil_alan(Display* d) {
    const int ekran_no = DefaultScreen(d);
    Dikdortgen a{0, 0, DisplayWidth(d, ekran_no), DisplayHeight(d, ekran_no)};
    int olay = 0, hata = 0;
    if (!XRRQueryExtension(d, &olay, &hata)) return a;
    const Window kok = RootWindow(d, ekran_no);
    XRRScreenResources* k = XRRGetScreenResourcesCurrent(d, kok);
    if (!k) return a;
    if (RROutput cikis = XRRGetOutputPrimary(d, kok)) {
        if (XRROutputInfo* bilgi = XRRGetOutputInfo(d, k, cikis)) {
            if (bilgi->crtc) {
                if (XRRCrtcInfo* c = XRRGetCrtcInfo(d, k, bilgi->crtc)) {
                    if (c->width > 0 && c->height > 0) a = {c->x, c->y, int(c->width), int(c->height)};
                    XRRFreeCrtcInfo(c);
                }
            }
            XRRFreeOutputInfo(bilgi);
        }
    }
    XRRFreeScreenResources(k);
    return a;
}

void opaklik_koy(Display* d, Window w, Atom opaklik_atomu, uint8_t o) {
    const unsigned long deger = (0xFFFFFFFFul / 255ul) * o;
    XChangeProperty(d, w, opaklik_atomu, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&deger), 1);
}

}  // namespace

void acilis_govdesi(std::shared_ptr<std::atomic<bool>> kapat) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;
    // When the server goes, the failed call comes back here and the loop below stops; the main
    // thread meets the loss on its own connection and ends the program.
    pencere::ekran_kaybi::donebilir_kaydet(d);
    const float s = std::clamp(arayuz::ekran_olcegi_oku(), 1.0f, 4.0f);
    const Olculer o = olculer(s);
    Tuval tuval = tuvali_ciz(o, logo_isareti(), yazi_logosu());

    const int ekran_no = DefaultScreen(d);
    XVisualInfo gorsel{};
    if (!XMatchVisualInfo(d, ekran_no, 24, TrueColor, &gorsel)) {
        if (pencere::ekran_kaybi::kayboldu()) return;
        XCloseDisplay(d);
        pencere::ekran_kaybi::birak(d);
        return;
    }
    const Dikdortgen alan = birincil_alan(d);
    XSetWindowAttributes nit{};
    nit.colormap = XCreateColormap(d, RootWindow(d, ekran_no), gorsel.visual, AllocNone);
    nit.background_pixel = 0;
    nit.border_pixel = 0;
    nit.event_mask = ExposureMask;
    const int x = alan.x + (alan.w - o.W) / 2, y = alan.y + (alan.h - o.H) / 2;
    const Window w = XCreateWindow(d, RootWindow(d, ekran_no), x, y, unsigned(o.W), unsigned(o.H), 0, 24,
                                   InputOutput, gorsel.visual, CWColormap | CWBackPixel | CWBorderPixel | CWEventMask,
                                   &nit);
    const auto baslangic = std::chrono::steady_clock::now();

    XStoreName(d, w, "Vavudevi");
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const char ad[] = "Vavudevi";
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ad), int(sizeof ad - 1));
    const Atom tur = XInternAtom(d, "_NET_WM_WINDOW_TYPE_SPLASH", False);
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_WINDOW_TYPE", False), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&tur), 1);
    XSizeHints* ipucu = XAllocSizeHints();
    ipucu->flags = PPosition | USPosition | PMinSize | PMaxSize;
    ipucu->x = x, ipucu->y = y;
    ipucu->min_width = ipucu->max_width = o.W;
    ipucu->min_height = ipucu->max_height = o.H;
    XSetWMNormalHints(d, w, ipucu);
    XFree(ipucu);
    const Atom opaklik_atomu = XInternAtom(d, "_NET_WM_WINDOW_OPACITY", False);
    opaklik_koy(d, w, opaklik_atomu, 0);

    GC gc = XCreateGC(d, w, 0, nullptr);
    // A 24-bit ZPixmap on a little-endian server is the canvas's own blue, green, red, pad order.
    XImage* resim = XCreateImage(d, gorsel.visual, 24, ZPixmap, 0, reinterpret_cast<char*>(tuval.bgra.data()),
                                 unsigned(o.W), unsigned(o.H), 32, o.W * 4);
    XMapWindow(d, w);
    XFlush(d);

    for (;;) {
        const int64_t ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - baslangic).count();
        if (kapat->load() || ms >= 30000 || pencere::ekran_kaybi::kayboldu()) break;
        opaklik_koy(d, w, opaklik_atomu, opaklik(ms));
        ilerlemeyi_ciz(tuval, o, ms);
        bool hepsi = false;
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == Expose) hepsi = true;
        }
        if (resim) {
            if (hepsi) XPutImage(d, w, gc, resim, 0, 0, 0, 0, unsigned(o.W), unsigned(o.H));
            else XPutImage(d, w, gc, resim, o.x0, o.y0, o.x0, o.y0, unsigned(o.L), unsigned(o.T));
        }
        XFlush(d);
        pollfd p{ConnectionNumber(d), POLLIN, 0};
        ::poll(&p, 1, 16);
    }
    if (resim) resim->data = nullptr;  // the canvas owns the pixels
    // A lost connection is left as it is: what it held went with the server.
    if (pencere::ekran_kaybi::kayboldu()) return;
    if (resim) XDestroyImage(resim);
    XFreeGC(d, gc);
    XDestroyWindow(d, w);
    XFreeColormap(d, nit.colormap);
    // Still registered while it closes: the server may go during the close's round trip.
    XCloseDisplay(d);
    pencere::ekran_kaybi::birak(d);
}

}  // namespace acilis
