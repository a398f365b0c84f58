// The interactive program from outside, under the test's X server, as a user starts it: the splash
// with its moving segment, then the main window with its minimum size and icons; the GPU lines in
// the log; closing the window and SIGTERM end it with 0; without a display it stops with 101.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <signal.h>

#include <set>
#include <thread>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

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
    // 1360 × 860 × 1.5 would be larger than the test's 1920 × 1080 screen: it takes the screen.
    const auto ana = x.bekle(1920, 1080);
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
