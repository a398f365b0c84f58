// The design area's appearance page on real frames: its columns by width, the own-colour switch
// from a theme's palette, the legibility line and warning, the corner refusal note and the own
// scoreboard image's controls.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "sinama/ekran.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/tasarim_ekrani/gorunum_sayfasi.h"
#include "uygulama/src/tasarim_ekrani/gorunum_secicileri.h"

namespace {

using arayuz::Ui;

struct Sayfa {
    MarkaAyarlari marka;
    grafik::GorunumIstegi istek;
    sinama::EkranSinamasi s;

    explicit Sayfa(float genislik) : s({}, {.pencere = {genislik, 2000}}) {
        s.ekran([this](Ui& ui, ArayuzIstekleri&) {
            istek = {};
            grafik::gorunum_sayfasi(ui, marka, istek);
        });
        s.ciz();
        s.ciz();
    }
    float x(std::string_view metin) const { return s.bul(metin)->dikdortgen.x; }
    float y(std::string_view metin) const { return s.bul(metin)->dikdortgen.y; }
};

}  // namespace

TEST(GorunumSayfasi, SutunlarGenisligeGore) {
    // Width, then the column of the style and of the corner section (0, 1, 2 from the left).
    struct Durum {
        float genislik;
        int bicim, kose;
    };
    for (const Durum d : {Durum{1400, 1, 2}, Durum{1000, 1, 1}, Durum{900, 0, 0}, Durum{700, 0, 0}}) {
        SCOPED_TRACE(d.genislik);
        Sayfa p(d.genislik);
        // A section's column: how many distinct heading columns lie left of it.
        const auto sutun = [&](std::string_view m) {
            int n = 0;
            std::vector<float> solda;
            for (const char* b : {"YAYIN TEMASI", "SKORBORD BİÇİMİ", "SKORBORDUN YERİ"}) {
                const float bx = p.x(b);
                bool yeni = bx < p.x(m) - 2;
                for (float v : solda) yeni = yeni && std::abs(v - bx) > 2;
                if (yeni) {
                    solda.push_back(bx);
                    ++n;
                }
            }
            return n;
        };
        EXPECT_EQ(sutun("SKORBORD BİÇİMİ"), d.bicim);
        EXPECT_EQ(sutun("SKORBORDUN YERİ"), d.kose);
        EXPECT_GT(p.y("KENDİ RENKLERİN"), p.y("YAYIN TEMASI"));
        EXPECT_GT(p.y("SKORBORD GÖRSELİ"), p.y("SKORBORDUN YERİ"));
        if (d.kose == 1) {
            EXPECT_GT(p.y("SKORBORDUN YERİ"), p.y("SKORBORD BİÇİMİ"));
        }
    }
}

TEST(GorunumSayfasi, KendiRenklerOkunurlukVeKose) {
    Sayfa p(1400);
    p.marka.tema = 2;  // Gece
    p.s.ciz();
    ASSERT_TRUE(p.s.tikla("Kendi renklerimi kullan"));
    EXPECT_EQ(p.istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::OzelRenklerAcik,
                                              {0x04, 0x06, 0x0A, 0xF5, 0x9E, 0x0B}}));

    p.marka.ozel_renk = true;
    p.marka.panel_rengi = {0x80, 0x80, 0x80};
    p.marka.vurgu_rengi = {0xF5, 0x9E, 0x0B};
    p.s.ciz();
    const grafik::Okunurluk o = grafik::okunurluk(p.marka);
    EXPECT_TRUE(o.duzeltildi);
    EXPECT_NE(o.satir.find("Yazı rengi: koyu · okunurluk "), std::string::npos) << o.satir;
    EXPECT_NE(o.satir.find(","), std::string::npos) << o.satir;
    EXPECT_TRUE(p.s.bul(o.satir));
    EXPECT_TRUE(p.s.bul("Seçtiğin renk yazıyı okunmaz yapıyordu; yayında okunur kalan en yakın tonu kullanılıyor."));
    EXPECT_EQ(p.s.hepsi("renk-dugmesi").size(), 2u);
    ASSERT_TRUE(p.s.tikla("Kendi renklerim yayında"));
    EXPECT_EQ(p.istek.etiket, grafik::GorunumIstegi::OzelRenklerKapali);

    // Scoreboard at corner 4, logo at corner 2: the note, and corner 2 disabled.
    p.marka.skorbord_kosesi = 4;
    p.marka.logo = "logo.png";
    p.marka.logo_kosesi = 2;
    p.s.ciz();
    EXPECT_TRUE(p.s.bul("Orada logo duruyor; önce logonun yerini değiştir."));
    EXPECT_FALSE(p.s.bul("Sağ üst")->etkin);
    p.marka.logo.reset();
    p.s.ciz();
    EXPECT_FALSE(p.s.bul("Orada logo duruyor; önce logonun yerini değiştir."));

    // An own scoreboard image: the style section keeps only its note; the sliders and the way back.
    EXPECT_TRUE(p.s.bul("Rozet"));
    p.marka.ozel_skorbord = "skorbord.png";
    p.marka.ozel_skorbord_degerleri = {false, {10, 20, 30, 70, 90}, 100};
    p.s.ciz();
    EXPECT_FALSE(p.s.bul("Rozet"));
    EXPECT_TRUE(p.s.bul("Ev sahibi skoru"));
    EXPECT_TRUE(p.s.bul("Koyu yazı (açık zeminli görsel için)"));
    ASSERT_TRUE(p.s.tikla("Yerleşik skorborda dön"));
    EXPECT_EQ(p.istek.etiket, grafik::GorunumIstegi::YerlesikSkorbord);
    ASSERT_TRUE(p.s.tikla("Koyu yazı (açık zeminli görsel için)"));
    EXPECT_EQ(p.istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::KoyuMetin, {1}}));
}

// The style tiles paint the built-in scoreboard through the on-air renderer, each in its own style;
// the current tile's click writes nothing, another's writes the style.
TEST(GorunumSayfasi, BicimOnizlemeleriBoyanir) {
    MarkaAyarlari marka;
    marka.skorbord_bicimi = 1;
    grafik::GorunumIstegi istek;
    sinama::EkranSinamasi s;
    auto c = hat::GrafikCizici::kur(s.gpu());
    ASSERT_TRUE(c) << c.hata();
    hat::GrafikCizici cizici = std::move(c).deger();
    s.ekran([&](Ui& ui, ArayuzIstekleri&) {
        istek = {};
        grafik::bicim_onizlemeleri(ui, marka, marka.skorbord_bicimi, &cizici, istek);
    });
    s.ciz();
    s.ciz();
    const auto karolar = s.hepsi("bicim");
    ASSERT_EQ(karolar.size(), 4u);
    EXPECT_TRUE(karolar[1]->secili);
    EXPECT_EQ(karolar[3]->metin, "Rozet");
    // Each tile's picture: the points that are not the picture's green, as one string of bits.
    const auto resim = [&](const arayuz::TanikOgesi& k) {
        std::string izler;
        size_t boyali = 0;
        for (float y = 2; y < 92; y += 1)
            for (float x = 2; x < 166; x += 1) {
                const bool b = !sinama::renk_yakin(s.piksel(k.dikdortgen.x + x, k.dikdortgen.y + y), arayuz::renk(0x144D2E), 3);
                izler += b ? '1' : '0';
                boyali += b;
            }
        return std::pair(izler, boyali);
    };
    std::vector<std::string> resimler;
    for (const auto* k : karolar) {
        const auto [izler, boyali] = resim(*k);
        EXPECT_GT(boyali, 100u) << k->metin;
        resimler.push_back(izler);
    }
    for (size_t i = 0; i < resimler.size(); ++i)
        for (size_t j = i + 1; j < resimler.size(); ++j) EXPECT_NE(resimler[i], resimler[j]) << i << " " << j;

    s.tikla(*karolar[1]);
    EXPECT_TRUE(istek.bos());
    s.tikla(*s.hepsi("bicim").at(3));
    EXPECT_EQ(istek, (grafik::GorunumIstegi{grafik::GorunumIstegi::Stil, {3}}));
}
