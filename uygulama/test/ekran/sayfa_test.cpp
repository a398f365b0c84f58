// Page layout helpers and the cheat-sheet columns, placed on real frames.
#include <gtest/gtest.h>

#include <cmath>

#include "sinama/ekran.h"
#include "uygulama/src/kit/sayfa.h"

namespace {

using arayuz::Ui;

void kutu(Ui& u, const std::string& ad, float w = 100, float h = 40) { u.alan_ayir({w, h}, false, "kutu", ad); }

TEST(Sayfa, CercevedeSutunlarVeKartlar) {
    struct Durum {
        float genislik;
        uint32_t sinir;
        std::vector<float> sutun_x;  // left edge of each column
        float c;
    };
    const Durum durumlar[] = {
        {903, 3, {71.5f}, 760},
        {904, 3, {0, 464}, 440},
        {1500, 3, {0, 508, 1016}, 484},
        {1500, 2, {118, 762}, 620},
        {903, 2, {71.5f}, 760},
        {904, 2, {0, 464}, 440},
        {700, 3, {0}, 700},
        {700, 2, {0}, 700},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.genislik));
        std::vector<std::pair<uint32_t, float>> sutunlar;
        sinama::EkranSinamasi s(
            [&](Ui& ui, ArayuzIstekleri&) {
                sutunlar.clear();
                sayfa::sayfa_cercevesi(ui, d.sinir, 3, [&](Ui& u, uint32_t j, float c, std::span<const size_t> kartlar) {
                    sutunlar.push_back({j, c});
                    for (size_t k : kartlar) kutu(u, "kart" + std::to_string(k), c);
                });
            },
            {.pencere = {d.genislik, 600}});
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.ciz();
        ASSERT_EQ(sutunlar.size(), d.sutun_x.size());
        for (size_t j = 0; j < d.sutun_x.size(); ++j) EXPECT_FLOAT_EQ(sutunlar[j].second, d.c);
        // Card j (up to the last column) starts its column; the rest stack in the last one.
        for (size_t j = 0; j < d.sutun_x.size(); ++j)
            EXPECT_NEAR(s.bul("kart" + std::to_string(j))->dikdortgen.x, d.sutun_x[j], 1.0 / 32) << j;
        if (d.sutun_x.size() == 2) {
            EXPECT_FLOAT_EQ(s.bul("kart2")->dikdortgen.x, s.bul("kart1")->dikdortgen.x);
            EXPECT_GT(s.bul("kart2")->dikdortgen.y, s.bul("kart1")->dikdortgen.y);
        }
    }
}

TEST(Sayfa, SatirIzgarasi) {
    uint32_t basina = 3;
    size_t sayi = 7;
    sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
        sayfa::satir_izgarasi(ui, sayi, basina, 10, [&](Ui& u, size_t i) { kutu(u, "karo" + std::to_string(i)); });
    });
    ASSERT_TRUE(s.hazir());
    s.ciz();
    s.ciz();
    // 7 tiles at 3 a row: rows of 3, 3 and 1; tiles 24 apart, rows 8 apart, 10 leading space.
    ASSERT_EQ(s.hepsi("kutu").size(), 7u);
    for (size_t i = 0; i < 7; ++i) {
        const auto& d = s.bul("karo" + std::to_string(i))->dikdortgen;
        EXPECT_FLOAT_EQ(d.x, 10 + float(i % 3) * 124) << i;
        EXPECT_FLOAT_EQ(d.y, float(i / 3) * 48) << i;
    }
    // Zero a row counts as one; zero tiles draw nothing.
    basina = 0;
    s.ciz();
    s.ciz();
    EXPECT_EQ(s.hepsi("kutu").size(), 7u);
    EXPECT_FLOAT_EQ(s.bul("karo6")->dikdortgen.y, 6 * 48);
    sayi = 0;
    s.ciz();
    EXPECT_TRUE(s.hepsi("kutu").empty());
}

TEST(Sayfa, KisayolCizelgesiSutunlari) {
    struct Durum {
        size_t n, k;
        std::vector<size_t> sutun_boylari;
    };
    const Durum durumlar[] = {
        {10, 4, {4, 4, 2}},
        {9, 3, {3, 3, 3}},
        {1, 1, {1, 0, 0}},
        {5, 0, {1, 1, 3}},  // k below one counts as one; what is past the last column stays in it
        {0, 1, {0, 0, 0}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(std::to_string(d.n) + "/" + std::to_string(d.k));
        sinama::EkranSinamasi s([&](Ui& ui, ArayuzIstekleri&) {
            ana::kisayol_cizelgesi_sutunlari(ui, d.n, d.k, 3, 300, [](Ui& r, size_t i) {
                r.alan_ayir({50, 20}, false, "giris", std::to_string(i));
            });
        });
        ASSERT_TRUE(s.hazir());
        s.ciz();
        s.ciz();
        std::vector<size_t> boylar(3);
        for (auto* o : s.hepsi("giris")) {
            const size_t sutun = size_t(o->dikdortgen.x / 300);
            ASSERT_LT(sutun, 3u);
            ++boylar[sutun];
            // One row of interaction height each, the entry centred in it.
            EXPECT_FLOAT_EQ(std::fmod(o->dikdortgen.y - 5, 38), 0) << o->metin;
        }
        EXPECT_EQ(boylar, d.sutun_boylari);
    }
}

}  // namespace
