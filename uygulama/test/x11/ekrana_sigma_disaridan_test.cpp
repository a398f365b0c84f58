// The main window from outside on screens smaller than it wants: a 1920 × 1080 screen at a desktop
// scale of 150 % (Xft.dpi 144) and a 1366 × 768 laptop at 100 % and at an interface size of 125 %,
// some with a desktop panel that takes part of the screen (_NET_WORKAREA). The window opens inside
// the usable area and its smallest size never exceeds it.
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

}  // namespace
