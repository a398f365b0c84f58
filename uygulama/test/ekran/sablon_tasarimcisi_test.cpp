// The template designer on real frames, each frame's request carried out by the store against a
// real folder as the program does after its pass: adding, dragging and clamping on the canvas,
// the element limit, the two-press delete, the front element taking the pointer, and the columns
// by width. The canvas paints through the on-air renderer, read back from the frame's pixels.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ortak/ceviri.h"
#include "sinama/dil.h"
#include "sinama/ekran.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/hat/grafik_cizici.h"
#include "uygulama/src/tasarim_ekrani/sablon_tasarimcisi.h"

namespace {

namespace fs = std::filesystem;
using arayuz::TanikOgesi;
using arayuz::Ui;
using arayuz::Vek2;
using grafik::Sablon;
using grafik::SablonOgesi;

SablonOgesi kutu(uint16_t x, uint16_t y, uint16_t w, uint16_t h, std::array<uint8_t, 4> renk) {
    SablonOgesi o;
    o.oge_turu = grafik::oge_turu::Kutu{0};
    o.x = x, o.y = y, o.w = w, o.h = h;
    o.oge_rengi = renk;
    return o;
}

struct Tasarimci {
    sinama::GeciciKlasor k;
    fs::path klasor = k / "sablonlar";
    std::vector<Sablon> liste;
    std::optional<size_t> yayindaki;
    grafik::TasarimDurumu tasarim;
    grafik::SablonMesaji mesaj;
    std::vector<grafik::SablonIstegi> istekler;  // every frame's request, in order
    std::unique_ptr<hat::GrafikCizici> cizici;
    std::optional<grafik::YayinGorselleri> gorseller;
    sinama::EkranSinamasi s;

    explicit Tasarimci(float genislik = 1400, float yukseklik = 900) : s({}, {.pencere = {genislik, yukseklik}}) {
        auto c = hat::GrafikCizici::kur(s.gpu());
        if (c) cizici = std::make_unique<hat::GrafikCizici>(std::move(c).deger());
        gorseller.emplace(grafik::DokuYapici{});
        s.ekran([this](Ui& ui, ArayuzIstekleri& i) {
            grafik::sablonlar_sayfasi(ui, {liste, yayindaki, tasarim, mesaj, cizici.get(), &*gorseller},
                                      i.sablon_istegi, ui.bos_yukseklik());
            // What the request applier does after the pass.
            if (!i.sablon_istegi) return;
            istekler.push_back(*i.sablon_istegi);
            grafik::sablon_istegini_uygula({liste, yayindaki, tasarim, mesaj}, *i.sablon_istegi, klasor);
        });
    }
    // A stored template with its file, opened in the editor.
    void ac(Sablon sablon) {
        ASSERT_TRUE(Sablon::yaz(klasor, sablon));
        liste.push_back(std::move(sablon));
        tasarim.secili_sablon = liste.size() - 1;
        s.ciz();
        s.ciz();
    }
    std::string dosya(const std::string& ad) const { return sinama::dosya_oku(klasor / (ad + ".vavudevitema")); }
    const TanikOgesi& tuval() const { return *s.hepsi("tuval").at(0); }
    // The canvas point at (x, y) thousandths.
    Vek2 nokta(float x, float y) const {
        const auto& d = tuval().dikdortgen;
        return {d.x + d.w * x / 1000, d.y + d.h * y / 1000};
    }
    void tikla(Vek2 p) {
        s.ustune_gel(p);
        s.bas(p);
        s.birak();
        s.ciz();
    }
};

}  // namespace

TEST(SablonTasarimcisi, KutuEklenirSurukleninceSinirdaDurur) {
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Skor";
    t.ac(s);
    ASSERT_TRUE(t.cizici);
    EXPECT_TRUE(t.s.bul("Bir öğeyi seçmek için tuvalde tıkla; taşımak için sürükle.") == nullptr);
    ASSERT_TRUE(t.s.tikla("+ Kutu"));
    t.s.ciz();
    EXPECT_EQ(t.dosya("Skor"), "vavudevitema\t1\tSkor\t0\noge\t40\t40\t340\t100\t0,0,0,200\tkutu\t80\n");
    EXPECT_EQ(t.tasarim.secili_oge, 0u);
    // The box is painted on the canvas: black at 200 over the canvas's green.
    const Vek2 orta = t.nokta(210, 90);
    EXPECT_TRUE(sinama::renk_yakin(t.s.piksel(orta.x, orta.y), sinama::ustune({0, 0, 0, 200}, arayuz::renk(0x284632)), 3));
    EXPECT_TRUE(sinama::renk_yakin(t.s.piksel(t.nokta(600, 600).x, t.nokta(600, 600).y), arayuz::renk(0x284632), 2));

    // Far right, then far left: the box stops at 1000 − w, then at 0; every moving frame saved.
    const size_t once = t.istekler.size();
    t.s.surukle(t.nokta(210, 90), {t.nokta(210, 90).x + 2000, t.nokta(210, 90).y}, 6);
    t.s.ciz();
    EXPECT_GE(t.istekler.size() - once, 2u);
    EXPECT_EQ(t.liste[0].ogeler.at(0).x, 660);
    EXPECT_NE(t.dosya("Skor").find("oge\t660\t40\t340\t100\t"), std::string::npos) << t.dosya("Skor");
    t.s.surukle(t.nokta(800, 90), {t.nokta(800, 90).x - 3000, t.nokta(800, 90).y + 5}, 6);
    t.s.ciz();
    EXPECT_EQ(t.liste[0].ogeler.at(0).x, 0);
}

// The pointer moves by whole points. On a canvas over 2000 points wide one point across is under half a
// thousandth: each frame's movement rounds to nothing, so a slow drag leaves the element in place.
TEST(SablonTasarimcisi, YavasSuruklemeKipirdatmaz) {
    Tasarimci t(3000, 1500);
    Sablon s;
    s.sablon_adi = "Genis";
    s.ogeler.push_back(kutu(100, 100, 300, 300, {0, 0, 0, 255}));
    t.ac(s);
    ASSERT_GT(t.tuval().dikdortgen.w, 2000);
    const Vek2 bas = t.nokta(250, 250);
    t.s.ustune_gel(bas);
    t.s.bas(bas);
    for (int i = 1; i <= 20; ++i) t.s.ustune_gel({bas.x + float(i), bas.y});
    t.s.birak();
    t.s.ciz();
    EXPECT_EQ(t.tasarim.secili_oge, 0u);
    EXPECT_EQ(t.liste[0].ogeler.at(0), s.ogeler[0]);
    EXPECT_TRUE(t.istekler.empty());
    // Two points a frame do move it, frame by frame.
    t.s.bas(bas);
    for (int i = 1; i <= 10; ++i) t.s.ustune_gel({bas.x + 2 * float(i), bas.y});
    t.s.birak();
    t.s.ciz();
    EXPECT_EQ(t.liste[0].ogeler.at(0).x, 110);
    EXPECT_EQ(t.liste[0].ogeler.at(0).y, 100);
}

TEST(SablonTasarimcisi, OzellikSatirlariKaydedilir) {
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Alt";
    s.ogeler.push_back(kutu(800, 100, 150, 100, {255, 255, 255, 255}));
    t.ac(s);
    t.tikla(t.nokta(870, 150));
    ASSERT_EQ(t.tasarim.secili_oge, 0u);
    // The swatch of the element's colour is marked; a click on another saves it.
    const auto ornekler = t.s.hepsi("renk-ornegi");
    ASSERT_EQ(ornekler.size(), 10u);
    EXPECT_TRUE(ornekler[0]->secili);
    EXPECT_FALSE(ornekler[4]->secili);
    t.s.tikla(*ornekler[4]);
    t.s.ciz();
    EXPECT_EQ(t.liste[0].ogeler[0].oge_rengi, (std::array<uint8_t, 4>{225, 30, 40, 255}));
    // A wider box near the right edge is pushed left to stay inside.
    const TanikOgesi genislik = *t.s.hepsi("surukle").at(0);
    t.s.surukle(genislik.dikdortgen.orta(), {genislik.dikdortgen.orta().x + 100, genislik.dikdortgen.orta().y}, 4);
    t.s.ciz();
    const SablonOgesi& o = t.liste[0].ogeler[0];
    EXPECT_GT(o.w, 150);
    EXPECT_EQ(o.x, 1000 - o.w);
    EXPECT_NE(t.dosya("Alt").find("oge\t" + std::to_string(o.x) + "\t100\t" + std::to_string(o.w) + "\t100\t225,30,40,255"),
              std::string::npos)
        << t.dosya("Alt");

    // "+ Yazı": a fixed text bound to a live field and back.
    ASSERT_TRUE(t.s.tikla("+ Yazı"));
    t.s.ciz();
    ASSERT_EQ(t.tasarim.secili_oge, 1u);
    ASSERT_TRUE(t.s.tikla("Dakika"));
    t.s.ciz();
    EXPECT_NE(t.dosya("Alt").find("\tmetin\t50\tsol\tdakika"), std::string::npos) << t.dosya("Alt");
    EXPECT_FALSE(t.s.bul("Sabit yazı")->secili);
    ASSERT_TRUE(t.s.tikla("Sabit yazı"));
    t.s.ciz();
    EXPECT_NE(t.dosya("Alt").find("\tmetin\t50\tsol\tsabit:Yazı\n"), std::string::npos) << t.dosya("Alt");
}

TEST(SablonTasarimcisi, YirmiBesinciOgeKirmiziDurum) {
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Dolu";
    for (int i = 0; i < 24; ++i) s.ogeler.push_back(kutu(uint16_t(i * 10), 0, 100, 100, {0, 0, 0, 255}));
    t.ac(s);
    const std::string once = t.dosya("Dolu");
    for (const char* dugme : {"+ Yazı", "+ Kutu", "+ Logo"}) {
        SCOPED_TRACE(dugme);
        ASSERT_TRUE(t.s.tikla(dugme));
        t.s.ciz();
        ASSERT_TRUE(t.mesaj);
        EXPECT_EQ(*t.mesaj, (std::pair<uint8_t, std::string>{0, "Bir şablonda en çok 24 öğe olabilir."}));
        EXPECT_TRUE(t.s.bul("Bir şablonda en çok 24 öğe olabilir."));
        EXPECT_EQ(t.liste[0].ogeler.size(), 24u);
        EXPECT_TRUE(t.istekler.empty());
    }
    EXPECT_EQ(t.dosya("Dolu"), once);
}

// The name field takes a name of any length: one over 40 characters goes to the store whole and
// comes back refused with the naming rule's text, nothing created and the field kept; with five
// characters taken back it is created under the name as typed.
TEST(SablonTasarimcisi, UzunAdKesilmezReddedilir) {
    Tasarimci t;
    t.s.ciz();
    const std::string uzun = "Cumartesi ligi alt bant ve skor tabelası 2026";  // 45 characters
    ASSERT_EQ(t.s.hepsi("alan").size(), 1u);
    t.s.tikla(*t.s.hepsi("alan")[0]);
    t.s.yaz(uzun);
    t.s.ciz();
    EXPECT_EQ(t.tasarim.yeni_sablon_adi, uzun);
    ASSERT_TRUE(t.s.tikla("Yeni şablon"));
    t.s.ciz();
    ASSERT_EQ(t.istekler.size(), 1u);
    const auto* yeni = std::get_if<grafik::sablon_istegi::YeniSablon>(&t.istekler[0]);
    ASSERT_TRUE(yeni);
    EXPECT_EQ(yeni->ad, uzun);
    const std::string ret = "Olmadı — " + std::string(grafik::SablonHatasi::metin(grafik::SablonHatasi::GecersizAd));
    EXPECT_EQ(t.mesaj, (std::pair<uint8_t, std::string>{0, ret}));
    EXPECT_TRUE(t.s.bul(ret));
    EXPECT_TRUE(t.liste.empty());
    EXPECT_FALSE(fs::exists(t.klasor) && !fs::is_empty(t.klasor));
    EXPECT_EQ(t.tasarim.yeni_sablon_adi, uzun);

    t.s.tikla(*t.s.hepsi("alan").at(0));
    t.s.tus(arayuz::Tus::End);
    for (int i = 0; i < 5; ++i) t.s.tus(arayuz::Tus::Backspace);
    ASSERT_TRUE(t.s.tikla("Yeni şablon"));
    t.s.ciz();
    ASSERT_EQ(t.liste.size(), 1u);
    EXPECT_EQ(t.liste[0].sablon_adi, uzun.substr(0, uzun.size() - 5));
    EXPECT_TRUE(t.tasarim.yeni_sablon_adi.empty());
}

TEST(SablonTasarimcisi, SilmeIkinciBasistaVeSecimDegisinceKalir) {
    Tasarimci t;
    Sablon a, b;
    a.sablon_adi = "Birinci";
    b.sablon_adi = "İkinci";
    t.ac(b);
    t.ac(a);  // index 1 is open
    ASSERT_TRUE(t.s.tikla("Şablonu sil"));
    t.s.ciz();
    EXPECT_TRUE(t.istekler.empty());
    EXPECT_EQ(t.tasarim.silme_onayi, 1u);
    // Another template opened and this one again: still armed.
    ASSERT_TRUE(t.s.tikla("İkinci"));
    t.s.ciz();
    EXPECT_TRUE(t.s.bul("Şablonu sil"));
    ASSERT_TRUE(t.s.tikla("Birinci"));
    t.s.ciz();
    ASSERT_TRUE(t.s.tikla("Onayla: sil"));
    t.s.ciz();
    ASSERT_EQ(t.istekler.size(), 1u);
    EXPECT_EQ(t.istekler[0], grafik::SablonIstegi(grafik::sablon_istegi::SablonuSil{1}));
    EXPECT_FALSE(fs::exists(t.klasor / "Birinci.vavudevitema"));
    ASSERT_EQ(t.liste.size(), 1u);
    EXPECT_EQ(t.mesaj, (grafik::SablonMesaji{{1, "“Birinci” silindi."}}));
    EXPECT_TRUE(t.s.bul("DÜZENLEYİCİ"));  // nothing open any more
}

TEST(SablonTasarimcisi, OndekiOgeTiklamayiAlirOneGetirSirayiDegistirir) {
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Ust";
    s.ogeler.push_back(kutu(100, 100, 400, 400, {30, 110, 230, 255}));  // behind
    s.ogeler.push_back(kutu(300, 300, 400, 400, {225, 30, 40, 255}));   // in front
    t.ac(s);
    const Vek2 ortak = t.nokta(400, 400);
    t.tikla(ortak);
    EXPECT_EQ(t.tasarim.secili_oge, 1u);
    // The blue one, where only it lies, then to the front: it now takes the shared spot.
    t.tikla(t.nokta(150, 150));
    ASSERT_EQ(t.tasarim.secili_oge, 0u);
    ASSERT_TRUE(t.s.tikla("Öne getir"));
    t.s.ciz();
    EXPECT_EQ(t.tasarim.secili_oge, 1u);
    ASSERT_EQ(t.liste[0].ogeler.size(), 2u);
    EXPECT_EQ(t.liste[0].ogeler[1].oge_rengi, (std::array<uint8_t, 4>{30, 110, 230, 255}));
    EXPECT_NE(t.dosya("Ust").find("225,30,40,255\tkutu\t0\noge\t100\t100\t400\t400\t30,110,230,255"), std::string::npos)
        << t.dosya("Ust");
    t.tikla(t.nokta(650, 650));  // the red one alone
    ASSERT_EQ(t.tasarim.secili_oge, 0u);
    t.tikla(ortak);
    EXPECT_EQ(t.tasarim.secili_oge, 1u);
    // "Öğeyi sil" removes the selected one.
    ASSERT_TRUE(t.s.tikla("Öğeyi sil"));
    t.s.ciz();
    ASSERT_EQ(t.liste[0].ogeler.size(), 1u);
    EXPECT_EQ(t.liste[0].ogeler[0].oge_rengi, (std::array<uint8_t, 4>{225, 30, 40, 255}));
    EXPECT_FALSE(t.tasarim.secili_oge);
}

TEST(SablonTasarimcisi, SutunlarGenisligeGore) {
    struct Durum {
        float genislik;
        bool yan_yana;
    };
    for (const Durum d : {Durum{1400, true}, Durum{930, true}, Durum{900, false}, Durum{600, false}}) {
        SCOPED_TRACE(d.genislik);
        Tasarimci t(d.genislik);
        t.s.ciz();
        t.s.ciz();
        // Nothing open: a side-by-side editor says so, a stacked one shows nothing.
        EXPECT_EQ(t.s.bul("DÜZENLEYİCİ") != nullptr, d.yan_yana);
        Sablon s;
        s.sablon_adi = "Tek";
        t.ac(s);
        const auto liste = t.s.bul("ŞABLONLAR")->dikdortgen;
        const auto tuval = t.tuval().dikdortgen;
        if (d.yan_yana) {
            EXPECT_GT(tuval.x, liste.x + 300);
            EXPECT_LT(tuval.y, t.s.bul("Tek")->dikdortgen.alt() + 200);
        } else {
            EXPECT_GT(tuval.y, t.s.bul("Tek")->dikdortgen.alt());
            EXPECT_LT(std::abs(tuval.x - liste.x), 20);
        }
        EXPECT_NEAR(tuval.h, tuval.w * 9 / 16, 0.5);
    }
}

// The fixed text takes at most 80 characters; the header's switch is saved like any edit.
TEST(SablonTasarimcisi, SabitYaziSinirliVeSkorbordAnahtari) {
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Yazi";
    t.ac(s);
    ASSERT_TRUE(t.s.tikla("+ Yazı"));
    t.s.ciz();
    // The text field holding the element's text (the binding row's heading reads the same).
    const TanikOgesi* alan = nullptr;
    for (const auto* o : t.s.hepsi("alan"))
        if (o->metin == "Yazı") alan = o;
    ASSERT_TRUE(alan);
    t.s.tikla(*alan);
    t.s.yaz(std::string(100, 'a'));
    t.s.ciz();
    const auto* m = std::get_if<grafik::oge_turu::Metin>(&t.liste[0].ogeler.at(0).oge_turu);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->kaynak.sabit, "Yazı" + std::string(76, 'a'));
    EXPECT_NE(t.dosya("Yazi").find("\tsabit:Yazı" + std::string(76, 'a') + "\n"), std::string::npos) << t.dosya("Yazi");

    ASSERT_TRUE(t.s.tikla("Yerleşik skorbordu gizle"));
    t.s.ciz();
    EXPECT_TRUE(t.liste[0].yerlesik_skorbordu_gizle);
    EXPECT_TRUE(t.dosya("Yazi").starts_with("vavudevitema\t1\tYazi\t1\n")) << t.dosya("Yazi");
}

// In an English show the toolbar, the alignment choices and the text sources read in English, and
// each still does its work: the file gets the element, the alignment and the source.
TEST(SablonTasarimcisi, IngilizceAracSatiriHizaVeKaynaklar) {
    sinama::DilKoru ingilizce(1);
    Tasarimci t;
    Sablon s;
    s.sablon_adi = "Alt";
    t.ac(s);
    EXPECT_NE(t.s.bul("+ Box"), nullptr);
    EXPECT_NE(t.s.bul("+ Logo"), nullptr);
    ASSERT_TRUE(t.s.tikla("+ Text"));
    t.s.ciz();
    ASSERT_EQ(t.tasarim.secili_oge, 0u);
    for (const char* m : {"Left", "Centre", "Right", "Fixed text", "Period", "Lower third: name", "Lower third: title"})
        EXPECT_NE(t.s.bul(m), nullptr) << m;
    ASSERT_TRUE(t.s.tikla("Centre"));
    t.s.ciz();
    ASSERT_TRUE(t.s.tikla("Lower third: title"));
    t.s.ciz();
    EXPECT_NE(t.dosya("Alt").find("\tmetin\t50\torta\taltbant-unvan"), std::string::npos) << t.dosya("Alt");
}
