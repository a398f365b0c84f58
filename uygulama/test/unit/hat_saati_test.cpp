#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "uygulama/src/hat/cikis_saati.h"
#include "uygulama/src/hat/kayit_sesi.h"
#include "uygulama/src/hat/yayin_sesi.h"

namespace {

using hat::CikisSaati;

constexpr int64_t S = 5'000'000'000;  // an arbitrary start instant

TEST(CikisSaati, TikAnlariKaymaz) {
    CikisSaati s{S, 30, std::nullopt};
    EXPECT_EQ(hat::bekleme_ns(s, S), 0);  // the first tick is immediate
    hat::yayin_saatini_ilerlet(s, S);
    EXPECT_EQ(s.son, 0u);
    EXPECT_EQ(hat::bekleme_ns(s, S), 33'333'333);
    EXPECT_EQ(hat::bekleme_ns(s, S + 10'000'000), 23'333'333);
    hat::yayin_saatini_ilerlet(s, S + 33'333'333);
    EXPECT_EQ(s.son, 1u);
    EXPECT_EQ(hat::bekleme_ns(s, S + 33'333'340), 66'666'666 - 33'333'340);
    // Before the start: the elapsed time counts as 0.
    CikisSaati once{S, 30, std::nullopt};
    EXPECT_EQ(hat::gecen_ns(once, S - 5), 0u);
}

TEST(CikisSaati, GecUyanisBirTikVeSimdikiSira) {
    CikisSaati s{S, 30, 2};  // tick 2 ran at S + 66.7 ms
    const int64_t gec = S + 100'000'000 + 100'000'000;  // tick 3 was due at S + 100 ms; 100 ms late
    EXPECT_EQ(hat::bekleme_ns(s, gec), 0);
    auto t = hat::kayit_saatini_ilerlet(s, gec);
    EXPECT_EQ(s.son, 6u);            // due = ⌊0.2 × 30⌋
    EXPECT_EQ(t.kacirilan, 3u);      // ticks 3, 4, 5 were skipped
    EXPECT_EQ(hat::bekleme_ns(s, gec), 233'333'333 - 200'000'000);

    // The stream skips the same ticks and says how many, so it can count them as dropped.
    CikisSaati y{S, 30, 2};
    EXPECT_EQ(hat::yayin_saatini_ilerlet(y, gec), 3u);
    EXPECT_EQ(y.son, 6u);
    EXPECT_EQ(hat::yayin_saatini_ilerlet(y, gec), 0u);  // an early wake still moves one on
    EXPECT_EQ(y.son, 7u);
    EXPECT_EQ(hat::yayin_saatini_ilerlet(y, S + 266'666'667), 0u);  // on time: nothing skipped
    EXPECT_EQ(y.son, 8u);
    // A first tick 70 ms after the start (a slow encoder opening) starts there: no frame was lost.
    CikisSaati ilk{S, 30, std::nullopt};
    EXPECT_EQ(hat::yayin_saatini_ilerlet(ilk, S + 70'000'000), 0u);
    EXPECT_EQ(ilk.son, 2u);
}

// Frames are stamped with the tick index, never with the wake-up instant: a tick that ran late
// and the one after it stay a whole frame apart, so no two frames share a time at the frame rate.
TEST(CikisSaati, KareZamaniTikSirasindan) {
    struct Durum {
        uint32_t fps;
        std::vector<int64_t> uyanislar;  // ns after the start
        std::vector<uint64_t> zamanlar;  // expected stamps, ns
    };
    const std::vector<Durum> durumlar = {
        // Tick 1 wakes 30 ms late, tick 2 on time: stamps stay 33.3 ms apart.
        {30, {0, 63'333'333, 66'666'667}, {0, 33'333'333, 66'666'666}},
        // A wake 100 ms late skips to the due index and stamps at it.
        {30, {0, 33'333'334, 166'000'000}, {0, 33'333'333, 133'333'333}},
        {25, {0, 79'000'000, 80'000'000}, {0, 40'000'000, 80'000'000}},
        {0, {0, 1'500'000'000}, {0, 1'000'000'000}},
    };
    for (const auto& d : durumlar) {
        CikisSaati k{S, d.fps, std::nullopt}, y{S, d.fps, std::nullopt};
        EXPECT_EQ(hat::tik_zamani_ns(k), 0u);
        for (size_t i = 0; i < d.uyanislar.size(); ++i) {
            hat::kayit_saatini_ilerlet(k, S + d.uyanislar[i]);
            hat::yayin_saatini_ilerlet(y, S + d.uyanislar[i]);
            EXPECT_EQ(hat::tik_zamani_ns(k), d.zamanlar[i]) << d.fps << " tick " << i;
            EXPECT_EQ(hat::tik_zamani_ns(y), d.zamanlar[i]) << d.fps << " tick " << i;
        }
    }
}

TEST(CikisSaati, SifirKareHiziBirGibi) {
    CikisSaati s{S, 0, 0};
    EXPECT_EQ(hat::bekleme_ns(s, S), 1'000'000'000);
    EXPECT_EQ(hat::vadesi_gelen_tik(s, S + 2'500'000'000), 2u);
}

TEST(CikisSaati, YeniSaniyeVeIlkTik) {
    CikisSaati s{S, 30, std::nullopt};
    EXPECT_TRUE(hat::kayit_saatini_ilerlet(s, S).yeni_saniye);
    for (int i = 1; i < 30; ++i)
        EXPECT_FALSE(hat::kayit_saatini_ilerlet(s, S + i * 33'333'334).yeni_saniye) << i;
    EXPECT_TRUE(hat::kayit_saatini_ilerlet(s, S + 1'000'000'000).yeni_saniye);
    EXPECT_EQ(s.son, 30u);
}

TEST(KayitSesi, VadesiGelenKareler) {
    EXPECT_EQ(hat::vadesi_gelen_ses_karesi(33'366), 1'601u);
    hat::KayitSesParcasi p;
    p.baslangic_us = 1'000'000;
    auto b = hat::ses_blogu_uret(p, 33'366, false);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->ornekler.size(), 2u * 1'601);
    EXPECT_EQ(b->zaman_us, 1'000'000);
    EXPECT_FALSE(hat::ses_blogu_uret(p, 33'366, false));
    // Two ticks 20 ms apart write 960 frames each; the block time follows the frames written.
    auto c = hat::ses_blogu_uret(p, 53'366, false);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ornekler.size(), 2u * 960);
    EXPECT_EQ(c->zaman_us, 1'000'000 + 1'601 * 1'000'000 / 48'000);
    auto d = hat::ses_blogu_uret(p, 73'366, false);
    EXPECT_EQ(d->ornekler.size(), 2u * 960);
}

TEST(KayitSesi, TonFazKaymadanSurer) {
    hat::KayitSesParcasi p;
    std::vector<float> hepsi;
    for (uint64_t t : {10'000ull, 33'333ull, 70'001ull, 100'000ull}) {
        auto b = hat::ses_blogu_uret(p, t, true);
        ASSERT_TRUE(b);
        hepsi.insert(hepsi.end(), b->ornekler.begin(), b->ornekler.end());
    }
    ASSERT_EQ(hepsi.size(), 2u * 4'800);
    for (size_t i = 0; i < hepsi.size() / 2; ++i) {
        const double beklenen = 0.5 * std::sin(2 * M_PI * 1000.0 * static_cast<double>(i) / 48'000.0);
        ASSERT_NEAR(hepsi[2 * i], beklenen, 1e-5) << i;
        ASSERT_EQ(hepsi[2 * i], hepsi[2 * i + 1]);
    }
    // The phase moves with the tone off too.
    hat::KayitSesParcasi q;
    (void)hat::ses_blogu_uret(q, 500, false);  // 24 frames: half a period
    EXPECT_NEAR(q.faz, M_PI, 1e-9);
}

TEST(KayitSesi, DogrudanYolYalnizBirimKazancla) {
    ses_mikseri::MikserAyarlari a;
    EXPECT_TRUE(hat::dogrudan_yol_mu(a, false));
    EXPECT_FALSE(hat::dogrudan_yol_mu(a, true));
    a.mikrofon_kazanc_db = -3;
    EXPECT_FALSE(hat::dogrudan_yol_mu(a, false));
    a = {};
    a.ana_sessiz = true;
    EXPECT_FALSE(hat::dogrudan_yol_mu(a, false));
    a = {};
    a.mikrofon_gecikme_ms = 20;
    EXPECT_FALSE(hat::dogrudan_yol_mu(a, false));
    a = {};
    a.mikrofon_kazanc_db = NAN;
    EXPECT_TRUE(hat::dogrudan_yol_mu(a, false));
}

// A playing video's sound, as the player hands it over: a quarter second ahead of its clock, the
// pass having begun 1 s before the output. Frame j of the file has the value of `video_karesi(j)`.
float video_karesi(uint64_t j) { return float(j % 4'096 + 1) / 8'192.0f; }

struct OynayanVideo {
    std::shared_ptr<yakalama::SesTamponu> tampon = std::make_shared<yakalama::SesTamponu>();
    int64_t gecis_us;  // the pass's start on the shared µs clock
    uint64_t yazilan = 0;
    explicit OynayanVideo(int64_t g) : gecis_us(g) { tampon->baslangic_isaretle(hat::ses_ani(g)); }
    // Everything due 250 ms after `simdi_us`, in 1,024-frame blocks.
    void ilerle(int64_t simdi_us) {
        const uint64_t hedef = uint64_t(simdi_us - gecis_us + 250'000) * 48'000 / 1'000'000;
        while (yazilan < hedef) {
            std::vector<float> v(2 * 1'024);
            for (size_t i = 0; i < 1'024; ++i) v[2 * i] = v[2 * i + 1] = video_karesi(yazilan + i);
            tampon->yaz(v, int64_t(yazilan * 1'000'000 / 48'000));
            yazilan += 1'024;
        }
    }
};

// Under load the line wakes late or skips ticks; each sound block must still carry the video's
// sound of its own span: every frame in order, none skipped, none twice, none early or late. (Read
// at the moment of reading, a block after a stall jumped to the present and lost the stall's sound;
// and every block took the sound of the tick ahead.)
TEST(KayitSesi, GecVeAtlananTiklerVideoSesiniKendiAraligindanAlir) {
    struct Durum {
        const char* ad;
        std::vector<int64_t> gecikme_us;  // per tick, cycled
        int64_t takilma_us;               // one more wake-up this late at tick 60
    };
    const Durum durumlar[] = {
        {"on time", {0}, 0},
        {"late wake-ups", {0, 4'000, 27'000, 9'000, 31'000}, 0},
        {"every other tick dropped", {40'000}, 0},
        {"400 ms stall", {0, 3'000}, 400'000},
        {"1.5 s stall", {0, 3'000}, 1'500'000},
    };
    constexpr int64_t kBas_us = S / 1'000;
    for (const auto& d : durumlar) {
        for (const bool yayin : {false, true}) {
            SCOPED_TRACE(std::string(d.ad) + (yayin ? ", stream" : ", recording"));
            OynayanVideo video(kBas_us - 1'000'000);
            CikisSaati saat{S, 30, std::nullopt};
            hat::KayitSesParcasi kayit;
            kayit.baslangic_us = kBas_us;
            hat::YayinSesDurumu akis;
            uint64_t kare = 0;  // output frames checked so far
            int64_t uyanma = S;
            for (size_t tik = 0; tik < 180; ++tik) {
                uyanma = std::max(uyanma, S + int64_t(hat::siradaki_tik(saat)) * 1'000'000'000 / 30) +
                         d.gecikme_us[tik % d.gecikme_us.size()] * 1'000 + (tik == 60 ? d.takilma_us * 1'000 : 0);
                video.ilerle(uyanma / 1'000);
                (void)hat::kayit_saatini_ilerlet(saat, uyanma);
                const uint64_t gecen_us = hat::tik_zamani_ns(saat) / 1'000;
                std::vector<float> blok;
                if (yayin) {
                    blok = hat::program_ses_blogu(akis, kBas_us, gecen_us, false, video.tampon, 2, {});
                    akis.uretilen += blok.size() / 2;
                } else {
                    auto b = hat::ses_blogu_uret(kayit, gecen_us, false);
                    if (!b) continue;
                    hat::kayit_blogunu_karistir(kayit, *b, {}, video.tampon);
                    blok = std::move(b->ornekler);
                }
                for (size_t i = 0; i < blok.size() / 2; ++i, ++kare)
                    ASSERT_EQ(blok[2 * i], video_karesi(kare + 48'000)) << "output frame " << kare << ", tick " << tik;
            }
            EXPECT_GE(kare, 48'000u * 5);
        }
    }
}

}  // namespace
