#include "uygulama/src/hat/ortak_ses_beslemesi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace hat {
namespace {

constexpr int64_t kTikUs = 33'333;

// The stream's encodings as the media line runs them: each slot opens at a tick, its sound clock
// starting a little after that tick's time (its encoder's opening took a moment), and every tick it
// makes the frames due on its own clock. Each frame carries, left, its place on a 48 kHz grid of the
// shared clock and, right, its slot's number, so that what was fed tells what played and from where.
struct Yuva {
    int acilis_tiki = 0;
    int kapanis_tiki = 1'000'000;  // closed from this tick on
    int64_t gecikme_us = 0;         // its clock starts this long after its opening tick
    // A second opening (a destination that came back): its tick and delay.
    int yeniden_acilis_tiki = -1;
    int64_t yeniden_gecikme_us = 0;
};

struct Besleme {
    std::vector<BeslenecekParca> parcalar;
};

int64_t tik_ani(int t) { return 10'000'000 + int64_t(t) * kTikUs + (t % 3) * 700; }  // ticks a little late now and then

// The frames due at tick `t` for a slot whose clock started at `bas`: an encoding counts its own
// ticks from its opening, so its sound runs up to its own last tick, a fraction of a tick behind
// the line's, and slots that opened at different moments are that fraction apart.
uint64_t vade(int64_t bas, int t) {
    const int64_t gecen = tik_ani(t) - bas;
    if (gecen <= 0) return 0;
    return uint64_t(gecen / kTikUs * kTikUs) * 48'000 / 1'000'000;
}

Besleme calistir(const std::vector<Yuva>& yuvalar, int tik_sayisi) {
    struct Durum {
        std::optional<int64_t> bas;
        uint64_t uretilen = 0;
    };
    std::vector<Durum> d(yuvalar.size());
    OrtakSesBeslemesi b;
    Besleme sonuc;
    for (int t = 0; t < tik_sayisi; ++t) {
        std::vector<std::optional<ProgramBlogu>> bloklar(yuvalar.size());
        for (size_t i = 0; i < yuvalar.size(); ++i) {
            const Yuva& y = yuvalar[i];
            const bool ilk_acik = t >= y.acilis_tiki && t < y.kapanis_tiki;
            const bool ikinci_acik = y.yeniden_acilis_tiki >= 0 && t >= y.yeniden_acilis_tiki;
            if (!ilk_acik && !ikinci_acik) {
                d[i] = {};
                continue;
            }
            if (!d[i].bas) {
                const int64_t gecikme = ikinci_acik ? y.yeniden_gecikme_us : y.gecikme_us;
                d[i] = {tik_ani(t) + gecikme, 0};
            }
            const uint64_t due = vade(*d[i].bas, t);
            ProgramBlogu blok{*d[i].bas, d[i].uretilen, {}};
            for (uint64_t f = d[i].uretilen; f < due; ++f) {
                const double us = double(*d[i].bas + int64_t(f * 1'000'000 / 48'000) - 10'000'000);
                blok.ornekler.push_back(float(std::llround(us * 48'000 / 1e6)));
                blok.ornekler.push_back(float(i));
            }
            d[i].uretilen = std::max(due, d[i].uretilen);
            bloklar[i] = std::move(blok);
        }
        for (auto& p : beslenecek_parcalar(b, bloklar)) sonuc.parcalar.push_back(std::move(p));
    }
    return sonuc;
}

struct Ozet {
    std::vector<std::string> hatalar;  // doubled or missing stretches, pieces out of time
    std::vector<int> kaynaklar;        // the slots that fed, in order, each once per run
    int64_t ilk = -1, son = -1;        // grid frames of the first and the last fed frame
    size_t kare = 0;
};

// Walks what was fed: from frame to frame the grid place moves by one, at a handover by 0, 1 or 2
// (clocks of different slots are a fraction of a frame apart); anything else is a doubled or missing
// stretch. Each piece's stamp is where the previous one ended, within a frame (beside `delik_us`, a
// hole the case expects).
Ozet ozetle(const Besleme& b, int64_t delik_us = 0) {
    Ozet o;
    int64_t onceki_son_us = 0;
    for (size_t k = 0; k < b.parcalar.size(); ++k) {
        const auto& p = b.parcalar[k];
        if (p.ornekler.empty()) o.hatalar.push_back("boş parça " + std::to_string(k));
        if (k > 0) {
            const int64_t fark = p.zaman_us - onceki_son_us;
            if (std::abs(fark) > 21 && std::abs(fark - delik_us) > 21)
                o.hatalar.push_back("parça " + std::to_string(k) + " zamanı " + std::to_string(fark) + " µs kaymış");
        }
        onceki_son_us = p.zaman_us + int64_t((p.ornekler.size() / 2) * 1'000'000 / 48'000);
        for (size_t f = 0; f + 1 < p.ornekler.size(); f += 2) {
            const auto g = int64_t(p.ornekler[f]);
            const int kaynak = int(p.ornekler[f + 1]);
            if (o.kaynaklar.empty() || o.kaynaklar.back() != kaynak) o.kaynaklar.push_back(kaynak);
            if (o.ilk >= 0) {
                const int64_t adim = g - o.son;
                const bool devir = f == 0;
                if (adim != 1 && !(devir && adim >= 0 && adim <= 2) &&
                    !(delik_us > 0 && std::abs(adim - delik_us * 48 / 1000) <= 2))
                    o.hatalar.push_back("kare " + std::to_string(o.son) + " → " + std::to_string(g));
            } else {
                o.ilk = g;
            }
            o.son = g;
            ++o.kare;
        }
    }
    return o;
}

// The feed follows time: one slot at a time, the lowest-numbered open one, and a handover neither
// repeats nor leaves out a stretch, whichever slot's clock runs ahead.
TEST(OrtakSesBeslemesi, DevirdeSesNeIkilenirNeEksilir) {
    struct Durum {
        const char* ad;
        std::vector<Yuva> yuvalar;
        std::vector<int> kaynaklar;
    };
    const std::vector<Durum> durumlar = {
        {"yalnız dikey yuva", {{.acilis_tiki = 1'000'000}, {.acilis_tiki = 0, .gecikme_us = 300}}, {1}},
        {"ana yuva baştan açık", {{.acilis_tiki = 0, .gecikme_us = 200}, {.acilis_tiki = 0, .gecikme_us = 9'000}}, {0}},
        {"ana yuva sonradan açılır, saati öndekinden geride",
         {{.acilis_tiki = 40, .gecikme_us = 250}, {.acilis_tiki = 0, .gecikme_us = 12'000}}, {1, 0}},
        {"ana yuva sonradan açılır, saati öndekinden ileride",
         {{.acilis_tiki = 40, .gecikme_us = 31'000}, {.acilis_tiki = 0, .gecikme_us = 100}}, {1, 0}},
        {"besleyen kapanır, sonraki saati ileride",
         {{.acilis_tiki = 0, .kapanis_tiki = 40, .gecikme_us = 100}, {.acilis_tiki = 0, .gecikme_us = 25'000}}, {0, 1}},
        // Slot 1's clock started first: it feeds until slot 0's starts.
        {"besleyen kapanır, sonraki saati geride",
         {{.acilis_tiki = 0, .kapanis_tiki = 40, .gecikme_us = 25'000}, {.acilis_tiki = 0, .gecikme_us = 100}}, {1, 0, 1}},
        {"besleyen kapanıp yeniden açılır",
         {{.acilis_tiki = 0, .kapanis_tiki = 30, .gecikme_us = 500, .yeniden_acilis_tiki = 70, .yeniden_gecikme_us = 17'000},
          {.acilis_tiki = 5, .gecikme_us = 4'000}},
         {0, 1, 0}},
        {"üç yuva, aradaki açılır kapanır",
         {{.acilis_tiki = 1'000'000},
          {.acilis_tiki = 20, .kapanis_tiki = 60, .gecikme_us = 8'000},
          {.acilis_tiki = 0, .gecikme_us = 2'000}},
         {2, 1, 2}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const Besleme b = calistir(d.yuvalar, 100);
        const Ozet o = ozetle(b);
        EXPECT_TRUE(o.hatalar.empty()) << ::testing::PrintToString(o.hatalar);
        EXPECT_EQ(o.kaynaklar, d.kaynaklar);
        // Fed at real time: every grid frame from the first to the last once, within a frame per handover.
        EXPECT_NEAR(double(o.kare), double(o.son - o.ilk + 1), double(d.kaynaklar.size()));
        EXPECT_GT(o.kare, 90u * 1'600u);
    }
}

// With every slot closed for a while (all destinations reconnecting), the feed goes on at the next
// opening: the time between is a hole, and nothing from before comes again.
TEST(OrtakSesBeslemesi, HepsiKapaliykenAraDelikKalir) {
    const std::vector<Yuva> yuvalar = {{.acilis_tiki = 0, .kapanis_tiki = 30, .yeniden_acilis_tiki = 60, .yeniden_gecikme_us = 3'000},
                                       {.acilis_tiki = 0, .kapanis_tiki = 30, .gecikme_us = 5'000}};
    const Besleme b = calistir(yuvalar, 100);
    // Slot 0, whose clock is ahead of slot 1's, fed until its last tick, 29; it opens again 3 ms after tick 60.
    const int64_t son_us = tik_ani(0) + int64_t(vade(tik_ani(0), 29) * 1'000'000 / 48'000);
    const int64_t beklenen_delik = tik_ani(60) + 3'000 - son_us;
    const Ozet o = ozetle(b, beklenen_delik);
    EXPECT_TRUE(o.hatalar.empty()) << ::testing::PrintToString(o.hatalar);
    EXPECT_EQ(o.kaynaklar, (std::vector<int>{0}));
}

// Nothing open, or open with nothing due yet: nothing is fed, and the first sound starts the feed.
TEST(OrtakSesBeslemesi, IlkSesBeslemeyiBaslatir) {
    OrtakSesBeslemesi b;
    EXPECT_TRUE(beslenecek_parcalar(b, std::vector<std::optional<ProgramBlogu>>(2)).empty());
    std::vector<std::optional<ProgramBlogu>> bloklar(2);
    bloklar[1] = ProgramBlogu{5'000'000, 0, {}};
    EXPECT_TRUE(beslenecek_parcalar(b, bloklar).empty());
    EXPECT_FALSE(b.beslenen_son_us);
    bloklar[1] = ProgramBlogu{5'000'000, 0, std::vector<float>(3'200, 0.25f)};
    const auto p = beslenecek_parcalar(b, bloklar);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].zaman_us, 5'000'000);
    EXPECT_EQ(p[0].ornekler.size(), 3'200u);
    EXPECT_EQ(b.beslenen_son_us, 5'000'000 + 1'600 * 1'000'000 / 48'000);
}

}  // namespace
}  // namespace hat
