// The picture settings card on real frames: each control writes the whole record with only its own
// change, the reset buttons show only while their group holds a value, and the title names the
// source.
#include <gtest/gtest.h>

#include "sinama/ekran.h"
#include "uygulama/src/arayuz/goruntu_ayari_karti.h"

namespace {

using yakalama::KaynakGoruntuAyari;

TEST(GoruntuAyariKarti, DugmelerKaydinTamaminiYazar) {
    KaynakGoruntuAyari renkli{};
    renkli.kirp_sol = 10;
    renkli.parlaklik = -5;
    renkli.doygunluk = 20;
    KaynakGoruntuAyari ayna{};
    ayna.ayna = 1;

    struct Durum {
        const char* ad;
        KaynakGoruntuAyari once;
        const char* dugme;
        KaynakGoruntuAyari sonra;
    };
    KaynakGoruntuAyari ayna_180 = ayna;
    ayna_180.dondur_180 = 1;
    KaynakGoruntuAyari kirpsiz = renkli;
    kirpsiz.kirp_sol = 0;
    KaynakGoruntuAyari renksiz = renkli;
    renksiz.parlaklik = renksiz.doygunluk = 0;
    const Durum durumlar[] = {
        {"aynala", {}, "Aynala", ayna},
        {"dondur", ayna, "180° döndür", ayna_180},
        {"aynayi kapat", ayna_180, "Aynala", [] { KaynakGoruntuAyari a{}; a.dondur_180 = 1; return a; }()},
        {"kirpmayi sifirla", renkli, "Kırpmayı sıfırla", kirpsiz},
        {"rengi sifirla", renkli, "Rengi sıfırla", renksiz},
    };
    for (const auto& c : durumlar) {
        SCOPED_TRACE(c.ad);
        std::optional<KaynakGoruntuAyari> istek;
        sinama::EkranSinamasi s(
            [&](arayuz::Ui& ui, ArayuzIstekleri&) { kaynak_ekrani::goruntu_ayari_karti(ui, "Kamera 1", c.once, istek); },
            {.pencere = {400, 700}});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        EXPECT_NE(s.bul("GÖRÜNTÜ AYARI · Kamera 1"), nullptr);
        EXPECT_FALSE(istek);
        ASSERT_TRUE(s.tikla(c.dugme));
        ASSERT_TRUE(istek);
        EXPECT_TRUE(*istek == c.sonra);
    }
}

TEST(GoruntuAyariKarti, SifirlamaDugmeleriYalnizDegerVarken) {
    KaynakGoruntuAyari kirpik{};
    kirpik.kirp_alt = 40;
    KaynakGoruntuAyari kontrastli{};
    kontrastli.kontrast = -50;
    const std::tuple<KaynakGoruntuAyari, bool, bool> durumlar[] = {
        {{}, false, false}, {kirpik, true, false}, {kontrastli, false, true}};
    for (const auto& [ayar, kirp, renk] : durumlar) {
        std::optional<KaynakGoruntuAyari> istek;
        sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri&) { kaynak_ekrani::goruntu_ayari_karti(ui, "x", ayar, istek); },
                                {.pencere = {400, 700}});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        EXPECT_EQ(s.bul("Kırpmayı sıfırla") != nullptr, kirp);
        EXPECT_EQ(s.bul("Rengi sıfırla") != nullptr, renk);
        EXPECT_FALSE(istek);
    }
}

}  // namespace
