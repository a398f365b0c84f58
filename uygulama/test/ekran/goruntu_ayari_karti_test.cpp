// The picture settings card on real frames: each control writes the whole record with only its own
// change, the reset buttons show only while their group holds a value, the title names the source,
// and each group's sliders stand in a grid beside their labels, as wide as the card leaves them.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "sinama/ekran.h"
#include "sinama/uygulama_durumu.h"
#include "uygulama/src/arayuz/goruntu_ayari_karti.h"
#include "uygulama/src/arayuz/kok.h"
#include "uygulama/src/arayuz/sag_panel.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/kare/ekran_adimi.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using yakalama::KaynakGoruntuAyari;

// The sliders' value texts ("10 %") as the body style measures them, gathered while a frame draws.
struct YaziOlcusu {
    std::map<std::string, float> genislik;
    void olc(arayuz::Ui& ui, const KaynakGoruntuAyari& a) {
        for (int v : {int(a.kirp_sol), int(a.kirp_ust), int(a.kirp_sag), int(a.kirp_alt), int(a.parlaklik), int(a.kontrast),
                      int(a.doygunluk)}) {
            const std::string m = std::to_string(v) + " %";
            genislik[m] = ui.metin_boyutu({m}).x;
        }
    }
};

// The two grids of the card: the crop rows, then the colour rows. In each, the labels share one x,
// the sliders share one x, 8 past the widest label, and each slider's rail is the room left to the
// card's content edge `sag` less 56, at least 80; the value stands 8 past the rail.
void izgaralar_hizali(const sinama::EkranSinamasi& s, float sag, const YaziOlcusu& olcu) {
    const auto kaydiricilar = s.hepsi("kaydirici");
    ASSERT_EQ(kaydiricilar.size(), 7u);
    const std::vector<std::vector<const char*>> gruplar = {{"Sol", "Üst", "Sağ", "Alt"},
                                                           {"Parlaklık", "Kontrast", "Doygunluk"}};
    size_t n = 0;
    for (const auto& grup : gruplar) {
        SCOPED_TRACE(grup.front());
        const auto* ilk = s.bul(grup.front());
        ASSERT_NE(ilk, nullptr);
        float sutun = 0;
        for (const char* e : grup) {
            const auto* etiket = s.bul(e);
            ASSERT_NE(etiket, nullptr) << e;
            EXPECT_FLOAT_EQ(etiket->dikdortgen.x, ilk->dikdortgen.x) << e;
            sutun = std::max(sutun, etiket->dikdortgen.w);
        }
        const float x = ilk->dikdortgen.x + sutun + 8;
        for (const char* e : grup) {
            const auto& k = *kaydiricilar[n++];
            SCOPED_TRACE(e);
            EXPECT_FLOAT_EQ(k.dikdortgen.x, x);
            ASSERT_TRUE(olcu.genislik.contains(k.metin)) << k.metin;
            const float ray = k.dikdortgen.w - 8 - olcu.genislik.at(k.metin);
            EXPECT_NEAR(ray, std::max(80.0f, sag - x - 56), 0.01f);
        }
    }
}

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

// The grid at a wide card and at one so narrow that the rails stop at their 80-point floor.
TEST(GoruntuAyariKarti, KaydiricilarIzgaradaHizali) {
    KaynakGoruntuAyari a{};
    a.kirp_sol = 10;
    a.kirp_alt = 40;
    a.parlaklik = -5;
    a.doygunluk = 50;
    for (const float w : {400.0f, 200.0f}) {
        SCOPED_TRACE(w);
        std::optional<KaynakGoruntuAyari> istek;
        YaziOlcusu olcu;
        sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri&) {
            olcu.olc(ui, a);
            kaynak_ekrani::goruntu_ayari_karti(ui, "Kamera 1", a, istek);
        }, {.pencere = {w, 700}});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.ciz();
        ASSERT_NE(s.bul("10 %"), nullptr);
        izgaralar_hizali(s, w, olcu);
        EXPECT_FALSE(istek);
    }
}

// The card as the program feeds it: the settings of the source on preview, stored by the request
// applier, through the frame's values and the live page's inputs into the right-hand panel's
// "Görüntü" tab, whose card keeps 12 points on either side.
TEST(GoruntuAyariKarti, OnizlemeKaynagininAyariUygulamaDurumundan) {
    UygulamaDurumu d;
    const auto simdi = std::chrono::steady_clock::now();
    sinama::disk_olcumu_taze(d, simdi);
    d.kaynaklar = {{"Kamera 1", "kamera:a", {}, 0}};
    sinama::kaynagi_ac(d, 0);
    d.onizleme_kaynagi = 0;
    d.sag_panel_sekmesi = 1;
    d.canli_gorunum_b = 1;  // "Grafik", then "Görüntü"
    KaynakGoruntuAyari a{};
    a.kirp_ust = 25;
    a.kontrast = -30;
    ArayuzIstekleri istek;
    istek.goruntu_ayari_istegi = a;
    arayuz_isteklerini_uygula(d, std::move(istek));

    const float w = 420;
    YaziOlcusu olcu;
    sinama::EkranSinamasi s([&](arayuz::Ui& ui, ArayuzIstekleri& i) {
        olcu.olc(ui, a);
        arayuz::KareDegerleri kd;
        kare::ekran_degerlerini_hazirla(d, kd, simdi);
        arayuz::sag_panel(ui, arayuz::kok_girdisi(d, kd).canli.sag_panel, i);
    }, {.pencere = {w, 1400}});
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    ASSERT_NE(s.bul("GÖRÜNTÜ AYARI · Kamera 1"), nullptr);
    EXPECT_NE(s.bul("25 %"), nullptr);
    EXPECT_NE(s.bul("-30 %"), nullptr);
    const auto* sol = s.bul("Sol");
    ASSERT_NE(sol, nullptr);
    EXPECT_FLOAT_EQ(sol->dikdortgen.x, 12);
    izgaralar_hizali(s, w - 12, olcu);
}

}  // namespace
