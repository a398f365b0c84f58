// The interactive program from outside, under the test's X server, as a user starts it: the splash
// with its moving segment, then the main window with its minimum size and icons; the GPU lines in
// the log; closing the window and SIGTERM end it with 0; without a display it stops with 101.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>

#include <cstdlib>
#include <optional>
#include <cstring>
#include <set>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

using namespace std::chrono_literals;

struct Pencere {
    Window kimlik = 0;
    int x = 0, y = 0, w = 0, h = 0;
};

// A window may go between listing and asking about it: such errors are expected, not fatal.
int hatayi_gec(Display*, XErrorEvent*) { return 0; }

class XBaglantisi {
public:
    XBaglantisi() : d_(XOpenDisplay(nullptr)) { XSetErrorHandler(&hatayi_gec); }
    ~XBaglantisi() {
        if (d_) XCloseDisplay(d_);
    }
    Display* d() const { return d_; }

    // A mapped top-level window titled "Vavudevi" of the given size.
    std::optional<Pencere> bul(int w, int h) const {
        Window kok = DefaultRootWindow(d_), ust = 0, *cocuklar = nullptr;
        unsigned n = 0;
        std::optional<Pencere> sonuc;
        if (!XQueryTree(d_, kok, &kok, &ust, &cocuklar, &n)) return sonuc;
        for (unsigned i = 0; i < n && !sonuc; ++i) {
            XWindowAttributes a;
            if (!XGetWindowAttributes(d_, cocuklar[i], &a) || a.map_state != IsViewable) continue;
            if (a.width != w || a.height != h) continue;
            char* ad = nullptr;
            if (XFetchName(d_, cocuklar[i], &ad) && ad) {
                if (std::string(ad) == "Vavudevi") sonuc = Pencere{cocuklar[i], a.x, a.y, a.width, a.height};
                XFree(ad);
            }
        }
        if (cocuklar) XFree(cocuklar);
        return sonuc;
    }

    std::optional<Pencere> bekle(int w, int h, std::chrono::milliseconds sinir = 60s) const {
        std::optional<Pencere> p;
        sinama::bekle([&] { return (p = bul(w, h)).has_value(); }, sinir);
        return p;
    }

    // The rows [y, y+h) × [x, x+w) of a window as 0xRRGGBB, or empty when it is gone.
    std::vector<uint32_t> pikseller(Window p, int x, int y, int w, int h) const {
        XImage* r = XGetImage(d_, p, x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        std::vector<uint32_t> v;
        if (!r) return v;
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) v.push_back(uint32_t(XGetPixel(r, i, j) & 0xFFFFFF));
        XDestroyImage(r);
        return v;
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
};

struct Calisan {
    sinama::GeciciKlasor k;
    std::unique_ptr<sinama::ArkaPlanSureci> surec;

    explicit Calisan(bool ekranli = true) {
        auto ortam = sinama::program_ortami(k);
        if (ekranli) ortam["DISPLAY"] = std::getenv("DISPLAY");
        surec = std::make_unique<sinama::ArkaPlanSureci>(std::vector<std::string>{sinama::program_yolu()},
                                                         k / "cikti", k / "hata", -1, ortam);
    }
    std::string gunluk() const { return sinama::dosya_oku(k / "durum/Vavudevi/Logs/vavudevi.log"); }
    std::string hata() const { return sinama::dosya_oku(k / "hata"); }
};

TEST(PencereDisaridan, AcilisEkraniAnaPencereVeKapatma) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Calisan c;

    const auto acilis = x.bekle(420, 240, 30s);
    ASSERT_TRUE(acilis) << c.gunluk() << c.hata();
    EXPECT_EQ(acilis->x, 750);
    EXPECT_EQ(acilis->y, 420);
    // The segment moves along the track (168 × 3 at 126, 204).
    std::set<std::vector<uint32_t>> gorunumler;
    for (int i = 0; i < 4; ++i) {
        auto v = x.pikseller(acilis->kimlik, 126, 205, 168, 1);
        if (!v.empty()) gorunumler.insert(v);
        std::this_thread::sleep_for(120ms);
    }
    EXPECT_GE(gorunumler.size(), 2u);

    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    XSizeHints ipucu{};
    long verilen = 0;
    ASSERT_TRUE(XGetWMNormalHints(x.d(), ana->kimlik, &ipucu, &verilen));
    EXPECT_TRUE(ipucu.flags & PMinSize);
    EXPECT_EQ(ipucu.min_width, 900);
    EXPECT_EQ(ipucu.min_height, 700);

    // Both icons: 32 × 32 and 256 × 256.
    Atom tur = 0;
    int bicim = 0;
    unsigned long n = 0, kalan = 0;
    unsigned char* veri = nullptr;
    ASSERT_EQ(XGetWindowProperty(x.d(), ana->kimlik, XInternAtom(x.d(), "_NET_WM_ICON", False), 0, 1 << 20, False,
                                 XA_CARDINAL, &tur, &bicim, &n, &kalan, &veri),
              Success);
    std::vector<std::pair<long, long>> boylar;
    const long* l = reinterpret_cast<const long*>(veri);
    for (unsigned long i = 0; i + 1 < n; i += 2 + size_t(l[i] * l[i + 1])) boylar.emplace_back(l[i], l[i + 1]);
    if (veri) XFree(veri);
    EXPECT_EQ(boylar, (std::vector<std::pair<long, long>>{{32, 32}, {256, 256}}));

    // The splash closes once the window is up.
    EXPECT_TRUE(sinama::bekle([&] { return !x.bul(420, 240); }, 10s));

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    const std::string g = c.gunluk();
    EXPECT_NE(g.find("BİLGİ uygulama: ekran kartı: "), std::string::npos) << g;
    EXPECT_NE(g.find(" · OpenGL · sürücü "), std::string::npos) << g;
    EXPECT_NE(g.find("BİLGİ uygulama: kart kararı "), std::string::npos) << g;
    EXPECT_NE(g.find("BİLGİ uygulama: düzgün kapandı"), std::string::npos) << g;
    EXPECT_EQ(g.find("HATA"), std::string::npos) << g;
}

TEST(PencereDisaridan, SigtermDuzgunKapatir) {
    XBaglantisi x;
    Calisan c;
    ASSERT_TRUE(x.bekle(1360, 860)) << c.gunluk() << c.hata();
    EXPECT_EQ(c.surec->durdur(SIGTERM, 60), 0);
    EXPECT_NE(c.gunluk().find("düzgün kapandı"), std::string::npos) << c.gunluk();
}

TEST(PencereDisaridan, XftDpi144IleAcilisBuyur) {
    XBaglantisi x;
    x.kaynaklar("Xft.dpi:\t144\n");
    Calisan c;
    const auto acilis = x.bekle(630, 360, 30s);
    const auto ana = x.bekle(2040, 1290);
    x.kaynaklar(nullptr);
    EXPECT_TRUE(acilis) << c.gunluk() << c.hata();
    EXPECT_TRUE(ana) << c.gunluk() << c.hata();
    EXPECT_EQ(c.surec->durdur(SIGTERM, 60), 0);
}

TEST(PencereDisaridan, EkransizOlayDongusuKurulamaz) {
    Calisan c(false);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 101);
    EXPECT_NE(c.hata().find("olay döngüsü kurulamadı"), std::string::npos) << c.hata();
    EXPECT_NE(c.gunluk().find("olay döngüsü kurulamadı"), std::string::npos) << c.gunluk();
}

}  // namespace
