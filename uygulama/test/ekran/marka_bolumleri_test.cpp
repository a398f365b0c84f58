// The brand sections on real frames: the dropped-picture question with its answers (crests only
// with hand-entered football data), shown whatever the brand part's open flag, and the loaded
// logo and frame rows with their on-air buttons.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/grafik/marka/marka_bolumleri.h"

namespace {

using arayuz::Ui;
using grafik::GorselHedefi;
using grafik::GorunumIstegi;

struct Bolumler {
    MarkaAyarlari marka;
    bool bekliyor = true, armalar = false, acik = false;
    GorunumIstegi istek;
    sinama::EkranSinamasi s;

    Bolumler() : s({}, {.pencere = {420, 900}}) {
        s.ekran([this](Ui& ui, ArayuzIstekleri&) {
            istek = {};
            grafik::marka_bolumleri(ui, {marka, bekliyor, armalar, nullptr}, acik, istek);
        });
        s.ciz();
        s.ciz();
    }
};

}  // namespace

TEST(MarkaBolumleri, SoruVeCevaplar) {
    Bolumler b;
    // Closed brand part: the question stays, the sections do not show.
    EXPECT_TRUE(b.s.bul("Bıraktığın görsel ne olsun?"));
    EXPECT_FALSE(b.s.bul("LOGO"));
    EXPECT_FALSE(b.s.bul("Ev sahibi arması"));
    struct Cevap {
        const char* metin;
        GorselHedefi hedef;
    };
    for (const Cevap c : {Cevap{"Logo", GorselHedefi::Logo}, Cevap{"Skorbord zemini", GorselHedefi::SkorbordZemini},
                          Cevap{"Çerçeve (tam ekran)", GorselHedefi::Cerceve},
                          Cevap{"Medya kütüphanesine", GorselHedefi::MedyaKutuphanesi},
                          Cevap{"Vazgeç", GorselHedefi::Vazgec}}) {
        ASSERT_TRUE(b.s.tikla(c.metin)) << c.metin;
        EXPECT_EQ(b.istek, (GorunumIstegi{GorunumIstegi::BirakilanGorsel, {uint8_t(c.hedef)}})) << c.metin;
    }

    b.armalar = true;
    b.s.ciz();
    ASSERT_TRUE(b.s.tikla("Deplasman arması"));
    EXPECT_EQ(b.istek, (GorunumIstegi{GorunumIstegi::BirakilanGorsel, {uint8_t(GorselHedefi::DeplasmanArmasi)}}));

    // Opened, with nothing waiting: the sections without the question.
    b.bekliyor = false;
    ASSERT_TRUE(b.s.tikla("Markayı göster"));
    b.s.ciz();
    EXPECT_TRUE(b.acik);
    EXPECT_FALSE(b.s.bul("Bıraktığın görsel ne olsun?"));
    EXPECT_TRUE(b.s.bul("Logo eklemek için bir görseli (PNG, JPG ya da WebP) bu pencereye sürükleyip bırak."));
}

TEST(MarkaBolumleri, YukluLogoVeCerceve) {
    Bolumler b;
    b.bekliyor = false;
    b.acik = true;
    b.marka.logo = "logo.png";
    b.marka.cerceve = "cerceve.png";
    b.s.ciz();
    EXPECT_TRUE(b.s.bul("Logo yüklü"));
    EXPECT_TRUE(b.s.bul("Çerçeve yüklü"));
    // Each button and the request it writes, first with both off air, then with both on air.
    struct Dugme {
        bool yayinda;
        const char* metin;
        uint8_t etiket;
    };
    for (const Dugme d : {Dugme{false, "Logoyu yayına al", GorunumIstegi::LogoAnahtari},
                          Dugme{false, "Çerçeveyi yayına al", GorunumIstegi::CerceveAnahtari},
                          Dugme{true, "Logoyu yayından kaldır", GorunumIstegi::LogoAnahtari},
                          Dugme{true, "Çerçeveyi yayından kaldır", GorunumIstegi::CerceveAnahtari},
                          Dugme{true, "Logoyu kaldır", GorunumIstegi::LogoyuKaldir},
                          Dugme{true, "Çerçeveyi kaldır", GorunumIstegi::CerceveyiKaldir}}) {
        b.marka.logo_yayinda = b.marka.cerceve_yayinda = d.yayinda;
        b.s.ciz();
        ASSERT_TRUE(b.s.tikla(d.metin)) << d.metin;
        EXPECT_EQ(b.istek.etiket, d.etiket) << d.metin;
    }
}
