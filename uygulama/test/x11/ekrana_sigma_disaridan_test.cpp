// The main window from outside on screens smaller than it wants: a 1920 × 1080 screen at a desktop
// scale of 150 % (Xft.dpi 144) and a 1366 × 768 laptop at 100 % and at an interface size of 125 %,
// some with a desktop panel that takes part of the screen (_NET_WORKAREA). The window opens inside
// the usable area and its smallest size never exceeds it. A window manager that sizes and places
// the window as it maps it keeps that size and place: the fitting after the window shows does not
// send back the ones it opened with.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <array>

#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

struct Durum {
    const char* ekran;               // the screen's size, as Xvfb takes it
    const char* kaynaklar;           // the X resources (Xft.dpi), or none
    std::array<long, 4> calisma;     // the usable area a desktop panel leaves; all 0: no panel
    int olcek;                       // the show's interface size, %
    x11_fiksturu::Pencere pencere;   // where the window opens and its size
    int en_az_w, en_az_h;            // its smallest size
};

void sina(const Durum& d) {
    sinama::XvfbSunucusu xvfb({"-screen", "0", d.ekran});
    ASSERT_TRUE(xvfb.hazir());
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    x.kaynaklar(d.kaynaklar);
    if (d.calisma[2] > 0)
        XChangeProperty(x.d(), DefaultRootWindow(x.d()), XInternAtom(x.d(), "_NET_WORKAREA", False), XA_CARDINAL, 32,
                        PropModeReplace, reinterpret_cast<const unsigned char*>(d.calisma.data()), 4);
    XSync(x.d(), False);
    auto klasor = std::make_shared<sinama::GeciciKlasor>();
    if (d.olcek != 100)
        x11_fiksturu::dosya_yaz(*klasor / "veri/Vavudevi/yayin.tsv",
                                "vavudevi-yayin\t1\nolcek\t" + std::to_string(d.olcek) + "\n");
    Calisan c(true, klasor);
    // The main window is drawn once before it shows: by then the interface size has set its
    // smallest size. The splash (at most 630 wide here) has the same title.
    std::optional<x11_fiksturu::Pencere> ana;
    ASSERT_TRUE(sinama::bekle([&] { return (ana = x.bul(0, 0)) && ana->w > 700 && !c.tanik().empty(); }, 60s))
        << c.gunluk() << c.hata();
    XSizeHints ipucu{};
    long verilen = 0;
    // Settled: the size, place and smallest size the program gives it once shown.
    EXPECT_TRUE(sinama::bekle([&] {
        ana = x.bul(0, 0);
        return ana && ana->w == d.pencere.w && ana->h == d.pencere.h && ana->x == d.pencere.x &&
               ana->y == d.pencere.y && XGetWMNormalHints(x.d(), ana->kimlik, &ipucu, &verilen) &&
               ipucu.min_width == d.en_az_w && ipucu.min_height == d.en_az_h;
    }, 20s)) << (ana ? std::to_string(ana->w) + "×" + std::to_string(ana->h) + " at " + std::to_string(ana->x) + "," +
                               std::to_string(ana->y)
                         : std::string("no window"))
             << ", smallest " << ipucu.min_width << "×" << ipucu.min_height;
    // Whatever the numbers, inside the usable area.
    const long ux = d.calisma[2] ? d.calisma[0] : 0, uy = d.calisma[2] ? d.calisma[1] : 0;
    int sw = 0, sh = 0;
    std::sscanf(d.ekran, "%dx%d", &sw, &sh);
    const long uw = d.calisma[2] ? d.calisma[2] : sw, uh = d.calisma[2] ? d.calisma[3] : sh;
    ASSERT_TRUE(ana);
    EXPECT_GE(ana->x, ux);
    EXPECT_GE(ana->y, uy);
    EXPECT_LE(ana->x + ana->w, ux + uw);
    EXPECT_LE(ana->y + ana->h, uy + uh);
    EXPECT_LE(ipucu.min_width, uw);
    EXPECT_LE(ipucu.min_height, uh);
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
    x.kaynaklar(nullptr);
}

// 1360 × 860 × 1.5 is 2040 × 1290: the whole usable area under the panel, and the smallest size
// (1350 × 1050) cut to its height.
TEST(EkranaSigmaDisaridan, BuyukEkranOlcekYuzElli) {
    sina({"1920x1080x24", "Xft.dpi:\t144\n", {0, 32, 1920, 1048}, 100, {0, 0, 32, 1920, 1048}, 1350, 1048});
}

// 860 high does not fit in 768: the window takes the screen's height, its title bar no longer above
// the screen's top.
TEST(EkranaSigmaDisaridan, DizustuYuzde100) {
    sina({"1366x768x24", nullptr, {0, 0, 0, 0}, 100, {0, 3, 0, 1360, 768}, 900, 700});
}

// The interface size of 125 % wants at least 1125 × 875: the height gives way to the panel's.
TEST(EkranaSigmaDisaridan, DizustuArayuzYuzde125) {
    sina({"1366x768x24", nullptr, {0, 27, 1366, 741}, 125, {0, 3, 27, 1360, 741}, 1125, 741});
}

// The test is the window manager here, as a floating one is: it carries out every request the
// program makes of its windows, and it gives the main window a size and place of its own as it maps
// it (one it remembered, say). The program reads that change only after the window has shown.
TEST(EkranaSigmaDisaridan, PencereYoneticisininVerdigiYerKalir) {
    sinama::XvfbSunucusu xvfb({"-screen", "0", "1920x1080x24"});
    ASSERT_TRUE(xvfb.hazir());
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Display* d = x.d();
    XSelectInput(d, DefaultRootWindow(d), SubstructureRedirectMask);
    XSync(d, False);
    const x11_fiksturu::Pencere verilen{0, 40, 30, 1500, 900};
    Window ana = 0;
    uint64_t gosterilmeden = 0;  // the witness's frame as the window was mapped
    // The sizes and places the program asked for its main window after it was given its own.
    std::vector<std::string> istekler;
    Calisan c(true);
    const auto yonet = [&] {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapRequest) {
                const Window w = e.xmaprequest.window;
                XWindowAttributes a{};
                // The splash is the smaller window of the same title.
                if (!ana && XGetWindowAttributes(d, w, &a) && a.width >= 1360) {
                    ana = w;
                    gosterilmeden = c.tanik().value("kare", uint64_t(0));
                    XMoveResizeWindow(d, w, verilen.x, verilen.y, unsigned(verilen.w), unsigned(verilen.h));
                }
                XMapWindow(d, w);
            } else if (e.type == ConfigureRequest) {
                const XConfigureRequestEvent& r = e.xconfigurerequest;
                if (r.window == ana && (r.value_mask & (CWX | CWY | CWWidth | CWHeight)))
                    istekler.push_back(std::to_string(r.width) + "×" + std::to_string(r.height) + " at " +
                                       std::to_string(r.x) + "," + std::to_string(r.y));
                XWindowChanges ch{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
                XConfigureWindow(d, r.window, unsigned(r.value_mask), &ch);
            }
        }
        XSync(d, False);
    };
    // Settled: frames painted since the window showed, the fitting after showing behind them.
    std::optional<x11_fiksturu::Pencere> p;
    nlohmann::json t;
    const bool kaldi = sinama::bekle([&] {
        yonet();
        if (!ana) return false;
        t = c.tanik();
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, ana, &a)) return false;
        p = x11_fiksturu::Pencere{ana, a.x, a.y, a.width, a.height};
        return t.value("kare", uint64_t(0)) >= gosterilmeden + 3 && t.contains("pencere") &&
               t["pencere"][0].get<float>() == float(verilen.w) && t["pencere"][1].get<float>() == float(verilen.h) &&
               p->x == verilen.x && p->y == verilen.y && p->w == verilen.w && p->h == verilen.h;
    }, 60s);
    yonet();
    std::string hepsi;
    for (const auto& i : istekler) hepsi += i + "; ";
    EXPECT_TRUE(kaldi) << (p ? std::to_string(p->w) + "×" + std::to_string(p->h) + " at " + std::to_string(p->x) + "," +
                                   std::to_string(p->y)
                             : std::string("no window"))
                       << ", the witness " << t.value("pencere", nlohmann::json()).dump() << "; asked: " << hepsi
                       << c.gunluk() << c.hata();
    const std::string beklenen = "1500×900 at 40,30";
    for (const auto& i : istekler) EXPECT_EQ(i, beklenen) << hepsi;
    ASSERT_NE(ana, 0u);
    x.kapat(ana);
    // Whatever the program asks as it closes is carried out too.
    int kod = -1;
    sinama::bekle([&] {
        yonet();
        return (kod = c.surec->bitmesini_bekle(0.05)) >= 0;
    }, 60s);
    EXPECT_EQ(kod, 0) << c.hata();
}

}  // namespace
