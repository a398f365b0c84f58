// The program's look on a real GL frame: fonts and families, colours of the widget states.
#include <gtest/gtest.h>

#include <cmath>

#include "ortak/ceviri.h"
#include "sinama/ekran.h"
#include "uygulama/src/kit/tema.h"
#include "uygulama/varliklar/varliklar.h"

namespace {

using arayuz::Renk;
using sinama::renk_yakin;
using sinama::ustune;

TEST(Tema, DugmeDurumlarininDolgusu) {
    sinama::EkranSinamasi s([](arayuz::Ui& ui, ArayuzIstekleri&) {
        ui.bosluk(20);
        ui.dugme(arayuz::Dugme::yazili("Kaydet"));
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    const auto* d = s.bul("Kaydet");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->tur, "dugme");
    EXPECT_GE(d->dikdortgen.h, 30.0f);  // the interaction height
    const auto boy = d->dikdortgen;
    // At rest: #272A2D, no outline (its edge pixel is the fill too).
    EXPECT_TRUE(renk_yakin(s.piksel(boy.x + 6, boy.y + boy.h / 2), tema::renk::ARAC));
    EXPECT_TRUE(renk_yakin(s.piksel(boy.x + boy.w / 2, boy.y + 0.5f), tema::renk::ARAC));
    s.ustune_gel({boy.x + 4, boy.y + 4});
    EXPECT_TRUE(renk_yakin(s.piksel(boy.x + 6, boy.y + boy.h / 2), tema::renk::ARAC_UZERINDE));
    EXPECT_EQ(s.bul("Kaydet")->dikdortgen.w, boy.w);  // no growth under the pointer
    s.bas({boy.x + 4, boy.y + 4});
    EXPECT_TRUE(renk_yakin(s.piksel(boy.x + 6, boy.y + boy.h / 2),
                           ustune(arayuz::carp(tema::renk::VURGU, 0.30f), tema::renk::SAYFA)));
    s.birak();
}

// The brightest pixel inside an element: the full colour of its text's strokes.
Renk en_parlak(const sinama::EkranSinamasi& s, const arayuz::Dikdortgen& d) {
    Renk en{};
    for (float y = d.y; y < d.alt(); y += 1)
        for (float x = d.x; x < d.sag(); x += 1) {
            const Renk p = s.piksel(x, y);
            if (p.r + p.g + p.b > en.r + en.g + en.b) en = p;
        }
    return en;
}

TEST(Tema, RengiOlmayanMetinAnaYaziRenginde) {
    sinama::EkranSinamasi s([](arayuz::Ui& ui, ArayuzIstekleri&) {
        ui.etiket({"lll", 60.0f});
        ui.dugme(arayuz::Dugme::yazili("Il"));
        ui.devre_disi(true, [](arayuz::Ui& u) { u.etiket({"ll", 60.0f}); });
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    const auto* e = s.bul("lll");
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(renk_yakin(en_parlak(s, e->dikdortgen), tema::renk::YAZI));
    EXPECT_TRUE(renk_yakin(en_parlak(s, s.bul("Il")->dikdortgen), tema::renk::YAZI));
    EXPECT_FALSE(s.bul("ll")->etkin);
}

TEST(Tema, YaziAileleriVeSimgeler) {
    sinama::EkranSinamasi s;
    ASSERT_TRUE(s.hazir());
    auto& b = s.baglam();
    // An icon inside "yazi-kalin" text comes from Phosphor; the letters from Plex SemiBold.
    EXPECT_EQ(b.karakterin_yazisi(U'\uE000', tema::YAZI_KALIN), "simge");
    EXPECT_EQ(b.karakterin_yazisi(U'ş', tema::YAZI_KALIN), tema::YAZI_KALIN);
    // Monospace digits from Plex Mono; an icon there from Phosphor.
    EXPECT_EQ(b.karakterin_yazisi(U'7', arayuz::kEsAralikli), "rakam");
    EXPECT_EQ(b.karakterin_yazisi(U'\uE000', arayuz::kEsAralikli), "simge");
    // Plex and Phosphor lack ✅; Symbola has it.
    EXPECT_EQ(b.karakterin_yazisi(U'✅', arayuz::kOrantili), "symbola");
    EXPECT_EQ(b.karakterin_yazisi(U'Ж', arayuz::kOrantili), "yazi");
}

TEST(Tema, DerlenmisMetinlerHerAiledeCizilir) {
    sinama::EkranSinamasi s;
    ASSERT_TRUE(s.hazir());
    std::u32string hepsi;
    for (char32_t c : varliklar::metin_kod_noktalari())
        if (c <= 0xFFFF) hepsi += c;
    ASSERT_FALSE(hepsi.empty());
    for (std::string_view aile : {arayuz::kOrantili, arayuz::kEsAralikli, std::string_view(tema::YAZI_ORTA),
                                  std::string_view(tema::YAZI_KALIN)}) {
        const std::u32string eksik = s.baglam().eksik_karakterler(hepsi, aile);
        std::string m;
        for (char32_t c : eksik) m += " U+" + std::to_string(uint32_t(c));
        EXPECT_TRUE(eksik.empty()) << aile << ":" << m;
    }
}

TEST(Tema, IkinciKurulumAyniSonuc) {
    sinama::EkranSinamasi s;
    ASSERT_TRUE(s.hazir());
    tema::stili_kur(s.baglam());
    const auto& t = s.baglam().yazi_tanimlari();
    EXPECT_EQ(t.aileler.at(std::string(arayuz::kOrantili)),
              (std::vector<std::string>{"yazi", "simge", "dejavu", "symbola"}));
    EXPECT_EQ(t.aileler.at(tema::YAZI_ORTA), (std::vector<std::string>{"yazi-orta", "simge", "dejavu", "symbola"}));
    EXPECT_EQ(t.veriler.size(), 7u);
    EXPECT_EQ(varliklar::simge().size(), 488636u);
}

}  // namespace

namespace {

using sinama::renk_yakin;

// The layout stays in points at every pixels-per-point factor; only the pixels grow.
TEST(Tema, NoktalarHerOlcekteAyni) {
    struct Durum {
        float zoom, ekran;
    };
    const Durum durumlar[] = {{1, 1}, {1.25f, 1}, {1, 1.5f}};
    std::optional<arayuz::Dikdortgen> ilk;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.zoom * d.ekran);
        sinama::EkranSinamasi s(
            [](arayuz::Ui& ui, ArayuzIstekleri&) {
                ui.bosluk(10);
                ui.dugme(arayuz::Dugme::yazili("Yayına geç"));
            },
            {.pencere = {640, 400}, .zoom = d.zoom, .ekran_olcegi = d.ekran});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.ciz();
        EXPECT_FLOAT_EQ(s.tanik().ppp, d.zoom * d.ekran);
        EXPECT_FLOAT_EQ(s.tanik().pencere.x, 640);
        const auto* b = s.bul("Yayına geç");
        ASSERT_NE(b, nullptr);
        if (!ilk) ilk = b->dikdortgen;
        EXPECT_FLOAT_EQ(b->dikdortgen.y, ilk->y);
        EXPECT_FLOAT_EQ(b->dikdortgen.h, ilk->h);
        // Text is measured at the baked pixel size, whose hinted advances round differently.
        EXPECT_NEAR(b->dikdortgen.w, ilk->w, ilk->w * 0.05f);
        // The fill where the points say, in the bigger picture.
        EXPECT_TRUE(renk_yakin(s.piksel(b->dikdortgen.x + 4, b->dikdortgen.y + 4), tema::renk::ARAC));
        EXPECT_TRUE(renk_yakin(s.piksel(b->dikdortgen.x + 4, b->dikdortgen.y - 4), tema::renk::SAYFA));
    }
}

}  // namespace
