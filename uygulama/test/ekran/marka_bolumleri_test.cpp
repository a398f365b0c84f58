// The brand sections on real frames: the dropped-picture question with its answers (crests only
// with hand-entered football data), shown whatever the brand part's open flag, and the loaded
// logo and frame rows with their on-air buttons.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/tasarim_ekrani/marka/marka_bolumleri.h"

namespace {

using arayuz::Ui;
using grafik::GorselHedefi;
using grafik::GorunumIstegi;

struct Bolumler {
    MarkaAyarlari marka;
    bool bekliyor = true, armalar = false, acik = false;
    std::optional<std::string> mesaj;
    GorunumIstegi istek;
    sinama::EkranSinamasi s;

    Bolumler() : s({}, {.pencere = {420, 900}}) {
        s.ekran([this](Ui& ui, ArayuzIstekleri&) {
            istek = {};
            grafik::marka_bolumleri(ui, {marka, bekliyor, armalar, mesaj ? &*mesaj : nullptr}, acik, istek);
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

// With a logo, its corner is chosen under "LOGONUN YERİ": a free corner asks for it, the
// scoreboard's corner is disabled and explained; the brand message is the amber status note.
TEST(MarkaBolumleri, LogonunYeriVeDurumNotu) {
    Bolumler b;
    b.bekliyor = false;
    b.acik = true;
    b.s.ciz();
    EXPECT_FALSE(b.s.bul("LOGONUN YERİ")) << "no logo, no corner to choose";
    b.marka.logo = "logo.png";
    b.marka.logo_kosesi = 2;
    b.marka.skorbord_kosesi = 0;
    b.s.ciz();
    const auto* baslik = b.s.bul("LOGONUN YERİ");
    ASSERT_TRUE(baslik);
    EXPECT_GT(baslik->dikdortgen.y, b.s.bul("Değiştirmek için yeni görseli pencereye bırak.")->dikdortgen.y);
    EXPECT_LT(baslik->dikdortgen.y, b.s.bul("Logoyu yayına al")->dikdortgen.y);
    ASSERT_TRUE(b.s.tikla("Sağ alt"));
    EXPECT_EQ(b.istek, (GorunumIstegi{GorunumIstegi::Kose, {1, 4}}));
    const auto* skorbordun = b.s.bul("Sol üst");
    ASSERT_TRUE(skorbordun);
    EXPECT_FALSE(skorbordun->etkin);
    b.s.tikla(*skorbordun);
    EXPECT_TRUE(b.istek.bos()) << "the scoreboard's corner is refused";
    EXPECT_TRUE(b.s.bul("Orada skorbord duruyor; önce skorbordun yerini değiştir."));

    b.mesaj = "Dosya çok büyük (en çok 8 MB).";
    b.s.ciz();
    const auto* not_ = b.s.bul(*b.mesaj);
    ASSERT_TRUE(not_);
    EXPECT_EQ(not_->tur, "not");
    const auto noktalar = b.s.hepsi("nokta");
    ASSERT_FALSE(noktalar.empty());
    const auto o = noktalar.back()->dikdortgen.orta();
    EXPECT_TRUE(sinama::renk_yakin(b.s.piksel(o.x, o.y), arayuz::renk(0xFFC53D), 3));
}
