#include "uygulama/src/pencere/ekranlar.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <cstdint>
#include <limits>
#include <map>

namespace pencere {

namespace {

// The RandR event base of the connection that was asked to tell of changes; -1 before that.
int g_randr_olay_tabani = -1;

// What `bilinen_ekranlar` read last, on which connection, and whether a change was told since.
std::vector<Ekran> g_bilinen;
Display* g_bilinen_baglanti = nullptr;
bool g_bayat = true;

std::vector<Ekran> kitaplik_listesi() {
    std::vector<Ekran> v;
    const int n = SDL_GetNumVideoDisplays();
    for (int i = 0; i < n; ++i) {
        SDL_Rect r{};
        if (SDL_GetDisplayBounds(i, &r) != 0) continue;
        const char* ad = SDL_GetDisplayName(i);
        v.push_back({{r.x, r.y, r.w, r.h}, ad ? ad : ""});
    }
    return v;
}

// A monitor's name is an atom, fixed for the server's life: asked of the server once.
std::string atom_adi(Display* x, Atom a) {
    static std::map<std::pair<Display*, Atom>, std::string> adlar;
    if (a == 0) return {};
    auto it = adlar.find({x, a});
    if (it != adlar.end()) return it->second;
    std::string ad;
    if (char* c = XGetAtomName(x, a)) {
        ad = c;
        XFree(c);
    }
    return adlar.emplace(std::pair{x, a}, ad).first->second;
}

int64_t kesisim(Dikdortgen a, Dikdortgen b) {
    const int64_t w = int64_t(std::min(a.x + a.w, b.x + b.w)) - std::max(a.x, b.x);
    const int64_t h = int64_t(std::min(a.y + a.h, b.y + b.h)) - std::max(a.y, b.y);
    return w > 0 && h > 0 ? w * h : 0;
}

// Whether the server's RandR has monitors (version 1.5), asked once per connection: the list is
// read for every frame.
bool monitorlu(Display* x) {
    static std::map<Display*, bool> yanitlar;
    if (auto it = yanitlar.find(x); it != yanitlar.end()) return it->second;
    int olay = 0, hata = 0, buyuk = 0, kucuk = 0;
    const bool var = XRRQueryExtension(x, &olay, &hata) && XRRQueryVersion(x, &buyuk, &kucuk) &&
                     (buyuk > 1 || (buyuk == 1 && kucuk >= 5));
    return yanitlar.emplace(x, var).first->second;
}

}  // namespace

std::vector<Ekran> ekranlari_oku(Display* x) {
    if (!x || !monitorlu(x)) return kitaplik_listesi();
    int n = 0;
    XRRMonitorInfo* m = XRRGetMonitors(x, DefaultRootWindow(x), True, &n);
    if (!m) return kitaplik_listesi();
    std::vector<Ekran> v;
    // The server lists the primary first, as the window library does.
    for (int i = 0; i < n; ++i)
        if (m[i].width > 0 && m[i].height > 0)
            v.push_back({{m[i].x, m[i].y, m[i].width, m[i].height}, atom_adi(x, m[i].name)});
    XRRFreeMonitors(m);
    return v;
}

const std::vector<Ekran>& bilinen_ekranlar(Display* x) {
    // A round trip to the X server on every frame would be spent on a list that changes a few times
    // a show; the server's change notices say when to read it again.
    if (g_bayat || g_randr_olay_tabani < 0 || x != g_bilinen_baglanti) {
        g_bilinen = ekranlari_oku(x);
        g_bilinen_baglanti = x;
        g_bayat = false;
    }
    return g_bilinen;
}

void ekranlar_degisti() { g_bayat = true; }

int pencerenin_ekrani(std::span<const Ekran> ekranlar, Dikdortgen p) {
    int en_iyi = -1;
    int64_t en_cok = 0;
    for (size_t i = 0; i < ekranlar.size(); ++i)
        if (const int64_t k = kesisim(ekranlar[i].alan, p); k > en_cok) {
            en_cok = k;
            en_iyi = int(i);
        }
    if (en_iyi >= 0) return en_iyi;
    int64_t en_yakin = std::numeric_limits<int64_t>::max();
    for (size_t i = 0; i < ekranlar.size(); ++i) {
        const Dikdortgen& a = ekranlar[i].alan;
        // Twice the centres, to stay in whole numbers.
        const int64_t dx = int64_t(2 * a.x + a.w) - (2 * p.x + p.w), dy = int64_t(2 * a.y + a.h) - (2 * p.y + p.h);
        if (dx * dx + dy * dy < en_yakin) {
            en_yakin = dx * dx + dy * dy;
            en_iyi = int(i);
        }
    }
    return en_iyi;
}

void ekran_degisikliklerini_dinle(Display* x) {
    int olay = 0, hata = 0;
    if (!x || !XRRQueryExtension(x, &olay, &hata)) return;
    // The selection replaces this connection's own on the root, which the window library made for
    // outputs plugged in or out: that one stays in.
    XRRSelectInput(x, DefaultRootWindow(x), RRScreenChangeNotifyMask | RRCrtcChangeNotifyMask |
                                                RROutputChangeNotifyMask);
    g_randr_olay_tabani = olay;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool ekran_olayi_mi(const SDL_Event& e) {
    if (e.type == SDL_DISPLAYEVENT) return true;
    if (e.type != SDL_SYSWMEVENT || g_randr_olay_tabani < 0 || !e.syswm.msg ||
        e.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const int tur = e.syswm.msg->msg.x11.event.type;
    return tur == g_randr_olay_tabani + RRScreenChangeNotify || tur == g_randr_olay_tabani + RRNotify;
}

}  // namespace pencere
