// The program from outside under the test's X server: a connection that finds the program's
// top-level windows, reads their pixels, resizes, clicks and closes them; the program started as a
// user starts it on its own HOME; and its witness file read back as JSON.
// Include after gtest: Xlib's macros (None, Success) would break its headers.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <chrono>
#include <thread>
#include <vector>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace x11_fiksturu {

using namespace std::chrono_literals;

struct Pencere {
    Window kimlik = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// A file the program finds at start (a seeded show or template), with its folders.
inline void dosya_yaz(const std::filesystem::path& yol, const std::string& metin) {
    std::filesystem::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << metin;
}

// The rows [y, y+h) × [x, x+w) of window `p` as 0xRRGGBB, or empty when it is gone.
inline std::vector<uint32_t> pikseller(Display* d, Window p, int x, int y, int w, int h) {
    XImage* r = XGetImage(d, p, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    std::vector<uint32_t> v;
    if (!r) return v;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) v.push_back(uint32_t(XGetPixel(r, i, j) & 0xFFFFFF));
    XDestroyImage(r);
    return v;
}

// A window may go between listing and asking about it: such errors are expected, not fatal.
inline int hatayi_gec(Display*, XErrorEvent*) { return 0; }

class XBaglantisi {
public:
    XBaglantisi() : d_(XOpenDisplay(nullptr)) { XSetErrorHandler(&hatayi_gec); }
    ~XBaglantisi() {
        if (d_) XCloseDisplay(d_);
    }
    Display* d() const { return d_; }
    // Closes the connection now, while the server still runs: a test that ends the server next
    // would otherwise meet Xlib's I/O error (and its exit) in this process.
    void baglantiyi_kapat() {
        if (d_) XCloseDisplay(d_);
        d_ = nullptr;
    }

    // A mapped top-level window titled `baslik` of the given size (any size when w is 0).
    std::optional<Pencere> bul(int w, int h, const std::string& baslik = "Vavudevi") const {
        Window kok = DefaultRootWindow(d_), ust = 0, *cocuklar = nullptr;
        unsigned n = 0;
        std::optional<Pencere> sonuc;
        if (!XQueryTree(d_, kok, &kok, &ust, &cocuklar, &n)) return sonuc;
        for (unsigned i = 0; i < n && !sonuc; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d_, cocuklar[i], &a) || a.map_state != IsViewable) continue;
            if (w && (a.width != w || a.height != h)) continue;
            char* ad = nullptr;
            if (XFetchName(d_, cocuklar[i], &ad) && ad) {
                if (std::string(ad) == baslik) sonuc = Pencere{cocuklar[i], a.x, a.y, a.width, a.height};
                XFree(ad);
            }
        }
        if (cocuklar) XFree(cocuklar);
        return sonuc;
    }

    std::optional<Pencere> bekle(int w, int h, std::chrono::milliseconds sinir = 60s,
                                 const std::string& baslik = "Vavudevi") const {
        std::optional<Pencere> p;
        sinama::bekle([&] { return (p = bul(w, h, baslik)).has_value(); }, sinir);
        return p;
    }

    // The rows [y, y+h) × [x, x+w) of a window as 0xRRGGBB, or empty when it is gone.
    std::vector<uint32_t> pikseller(Window p, int x, int y, int w, int h) const {
        return x11_fiksturu::pikseller(d_, p, x, y, w, h);
    }

    void kapat(Window p) const {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = p;
        e.xclient.message_type = XInternAtom(d_, "WM_PROTOCOLS", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(XInternAtom(d_, "WM_DELETE_WINDOW", False));
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(d_, p, False, NoEventMask, &e);
        XFlush(d_);
    }

    void boyutlandir(Window p, int w, int h) const {
        XResizeWindow(d_, p, unsigned(w), unsigned(h));
        XSync(d_, False);
    }

    // A left click at (x, y) pixels of the window, through the X test extension. A click of its
    // own, as an operator makes two: it comes after the window system's double-click time (SDL's
    // 500 ms) has passed since the last click, or the window would read the two as a double click
    // and give the second to nothing but what took the first.
    bool tikla(Window p, int x, int y) const {
        int kx = 0, ky = 0;
        Window cocuk = 0;
        XTranslateCoordinates(d_, p, DefaultRootWindow(d_), x, y, &kx, &ky, &cocuk);
        std::this_thread::sleep_until(son_tiklama_ + std::chrono::milliseconds(600));
        const std::string komut = "xdotool mousemove " + std::to_string(kx) + " " + std::to_string(ky) + " click 1";
        const bool oldu = std::system(komut.c_str()) == 0;
        son_tiklama_ = std::chrono::steady_clock::now();
        return oldu;
    }
    // Two left clicks in quick succession, which the toolkit reads as a double-click.
    bool cift_tikla(Window p, int x, int y) const {
        int kx = 0, ky = 0;
        Window cocuk = 0;
        XTranslateCoordinates(d_, p, DefaultRootWindow(d_), x, y, &kx, &ky, &cocuk);
        std::this_thread::sleep_until(son_tiklama_ + std::chrono::milliseconds(600));
        const std::string komut = "xdotool mousemove " + std::to_string(kx) + " " + std::to_string(ky) +
                                  " click --repeat 2 --delay 60 1";
        const bool oldu = std::system(komut.c_str()) == 0;
        son_tiklama_ = std::chrono::steady_clock::now();
        return oldu;
    }
    // The pointer to (x, y) pixels of the window, without a click.
    bool imlec(Window p, int x, int y) const {
        int kx = 0, ky = 0;
        Window cocuk = 0;
        XTranslateCoordinates(d_, p, DefaultRootWindow(d_), x, y, &kx, &ky, &cocuk);
        const std::string komut = "xdotool mousemove " + std::to_string(kx) + " " + std::to_string(ky);
        return std::system(komut.c_str()) == 0;
    }
    // A key by its X name ("Escape") to the window under the pointer.
    bool tus(const std::string& ad) const { return std::system(("xdotool key " + ad).c_str()) == 0; }

    void kaynaklar(const char* metin) const {
        Window kok = DefaultRootWindow(d_);
        if (metin)
            XChangeProperty(d_, kok, XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(metin), int(strlen(metin)));
        else
            XDeleteProperty(d_, kok, XA_RESOURCE_MANAGER);
        XSync(d_, False);
    }

private:
    Display* d_;
    mutable std::chrono::steady_clock::time_point son_tiklama_{};
};

// The dragging side of XDND: enters the window, moves over it, drops, hands over the URI list
// when asked, and waits for the window to say it finished.
inline bool xdnd_birak(Display* d, Window hedef, const std::vector<std::filesystem::path>& dosyalar) {
    auto atom = [&](const char* ad) { return XInternAtom(d, ad, False); };
    const Atom secim = atom("XdndSelection"), uri = atom("text/uri-list");
    const Window kaynak = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, secim, kaynak, CurrentTime);
    auto gonder = [&](const char* tur, long l1, long l2, long l3, long l4) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.display = d;
        e.xclient.window = hedef;
        e.xclient.message_type = atom(tur);
        e.xclient.format = 32;
        e.xclient.data.l[0] = long(kaynak);
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        e.xclient.data.l[3] = l3;
        e.xclient.data.l[4] = l4;
        XSendEvent(d, hedef, False, NoEventMask, &e);
        XFlush(d);
    };
    // Waits for a client message of `tur` to the dragging window, answering selection requests.
    std::string liste;
    for (const auto& f : dosyalar) liste += "file://" + f.string() + "\r\n";
    auto bekle = [&](const char* tur) {
        const Atom beklenen = atom(tur);
        bool geldi = false;
        sinama::bekle([&] {
            while (!geldi && XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type == ClientMessage && e.xclient.message_type == beklenen) geldi = true;
                if (e.type == SelectionRequest) {
                    const XSelectionRequestEvent& r = e.xselectionrequest;
                    XChangeProperty(d, r.requestor, r.property, uri, 8, PropModeReplace,
                                    reinterpret_cast<const unsigned char*>(liste.data()), int(liste.size()));
                    XEvent c{};
                    c.xselection.type = SelectionNotify;
                    c.xselection.display = d;
                    c.xselection.requestor = r.requestor;
                    c.xselection.selection = r.selection;
                    c.xselection.target = r.target;
                    c.xselection.property = r.property;
                    c.xselection.time = r.time;
                    XSendEvent(d, r.requestor, False, NoEventMask, &c);
                    XFlush(d);
                }
            }
            return geldi;
        }, 20s);
        return geldi;
    };
    XWindowAttributes a{};
    XGetWindowAttributes(d, hedef, &a);
    int x = 0, y = 0;
    Window cocuk = 0;
    XTranslateCoordinates(d, hedef, DefaultRootWindow(d), a.width / 2, a.height / 2, &x, &y, &cocuk);
    gonder("XdndEnter", 5L << 24, long(uri), 0, 0);
    gonder("XdndPosition", 0, (long(x) << 16) | long(y), CurrentTime, long(atom("XdndActionCopy")));
    bool tamam = bekle("XdndStatus");
    if (tamam) {
        gonder("XdndDrop", 0, CurrentTime, 0, 0);
        tamam = bekle("XdndFinished");
    }
    XDestroyWindow(d, kaynak);
    XFlush(d);
    return tamam;
}

// The program on its own HOME (shared between runs when given), with the witness file written.
// `onunde`: a command the program is started through (its path comes last), none by default.
struct Calisan {
    std::shared_ptr<sinama::GeciciKlasor> k;
    std::unique_ptr<sinama::ArkaPlanSureci> surec;

    explicit Calisan(bool ekranli = true, std::shared_ptr<sinama::GeciciKlasor> klasor = nullptr,
                     std::vector<std::string> onunde = {})
        : k(klasor ? std::move(klasor) : std::make_shared<sinama::GeciciKlasor>()) {
        auto ortam = sinama::program_ortami(*k);
        if (ekranli) ortam["DISPLAY"] = std::getenv("DISPLAY");
        ortam["VAVUDEVI_ARAYUZ_TANIGI"] = tanik_yolu().string();
        onunde.push_back(sinama::program_yolu());
        surec = std::make_unique<sinama::ArkaPlanSureci>(std::move(onunde), *k / "cikti", *k / "hata", -1, ortam);
    }
    std::filesystem::path tanik_yolu() const { return *k / "tanik.json"; }
    std::filesystem::path veri() const { return *k / "veri/Vavudevi"; }
    std::string gunluk() const { return sinama::dosya_oku(*k / "durum/Vavudevi/Logs/vavudevi.log"); }
    std::string hata() const { return sinama::dosya_oku(*k / "hata"); }
    std::string yayin() const { return sinama::dosya_oku(veri() / "yayin.tsv"); }

    // The last painted frame's witness (empty before the first).
    nlohmann::json tanik() const {
        const std::string metin = sinama::dosya_oku(tanik_yolu());
        auto j = nlohmann::json::parse(metin, nullptr, false);
        return j.is_discarded() ? nlohmann::json::object() : j;
    }
};

// A panel or element of a witness by name or text; null when absent.
inline const nlohmann::json* panel(const nlohmann::json& t, std::string_view ad) {
    if (!t.contains("paneller")) return nullptr;
    for (const auto& p : t["paneller"])
        if (p["ad"] == ad) return &p;
    return nullptr;
}
// `tur`, when given, picks among elements of the same text (a button and the chip, say).
inline const nlohmann::json* oge(const nlohmann::json& t, std::string_view metin, std::string_view tur = {}) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["metin"] == metin && (tur.empty() || o["tur"] == tur)) return &o;
    return nullptr;
}

// The element showing `metin` in the output strip; null when absent.
inline const nlohmann::json* seritte(const nlohmann::json& t, std::string_view metin) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o.value("panel", "") == "cikis-seridi" && o["metin"] == metin) return &o;
    return nullptr;
}

// Whether a live stream's strip shows its first bitrate: it comes about a second after going live
// and widens the go-live group, moving every control drawn after it in the strip.
inline bool yayin_olculdu(const nlohmann::json& t) {
    if (!t.contains("ogeler")) return false;
    for (const auto& o : t["ogeler"])
        if (o.value("panel", "") == "cikis-seridi" && o.value("metin", "").ends_with("B/SN")) return true;
    return false;
}

// The texts of every element of a witness kind, in drawing order.
inline std::vector<std::string> metinler(const nlohmann::json& t, std::string_view tur) {
    std::vector<std::string> v;
    if (!t.contains("ogeler")) return v;
    for (const auto& o : t["ogeler"])
        if (o.value("tur", "") == tur) v.push_back(o.value("metin", ""));
    return v;
}

// Whether an element's text of the witness starts with `bas`.
inline bool oge_basliyor(const nlohmann::json& t, std::string_view bas) {
    if (!t.contains("ogeler")) return false;
    for (const auto& o : t["ogeler"])
        if (o.value("metin", "").starts_with(bas)) return true;
    return false;
}

// The lines of a show or session file under one key ("program\t…").
inline std::vector<std::string> satirlar(const std::string& metin, std::string_view anahtar) {
    std::vector<std::string> v;
    std::istringstream in(metin);
    for (std::string l; std::getline(in, l);)
        if (l.starts_with(std::string(anahtar) + "\t")) v.push_back(l);
    return v;
}

// One running program and its main window, driven by clicks on what its witness shows.
struct Oturum {
    XBaglantisi x;
    Calisan c;
    Window pencere = 0;
    std::pair<int, int> imlec_yeri{-1, -1};  // where this session last put the pointer

    // Waits for the main window (its size differs from the splash's).
    explicit Oturum(std::shared_ptr<sinama::GeciciKlasor> k = nullptr, int w = 1360, int h = 860,
                    std::vector<std::string> onunde = {})
        : c(true, std::move(k), std::move(onunde)) {
        const auto p = x.bekle(w, h, 60s);
        if (p) pencere = p->kimlik;
    }
    ~Oturum() {
        if (pencere) x.kapat(pencere);
        c.surec->bitmesini_bekle(60);
    }

    // The first witness that satisfies `kosul`, or the last one read when none did in time.
    nlohmann::json bekle(const std::function<bool(const nlohmann::json&)>& kosul, std::chrono::milliseconds sinir = 30s) {
        nlohmann::json t;
        sinama::bekle([&] { return kosul(t = c.tanik()); }, sinir);
        return t;
    }
    nlohmann::json bekle_oge(std::string_view metin, std::string_view tur = {}) {
        return bekle([&](const nlohmann::json& t) { return oge(t, metin, tur) != nullptr; });
    }
    static std::pair<int, int> merkez(const nlohmann::json& t, const nlohmann::json& o) {
        const float ppp = t["ppp"].get<float>();
        const auto& d = o["dikdortgen"];
        return {int((d[0].get<float>() + d[2].get<float>() / 2) * ppp), int((d[1].get<float>() + d[3].get<float>() / 2) * ppp)};
    }
    // The centre of the element shown with `metin`, in window pixels, once its place has held for
    // a while with the pointer on it: the first frames still settle sizes, and what arrives later
    // (a stream's first bitrate, a tab that comes with sound) moves what is drawn after it. A click
    // on a place read from an older frame can land beside the element.
    using Bulucu = std::function<const nlohmann::json*(const nlohmann::json&)>;
    std::optional<std::pair<int, int>> orta(std::string_view metin, std::string_view tur = {}) {
        return yerlesince([&](const nlohmann::json& j) { return oge(j, metin, tur); });
    }
    // The same for the element `bul` finds (a row's button beside its name, say).
    std::optional<std::pair<int, int>> yerlesince(const Bulucu& bul) {
        nlohmann::json t = bekle([&](const nlohmann::json& j) { return bul(j) != nullptr; });
        const auto bitis = std::chrono::steady_clock::now() + 20s;
        while (std::chrono::steady_clock::now() < bitis) {
            const nlohmann::json* o = bul(t);
            if (!o) return std::nullopt;
            const nlohmann::json yer = (*o)["dikdortgen"];
            const auto p = merkez(t, *o);
            if (p != imlec_yeri) {
                // The frame that paints the pointer over it (its hover) comes first.
                const uint64_t kare = t.value("kare", uint64_t(0));
                x.imlec(pencere, p.first, p.second);
                imlec_yeri = p;
                sinama::bekle([&] { return c.tanik().value("kare", uint64_t(0)) > kare; }, 3s);
            }
            // The next two frames show it in the same place and 300 ms have passed, or 0.8 s have
            // and the last frame asked for none at once: an idle window paints none, and its last
            // frame stands. A frame that asked for the next may still be moving things, however
            // long a loaded machine takes to draw that next one.
            bool kaldi = true;
            const auto bas = std::chrono::steady_clock::now();
            uint64_t kare = t.value("kare", uint64_t(0)), yeni_kare = 0;
            for (;;) {
                const auto gecen = std::chrono::steady_clock::now() - bas;
                if ((yeni_kare >= 2 && gecen >= 300ms) || (!t.value("hemen", false) && gecen >= 800ms)) break;
                if (std::chrono::steady_clock::now() >= bitis) return std::nullopt;
                std::this_thread::sleep_for(20ms);
                t = c.tanik();
                const nlohmann::json* simdi = bul(t);
                if (!(kaldi = simdi && (*simdi)["dikdortgen"] == yer)) break;
                if (t.value("kare", uint64_t(0)) > kare) {
                    kare = t.value("kare", uint64_t(0));
                    ++yeni_kare;
                }
            }
            if (kaldi) return p;
        }
        return std::nullopt;
    }
    bool tikla(std::string_view metin, std::string_view tur = {}) {
        const auto p = orta(metin, tur);
        return p && x.tikla(pencere, p->first, p->second);
    }
    // Clicks the element and types `metin` into it, as keys through the X test extension.
    bool yaz(std::string_view oge_metni, std::string_view tur, const std::string& metin) {
        return tikla(oge_metni, tur) && std::system(("xdotool type --delay 20 '" + metin + "'").c_str()) == 0;
    }
    // The left-button releases the window has taken (the witness counts them).
    static uint64_t tiklama(const nlohmann::json& t) { return t.value("tiklama", uint64_t(0)); }

    // The library source under key `tus` (its `anahtar` in the session file) on PROGRAM as an
    // operator puts it there: the window takes the keyboard (which follows the pointer under a bare
    // X server), the key opens it on preview and Enter cuts it. True once the session file says so.
    bool programa_al(const std::string& tus, const std::string& anahtar) {
        const auto var = [&](const std::string& satir) {
            return sinama::dosya_oku(c.veri() / "oturum.tsv").find(satir + "\n") != std::string::npos;
        };
        if (std::system(("xdotool windowfocus --sync " + std::to_string(pencere)).c_str()) != 0 ||
            !x.tikla(pencere, 680, 60) || !x.tus(tus))
            return false;
        if (!sinama::bekle([&] { return var("onizleme\t" + anahtar); }, 30s) || !x.tus("Return")) return false;
        return sinama::bekle([&] { return var("program\t" + anahtar); }, 30s);
    }

    // The input whose tile is `anahtar` (an SRT or phone input switched on in the show file) opened
    // as an operator opens it: its digit key, once the tile stands among the first nine, with the
    // window holding the keyboard. True once the session file names it open.
    bool rakamla_ac(const std::string& anahtar) {
        std::vector<std::string> karolar;
        if (!sinama::bekle([&] {
                karolar = metinler(c.tanik(), "kaynak-karosu");
                return std::find(karolar.begin(), karolar.end(), anahtar) != karolar.end();
            }, 60s))
            return false;
        const size_t konum = size_t(std::find(karolar.begin(), karolar.end(), anahtar) - karolar.begin());
        if (konum >= 9 || !x.tikla(pencere, 680, 60) || !x.tus(std::to_string(konum + 1))) return false;
        return sinama::bekle([&] {
            return sinama::dosya_oku(c.veri() / "oturum.tsv").find("acik\t" + anahtar + "\n") != std::string::npos;
        }, 30s);
    }

    // Clicks once at `p` and waits for `kosul` (its effect may come from a worker some frames
    // later). A click is never made again: the window takes every press, and a second one could
    // undo a toggle or ask twice. When `kosul` never comes, the failure says whether the window
    // took the click at all.
    bool tikla_ve_bekle(std::pair<int, int> p, const std::function<bool(const nlohmann::json&)>& kosul,
                        nlohmann::json& t, std::chrono::milliseconds sinir = 30s) {
        const uint64_t once = tiklama(c.tanik());
        if (!x.tikla(pencere, p.first, p.second)) return false;
        t = bekle(kosul, sinir);
        if (kosul(t)) return true;
        std::fprintf(stderr, "click at (%d, %d) %s; the last frame: %s\n", p.first, p.second,
                     tiklama(t) > once ? "taken by the window, without the awaited effect" : "never taken by the window",
                     t.dump().substr(0, 4000).c_str());
        return false;
    }

    // Clicks `metin` once its place has settled and waits for `kosul`; the last witness read.
    nlohmann::json tikla_bekle(std::string_view metin, const std::function<bool(const nlohmann::json&)>& kosul,
                               std::string_view tur = {}, std::chrono::milliseconds sinir = 30s) {
        return bulup_tikla([&](const nlohmann::json& j) { return oge(j, metin, tur); }, kosul, sinir);
    }
    nlohmann::json bulup_tikla(const Bulucu& bul, const std::function<bool(const nlohmann::json&)>& kosul,
                               std::chrono::milliseconds sinir = 30s) {
        nlohmann::json t = c.tanik();
        if (const auto p = yerlesince(bul)) tikla_ve_bekle(*p, kosul, t, sinir);
        return t;
    }
    // The strip's start that asks to confirm without a microphone: "Kaydı başlat" arms and
    // "Yine de kaydet" within three seconds records (the same for a stream). Each is pressed once,
    // the confirmation where the first press was, as an operator presses twice: the button keeps
    // its left edge and grows, so that point is on it, and no settling eats into the three seconds.
    // True once `kosul`.
    bool onaylayarak(std::string_view ilk, std::string_view onay, const std::function<bool(const nlohmann::json&)>& kosul) {
        const auto p = orta(ilk);
        if (!p) return false;
        nlohmann::json t;
        tikla_ve_bekle(*p, [&](const nlohmann::json& j) { return kosul(j) || seritte(j, onay); }, t);
        if (kosul(t)) return true;
        const nlohmann::json* d = seritte(t, onay);
        if (!d) return false;
        const float ppp = t["ppp"].get<float>();
        const auto& r = (*d)["dikdortgen"];
        const bool ustunde = p->first >= r[0].get<float>() * ppp && p->first < (r[0].get<float>() + r[2].get<float>()) * ppp &&
                             p->second >= r[1].get<float>() * ppp && p->second < (r[1].get<float>() + r[3].get<float>()) * ppp;
        const auto q = ustunde ? p : orta(onay);
        if (!q) return false;
        tikla_ve_bekle(*q, kosul, t, 60s);
        return kosul(t);
    }
    // Presses `dugme` (TEKRAR, "Klibi kaydet") until `oldu`. A press is made again only after the
    // window said to try again ("… birkaç saniye sonra yeniden dene."): the media line hands the
    // kept seconds over within half a second or the request is refused, as the operator is told.
    bool yeniden_deneyerek(std::string_view dugme, const std::function<bool()>& oldu) {
        const auto yeniden_dene = [](const nlohmann::json& j) {
            if (!j.contains("ogeler")) return false;
            for (const auto& o : j["ogeler"])
                if (o.value("metin", "").find("yeniden dene") != std::string::npos) return true;
            return false;
        };
        for (int basis = 0; basis < 5; ++basis) {
            const auto p = orta(dugme);
            if (!p) return false;
            const uint64_t once = tiklama(c.tanik());
            if (!x.tikla(pencere, p->first, p->second)) return false;
            // The answer is read from a frame after the one that took the press: until then the
            // notice of an earlier refusal still shows.
            nlohmann::json t = bekle([&](const nlohmann::json& j) { return tiklama(j) > once; }, 20s);
            if (tiklama(t) <= once) {
                std::fprintf(stderr, "%s: the press was never taken by the window\n", std::string(dugme).c_str());
                return false;
            }
            const uint64_t kare = t.value("kare", uint64_t(0));
            t = bekle([&](const nlohmann::json& j) { return j.value("kare", uint64_t(0)) > kare; }, 20s);
            sinama::bekle([&] { return oldu() || yeniden_dene(t = c.tanik()); }, 20s);
            if (oldu()) return true;
            if (!yeniden_dene(t)) return false;
            std::fprintf(stderr, "%s refused with the window's try-again notice; pressed again\n", std::string(dugme).c_str());
            std::this_thread::sleep_for(1s);
        }
        return oldu();
    }
    bool cift_tikla(std::string_view metin) {
        const auto p = orta(metin);
        return p && x.cift_tikla(pencere, p->first, p->second);
    }
    uint32_t piksel(float x_pt, float y_pt, float ppp = 1) {
        const auto v = x.pikseller(pencere, int(x_pt * ppp), int(y_pt * ppp), 1, 1);
        return v.empty() ? 0 : v[0];
    }
};

// The output strip's texts in drawing order, joined by " | ": what a failed recording or stream check
// prints, so that it says where the strip stood.
inline std::string seridin_metinleri(const nlohmann::json& t) {
    std::string s;
    if (!t.contains("ogeler")) return "(no frame)";
    for (const auto& o : t["ogeler"])
        if (o.value("panel", "") == "cikis-seridi" && !o.value("metin", "").empty())
            s += (s.empty() ? "" : " | ") + o.value("metin", "");
    return s;
}

// The recording clock shown in the output strip after "KAYITTA", in seconds (none before the first
// or while not recording). The stream's clock, in the same strip, is not it.
inline std::optional<int> kayit_saniyesi(const nlohmann::json& t) {
    if (!t.contains("ogeler")) return std::nullopt;
    bool kayitta = false;
    for (const auto& o : t["ogeler"]) {
        if (o.value("panel", "") != "cikis-seridi") continue;
        const std::string m = o.value("metin", "");
        if (m == "KAYITTA") kayitta = true;
        if (!kayitta) continue;
        int dk = 0, sn = 0;
        char son = 0;
        if (m.size() == 5 && std::sscanf(m.c_str(), "%2d:%2d%c", &dk, &sn, &son) == 2) return dk * 60 + sn;
    }
    return std::nullopt;
}

}  // namespace x11_fiksturu
