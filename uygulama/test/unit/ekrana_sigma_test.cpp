// The main window's place and smallest size against the usable area and the window manager's
// frame, and which display holds a window.
#include <gtest/gtest.h>

#include "uygulama/src/pencere/ekrana_sigma.h"
#include "uygulama/src/pencere/ekranlar.h"

namespace {

using pencere::Boyut;
using pencere::Dikdortgen;
using pencere::Kenarlar;

TEST(EkranaSigma, AcilisYeriVeEnAzBoyut) {
    struct Durum {
        const char* ad;
        Dikdortgen alan;
        Kenarlar cerceve;
        float olcek;
        Boyut istenen_en_az;
        Dikdortgen yer;
        Boyut en_az;
    };
    const Durum durumlar[] = {
        {"room enough: the wanted size, centred", {0, 0, 1920, 1080}, {}, 1, {900, 700}, {280, 110, 1360, 860}, {900, 700}},
        {"150 % on 1920 × 1080: the whole screen", {0, 0, 1920, 1080}, {}, 1.5f, {1350, 1050}, {0, 0, 1920, 1080}, {1350, 1050}},
        {"150 % under a panel and a title bar", {0, 32, 1920, 1048}, {37, 0, 0, 0}, 1.5f, {1350, 1050},
         {0, 69, 1920, 1011}, {1350, 1011}},
        {"a laptop at 100 %", {0, 0, 1366, 768}, {}, 1, {900, 700}, {3, 0, 1360, 768}, {900, 700}},
        {"a laptop at 125 % interface size", {0, 27, 1366, 741}, {}, 1, {1125, 875}, {3, 27, 1360, 741}, {1125, 741}},
        {"a frame on every side", {0, 0, 1366, 768}, {30, 4, 4, 4}, 1, {900, 700}, {4, 30, 1358, 734}, {900, 700}},
        {"a second display right of the first", {1920, 0, 1280, 720}, {}, 1, {900, 700}, {1920, 0, 1280, 720}, {900, 700}},
    };
    for (const Durum& d : durumlar) {
        EXPECT_EQ(pencere::acilis_yeri(d.alan, d.cerceve, d.olcek), d.yer) << d.ad;
        EXPECT_EQ(pencere::en_fazla(d.istenen_en_az, pencere::oda(d.alan, d.cerceve)), d.en_az) << d.ad;
    }
}

TEST(EkranaSigma, GosterilenPencereIcineAlinir) {
    struct Durum {
        const char* ad;
        Dikdortgen ic, alan;
        Kenarlar cerceve;
        Dikdortgen sonuc;
    };
    const Durum durumlar[] = {
        {"inside stays", {100, 100, 900, 600}, {0, 0, 1366, 768}, {37, 0, 0, 0}, {100, 100, 900, 600}},
        {"the title bar above the top", {3, -46, 1360, 860}, {0, 0, 1366, 768}, {37, 0, 0, 0}, {3, 37, 1360, 731}},
        {"moved as little as needed", {600, 300, 900, 600}, {0, 27, 1366, 741}, {37, 0, 0, 0}, {466, 168, 900, 600}},
        {"left of the screen", {-200, 50, 900, 600}, {0, 0, 1366, 768}, {30, 4, 4, 4}, {4, 50, 900, 600}},
        {"on the second display", {1900, 0, 900, 600}, {1920, 0, 1280, 720}, {}, {1920, 0, 900, 600}},
    };
    for (const Durum& d : durumlar) EXPECT_EQ(pencere::icine_al(d.ic, d.alan, d.cerceve), d.sonuc) << d.ad;
}

TEST(EkranaSigma, PencereninEkrani) {
    const std::vector<pencere::Ekran> iki{{{0, 0, 1920, 1080}, "DUMMY0"}, {{1920, 0, 1280, 720}, "DUMMY1"}};
    EXPECT_EQ(pencere::pencerenin_ekrani(iki, {280, 110, 1360, 860}), 0);
    EXPECT_EQ(pencere::pencerenin_ekrani(iki, {1500, 0, 1360, 860}), 1) << "the larger part on the second";
    EXPECT_EQ(pencere::pencerenin_ekrani(iki, {1000, 0, 1360, 860}), 0) << "the larger part on the first";
    EXPECT_EQ(pencere::pencerenin_ekrani(iki, {4000, 100, 200, 200}), 1) << "on none: the nearest";
    EXPECT_EQ(pencere::pencerenin_ekrani(iki, {-900, 100, 200, 200}), 0) << "on none: the nearest";
    EXPECT_EQ(pencere::pencerenin_ekrani({}, {0, 0, 10, 10}), -1);
}

}  // namespace
