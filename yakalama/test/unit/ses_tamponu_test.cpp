#include "yakalama/ses_tamponu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numeric>

#include "yakalama/canli_saat.h"

namespace yakalama {
namespace {

using namespace std::chrono_literals;

// Samples whose value is their own absolute index, so a read shows where it came from.
std::vector<float> sirali(size_t n, size_t ilk = 0) {
    std::vector<float> v(n);
    std::iota(v.begin(), v.end(), float(ilk));
    return v;
}

TEST(SesTamponu, OkumaKurallari) {
    const Ani t0 = simdi();
    {  // a reader number past the last: n zeros, no reader touched
        SesTamponu t;
        t.yaz(sirali(100'000), 0);
        auto v = t.oku(SesTamponu::kOkuyucuSayisi, 8, t0);
        EXPECT_EQ(v, std::vector<float>(8, 0.0f));
        auto w = t.oku(0, 2, t0);
        EXPECT_EQ(w[0], 76'000.0f) << "reader 0 still new: starts at max(end - 24,000, base)";
        EXPECT_EQ(w[1], 76'001.0f);
    }
    {  // a new reader starts 24,000 before the end; it keeps its own place
        SesTamponu t;
        t.yaz(sirali(100'000), 0);
        auto v = t.oku(1, 4, t0);
        EXPECT_EQ(v[0], 76'000.0f);
        EXPECT_EQ(t.oku(1, 2, t0)[0], 76'004.0f);
    }
    {  // on an empty buffer it reads silence and keeps its place when sound comes
        SesTamponu t;
        EXPECT_EQ(t.oku(0, 10, t0), std::vector<float>(10, 0.0f));
        t.yaz(sirali(100), 0);
        EXPECT_EQ(t.oku(0, 3, t0), (std::vector<float>{10, 11, 12}));
    }
    {  // past the end it reads silence and is still n further on
        SesTamponu t;
        t.yaz(sirali(100'000), 0);
        (void)t.oku(2, 23'990, t0);  // at 99,990
        auto v = t.oku(2, 20, t0);
        EXPECT_EQ(v[9], 99'999.0f);
        EXPECT_EQ(v[10], 0.0f);
        t.yaz(sirali(30'000, 100'000), 0);
        EXPECT_EQ(t.oku(2, 2, t0)[0], 100'010.0f);
    }
    {  // more than 0.2 s from 24,000 before the end, it goes there
        SesTamponu t;
        t.yaz(sirali(100'000), 0);
        (void)t.oku(4, 2, t0);  // at 76,002
        t.yaz(sirali(50'000, 100'000), 0);
        EXPECT_EQ(t.oku(4, 1, t0)[0], 126'000.0f);
    }
    {  // a broken buffer reads silence and leaves readers alone
        SesTamponu t;
        t.yaz(sirali(100), 0);
        t.kir();
        EXPECT_EQ(t.oku(0, 5, t0), std::vector<float>(5, 0.0f));
        EXPECT_EQ(t.tepe_seviyesi(t0), 0.0f);
        t.yaz(sirali(10), 0);  // ignored
        t.canli_yaz(sirali(10), 0, 0);
    }
}

Ani an_us(int64_t us) { return Ani(std::chrono::microseconds(us)); }

// A live input's sound is read where its time line puts it: stamped s, due at s + delay.
TEST(SesTamponu, CanliOkumaKurallari) {
    {  // nothing before its first sample is due; a block across that instant: silence, then sound
        SesTamponu t;
        t.canli_yaz(sirali(4'800, 1), 0, 100'000);  // 50 ms stamped 0, due at 100 ms
        EXPECT_EQ(t.oku(1, 960, an_us(50'000)), std::vector<float>(960, 0.0f));
        auto v = t.oku(1, 960, an_us(97'500));
        EXPECT_EQ(v[239], 0.0f);
        EXPECT_EQ(v[240], 1.0f);
        EXPECT_EQ(t.oku(1, 2, an_us(102'500))[0], 721.0f) << "keeps its place";
    }
    {  // within 20 ms of the clock a reader keeps its place; further off it goes to the clock
        SesTamponu t;
        t.canli_yaz(sirali(96'000, 1), 0, 0);
        EXPECT_EQ(t.oku(2, 2, an_us(0))[0], 1.0f);
        EXPECT_EQ(t.oku(2, 2, an_us(15'000))[0], 3.0f);
        EXPECT_EQ(t.oku(2, 2, an_us(50'000))[0], 4'801.0f);
        EXPECT_EQ(t.oku(3, 2, an_us(2'000'000)), std::vector<float>(2, 0.0f)) << "not come yet: silence";
    }
    {  // a hole in the sender's sound stays a hole, an overlap is left out, a jump begins afresh
        SesTamponu t;
        t.canli_yaz(sirali(4'800, 1), 0, 0);                   // 0 to 50 ms
        t.canli_yaz(sirali(4'800, 100'001), 100'000, 0);       // 100 to 150 ms
        t.canli_yaz(sirali(4'800, 200'001), 130'000, 0);       // 20 ms of it overlaps
        t.canli_yaz(sirali(400, 300'001), 182'000, 0);  // 2 ms after the end: within the 5 ms let pass
        EXPECT_EQ(t.oku(0, 2, an_us(60'000))[0], 0.0f);
        EXPECT_EQ(t.oku(1, 2, an_us(100'000))[0], 100'001.0f);
        EXPECT_EQ(t.oku(2, 2, an_us(150'000))[0], 201'921.0f);
        EXPECT_EQ(t.oku(3, 2, an_us(180'000))[0], 300'001.0f);
        t.canli_yaz(sirali(96, 400'001), 5'000'000, 0);
        EXPECT_EQ(t.oku(4, 2, an_us(5'000'000))[0], 400'001.0f);
    }
    {  // the time line moves: the readers move with it, each keeping its place against the clock
        SesTamponu t;
        t.canli_yaz(sirali(96'000, 1), 0, 0);
        EXPECT_EQ(t.oku(5, 2, an_us(100'000))[0], 9'601.0f);
        EXPECT_EQ(t.oku(6, 2, an_us(110'000))[0], 10'561.0f);
        t.canli_gecikme(-50'000);  // due 50 ms sooner: 4,800 skipped
        EXPECT_EQ(t.oku(5, 2, an_us(100'020))[0], 14'403.0f);
        EXPECT_EQ(t.oku(6, 2, an_us(110'020))[0], 15'363.0f);
        t.canli_gecikme(-20'000);  // 30 ms later again: 2,880 repeated
        EXPECT_EQ(t.oku(5, 2, an_us(100'040))[0], 11'525.0f);
        EXPECT_EQ(t.saat_konumu_oku(an_us(120'000)), 13'440) << "what is due at 120 ms was stamped 140 ms";
        EXPECT_EQ(t.tepe_seviyesi(an_us(120'000)), 13'440.0f) << "the meter reads what is due";
    }
}

// Reads a live sender's sound as the media line does, once a frame of the line's clock and
// sometimes late, with the sender's time line set by the arrivals: packet i holds the sound
// stamped [iP, (i+1)P) on the sender's clock and arrives when its last frame is in, plus a delay.
struct CanliSinama {
    struct Sonuc {
        std::vector<float> okunan;  // what the reader got, from the line's time 0
        double en_buyuk_kayma_ms = 0;  // a sample's time read against its due time, once sound began
        int kayma_sayisi = 0;          // times the line moved once sound began
        int64_t son_gecikme_us = 0;
    };
    // `ag_takilmasi_us`: the network holds every packet for the last this long of every 4 s, then
    // delivers them at once; `gecikme_payi_us`: the connection's latency.
    static Sonuc calistir(const std::function<int64_t(int64_t)>& paket_us, double hiz, int64_t takilma_us,
                          const std::vector<int64_t>& gecikme, const std::vector<int64_t>& gec_uyanma,
                          int64_t sure_us, int64_t ag_takilmasi_us = 0,
                          int64_t gecikme_payi_us = CanliSaat::kEnAzGecikmePayi_us) {
        constexpr int64_t kTik = 33'333;
        constexpr int64_t kTakilmaAraligi = 4'000'000;
        SesTamponu t;
        CanliSaat saat;
        saat.gecikme_payi_koy(gecikme_payi_us);
        Sonuc s;
        uint64_t yazilan = 0, okunan_kare = 0;
        int64_t paket = 0, tik = 0, paket_basi = 0;
        bool ses_basladi = false;
        std::vector<float> v;
        for (;;) {
            const int64_t p = paket_us(paket);
            int64_t paket_ani = int64_t(double(paket_basi + p) / hiz) + gecikme[size_t(paket) % gecikme.size()];
            if (ag_takilmasi_us && paket_ani % kTakilmaAraligi >= kTakilmaAraligi - ag_takilmasi_us)
                paket_ani += kTakilmaAraligi - paket_ani % kTakilmaAraligi;
            int64_t tik_ani = tik * kTik + gec_uyanma[size_t(tik) % gec_uyanma.size()];
            if (takilma_us && tik * kTik >= 4'000'000 && (tik - 1) * kTik < 4'000'000) tik_ani += takilma_us;
            if (std::min(paket_ani, tik_ani) > sure_us) break;
            if (paket_ani <= tik_ani) {
                // decoded into 1,024-frame blocks, each stamped with its own time; the packet is
                // one arrival on the line
                const uint64_t hedef = uint64_t((paket_basi + p) * 96'000 / 1'000'000) & ~uint64_t(1);
                const auto damga = [](uint64_t ornek) { return int64_t(ornek / 2) * 1'000'000 / 48'000; };
                if (yazilan < hedef &&
                    saat.gelen(CanliSaat::Akis::Ses, damga(yazilan), damga(hedef), paket_ani) != CanliSaat::Degisim::Yok &&
                    ses_basladi)
                    ++s.kayma_sayisi;
                while (yazilan < hedef) {
                    const uint64_t parca = std::min<uint64_t>(2'048, hedef - yazilan);
                    t.canli_yaz(sirali(parca, yazilan + 1), damga(yazilan), *saat.gecikme_us());  // from 1: 0 is silence
                    yazilan += parca;
                }
                paket_basi += p;
                ++paket;
            } else {
                if (saat.ilerle(tik_ani)) {
                    t.canli_gecikme(*saat.gecikme_us());
                    if (ses_basladi) ++s.kayma_sayisi;
                }
                const uint64_t vade = uint64_t(tik_ani) * 48'000 / 1'000'000;
                if (vade > okunan_kare) {
                    t.oku(0, (vade - okunan_kare) * 2, v, an_us(int64_t(okunan_kare) * 1'000'000 / 48'000));
                    for (size_t j = 0; j < v.size(); j += 2) {
                        if (v[j] == 0.0f) continue;
                        ses_basladi = true;
                        const double okundu_us = double(okunan_kare + j / 2) * 1e6 / 48'000;
                        const double vade_us = double(v[j] - 1.0f) / 2 * 1e6 / 48'000 + double(*saat.gecikme_us());
                        s.en_buyuk_kayma_ms = std::max(s.en_buyuk_kayma_ms, std::fabs(okundu_us - vade_us) / 1000);
                    }
                    s.okunan.insert(s.okunan.end(), v.begin(), v.end());
                    okunan_kare = vade;
                }
                tik = std::max(tik + 1, tik_ani / kTik + 1);  // a stall swallows the ticks inside it
            }
        }
        s.son_gecikme_us = *saat.gecikme_us();
        return s;
    }
};

// Counts what follows the first sound: silent samples, and places where the sound skips or repeats.
std::pair<size_t, size_t> bosluk_ve_atlama(const std::vector<float>& okunan, size_t& bas) {
    size_t i = 0;
    while (i < okunan.size() && okunan[i] == 0.0f) ++i;
    bas = i;
    size_t bosluk = 0, atlama = 0;
    for (++i; i < okunan.size(); ++i) {
        if (okunan[i] == okunan[i - 1] + 1.0f) continue;
        if (okunan[i] == 0.0f) ++bosluk;
        else if (okunan[i - 1] != 0.0f) ++atlama;
    }
    return {bosluk, atlama};
}

// Whatever the packing (up to two seconds a packet), the jitter of arrivals, a sender's clock off by
// 0.2 %, a stall of the media line or network stalls within the connection's latency, every sample
// is read at its due time on the line (the time its pictures are shown at), without silence once
// the sound has begun, skipping or repeating only where the line moved, and the line does not move
// for a stall within the latency.
TEST(SesTamponu, CanliGirisPaketBoyuTablosu) {
    struct Durum {
        const char* ad;
        int64_t paket_us;    // sound per packet
        double hiz;          // sender's clock against ours
        int64_t takilma_us;  // one media-line stall of this length at 4 s (0: none)
        int64_t ag_takilmasi_us = 0;  // the network holds the packets this long every 4 s
        int64_t gecikme_payi_us = CanliSaat::kEnAzGecikmePayi_us;
        int en_cok_kayma = 2;  // line moves once the sound began
    };
    const Durum durumlar[] = {
        {"21 ms", 21'333, 1.0, 0},      {"128 ms", 128'000, 1.0, 0},   {"341 ms", 341'333, 1.0, 0},
        {"500 ms", 500'000, 1.0, 0},    {"341 ms, sender 0.2 % fast", 341'333, 1.002, 0},
        {"341 ms, sender 0.2 % slow", 341'333, 0.998, 0}, {"21 ms, 400 ms stall", 21'333, 1.0, 400'000},
        {"341 ms, 400 ms stall", 341'333, 1.0, 400'000},
        {"2 s", 2'000'000, 1.0, 0, 0, CanliSaat::kEnAzGecikmePayi_us, 0},
        {"2 s, latency 500 ms, network stalls of 300 ms", 2'000'000, 1.0, 0, 300'000, 500'000, 0},
        {"21 ms, latency 500 ms, network stalls of 300 ms", 21'333, 1.0, 0, 300'000, 500'000, 0},
        {"341 ms, latency 500 ms, network stalls of 300 ms", 341'333, 1.0, 0, 300'000, 500'000, 0},
        {"21 ms, latency 500 ms, network stalls of 300 ms, sender 0.2 % slow", 21'333, 0.998, 0, 300'000, 500'000, 0},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto s = CanliSinama::calistir([&](int64_t) { return d.paket_us; }, d.hiz, d.takilma_us,
                                             {0, 9'000, 3'000, 14'000, 6'000, 0, 22'000}, {0, 2'000, 11'000, 5'000},
                                             10'000'000, d.ag_takilmasi_us, d.gecikme_payi_us);
        size_t bas = 0;
        const auto [bosluk, atlama] = bosluk_ve_atlama(s.okunan, bas);
        ASSERT_LT(bas, s.okunan.size()) << "no sound at all";
        EXPECT_LE(bas, size_t((2 * d.paket_us + d.gecikme_payi_us) * 96 / 1000))
            << "the first sound comes within two packets' time and the latency";
        EXPECT_EQ(bosluk, 0u) << "silent samples after the sound began";
        EXPECT_LE(atlama, size_t(s.kayma_sayisi)) << "skips or repeats where the line did not move";
        EXPECT_LE(s.kayma_sayisi, d.en_cok_kayma) << "the line moves seldom";
        EXPECT_LE(s.en_buyuk_kayma_ms, 0.1) << "a sample read off its due time";
    }
}

// A sender that starts quiet packs its tiny frames a third of a second at a time (ffmpeg's TS muxer
// flushes quiet AAC by time, 34,816 samples), then, once the action starts, in packets of 128 ms.
// The time line follows the packets down within three seconds of the change, with one skip, and
// the sound stays on it (with its pictures) throughout, without silence.
TEST(SesTamponu, SessizBaslayanGondericidenSonraZamanCizgisiIner) {
    const auto s = CanliSinama::calistir([](int64_t i) { return i < 9 ? 362'667 : 128'000; }, 1.0, 0, {0}, {0},
                                         9'000'000);
    // (stamps are whole microseconds: a packet's first block comes a few of them later than 128 ms)
    EXPECT_LE(s.son_gecikme_us, 128'100 + CanliSaat::kEnAzGecikmePayi_us);
    size_t bas = 0;
    const auto [bosluk, atlama] = bosluk_ve_atlama(s.okunan, bas);
    ASSERT_LT(bas, s.okunan.size()) << "no sound at all";
    EXPECT_EQ(bosluk, 0u) << "silent samples after the sound began";
    EXPECT_EQ(atlama, 1u) << "the surplus is left out at once, not step by step";
    EXPECT_LE(s.en_buyuk_kayma_ms, 0.1) << "a sample read off its due time";
}

TEST(SesTamponu, OnSaniyeYazinca192000Kalir) {
    SesTamponu t;
    for (size_t i = 0; i < 100; ++i) t.yaz(sirali(9'600, i * 9'600), 0);
    EXPECT_EQ(t.son() - t.taban(), 192'000u);
    EXPECT_EQ(t.taban(), 960'000u - 192'000u);
    // one oversized block keeps only its newest part
    SesTamponu b;
    b.yaz(sirali(200'000), 0);
    EXPECT_EQ(b.taban(), 8'000u);
    auto v = b.oku(0, 1, simdi());
    EXPECT_EQ(v[0], 176'000.0f);
}

TEST(SesTamponu, DuvarSaatiResimleBirlikteIlerler) {
    SesTamponu t;
    const Ani t0 = simdi();
    t.baslangic_isaretle(t0);
    t.yaz(sirali(96'000), 0);  // anchor = 0
    EXPECT_EQ(t.oku(0, 2, t0 + 250ms)[0], 24'000.0f);
    EXPECT_EQ(t.oku(1, 2, t0 + 250ms + 10us)[0], 24'000.0f) << "0.96 sample rounds down to even";
    EXPECT_EQ(t.oku(2, 2, t0 - 1s)[0], 0.0f) << "before the instant counts as zero";
    // the clock runs past the written end: the read starts at the end (silence)
    EXPECT_EQ(t.oku(3, 2, t0 + 3s), std::vector<float>(2, 0.0f));
    // the meter measures the 4,800 samples before the (clamped) position
    EXPECT_EQ(t.tepe_seviyesi(t0 + 3s), 95'999.0f);
    EXPECT_EQ(t.tepe_seviyesi(t0 + 500ms), 47'999.0f);
    // an offset into the pass moves the anchor back: sound written 0.5 s into the pass
    SesTamponu u;
    u.baslangic_isaretle(t0);
    u.yaz(sirali(96'000), 500'000);  // anchor = -48,000
    EXPECT_EQ(u.oku(0, 2, t0 + 750ms)[0], 24'000.0f);
}

TEST(SesTamponu, TepeSeviyesiSonuSayilarSayar) {
    SesTamponu t;
    std::vector<float> v(10'000, 0.1f);
    v[9'000] = -0.7f;
    v[9'001] = NAN;
    v[9'002] = INFINITY;
    v[100] = 0.9f;  // older than 50 ms
    t.yaz(v, 0);
    EXPECT_FLOAT_EQ(t.tepe_seviyesi(), 0.7f);
    SesTamponu bos;
    EXPECT_EQ(bos.tepe_seviyesi(), 0.0f);
}

TEST(SesKuyrugu, YeniOnSaniyeCiftSayiAtilir) {
    struct Durum {
        size_t once, ekle, kalan;
    } durumlar[] = {{9'000, 601, 9'599}, {9'000, 600, 9'600}, {0, 20'000, 9'600}, {0, 20'001, 9'599}, {100, 100, 200}};
    for (const auto& d : durumlar) {
        SesKuyrugu q;
        q.etkinlestir(true);
        q.ekle(sirali(d.once));
        q.ekle(sirali(d.ekle, d.once));
        EXPECT_EQ(q.boyut(), d.kalan) << d.once << " + " << d.ekle;
    }
    // the newest samples stay, left and right in place
    SesKuyrugu q;
    q.etkinlestir(true);
    q.ekle(sirali(9'000));
    q.ekle(sirali(601, 9'000));
    std::vector<float> sol, sag;
    q.ciftleri_al(2, sol, sag);
    EXPECT_EQ(sol, (std::vector<float>{2, 4}));
    EXPECT_EQ(sag, (std::vector<float>{3, 5}));
}

TEST(SesKuyrugu, KapaliyaEklenmezKapatmakBosaltir) {
    SesKuyrugu q;
    q.ekle(sirali(100));
    EXPECT_EQ(q.boyut(), 0u);
    q.etkinlestir(true);
    q.ekle(sirali(101));
    std::vector<float> sol, sag;
    q.ciftleri_al(1000, sol, sag);
    EXPECT_EQ(sol.size(), 50u) << "taken while two samples remain";
    EXPECT_EQ(q.boyut(), 1u);
    q.etkinlestir(false);
    EXPECT_EQ(q.boyut(), 0u);
    q.etkinlestir(true);
    q.ekle(sirali(10));
    q.kir();
    q.ciftleri_al(10, sol, sag);
    EXPECT_TRUE(sol.empty());
}

TEST(SesGecmisi, BosluklarOrtusmelerVeYenidenBaslama) {
    const Ani an = simdi();
    const int64_t t = 5'000'000;
    {
        SesGecmisi g;
        g.yaz(0, t, sirali(960), an);  // disabled: nothing
        EXPECT_EQ(g.boyut(), 0u);
        g.ac_kapa(true);
        g.yaz(0, t, sirali(96'000), an);  // 1 s
        EXPECT_EQ(g.baslangic_us(), t);
        g.yaz(0, t + 2'000'000, std::vector<float>(960, 1.0f), an);  // 1 s after the end
        EXPECT_EQ(g.boyut(), 96'000u + 96'000u + 960u);
        auto p = g.pencere_oku(t + 1'000'000, 1'010'000);
        ASSERT_TRUE(p);
        EXPECT_EQ((*p)[95'999], 0.0f);
        EXPECT_EQ((*p)[96'000], 1.0f);
    }
    {  // a 10 ms overlap loses its first 960 samples; an overlap longer than the block adds nothing
        SesGecmisi g;
        g.ac_kapa(true);
        g.yaz(0, t, sirali(96'000), an);
        g.yaz(0, t + 990'000, sirali(2'000), an);
        EXPECT_EQ(g.boyut(), 96'000u + 1'040u);
        g.yaz(0, t, sirali(500), an);
        EXPECT_EQ(g.boyut(), 96'000u + 1'040u);
    }
    {  // gaps within ±40 µs change nothing; 2.5 s after the end restarts at the block's time
        SesGecmisi g;
        g.ac_kapa(true);
        g.yaz(0, t, sirali(96'000), an);
        g.yaz(0, t + 1'000'040, sirali(2), an);
        EXPECT_EQ(g.boyut(), 96'002u);
        g.yaz(0, t + 3'500'000, sirali(4), an);
        EXPECT_EQ(g.boyut(), 4u);
        EXPECT_EQ(g.baslangic_us(), t + 3'500'000);
    }
    {  // 16 s cap: the oldest goes and the start moves with it
        SesGecmisi g;
        g.ac_kapa(true);
        for (int i = 0; i < 17; ++i) g.yaz(0, t + i * 1'000'000, sirali(96'000), an);
        EXPECT_EQ(g.boyut(), 1'536'000u);
        EXPECT_EQ(g.baslangic_us(), t + 1'000'000);
        g.ac_kapa(false);
        EXPECT_EQ(g.boyut(), 0u);
    }
}

// A full history written block by block at a frame rate whose block is not a whole number of
// microseconds (30 fps: 1,600 frames, 33,333.3 µs), stamped as the recording's sound path stamps
// them (its start plus its frames, rounded down). Long after the history is full it still holds
// exactly the newest 16 s, every sample in order with no silence put in, and a block's window
// begins at that block's own samples.
TEST(SesGecmisi, DoluGecmisKareHizindaKaymaz) {
    const Ani an = simdi();
    const int64_t t0 = 7'000'000;
    for (const int fps : {25, 30, 60}) {
        SCOPED_TRACE(fps);
        SesGecmisi g;
        g.ac_kapa(true);
        const size_t blok = size_t(48'000 / fps) * 2;
        const int adet = fps * 40;  // 40 s: 24 s of drops beyond the first 16
        const auto zaman = [&](int i) { return t0 + int64_t(i) * int64_t(blok / 2) * 1'000'000 / 48'000; };
        for (int i = 0; i < adet; ++i) g.yaz(1, zaman(i), sirali(blok, size_t(i) * blok), an);
        ASSERT_EQ(g.boyut(), SesGecmisi::kKapasite);
        const size_t toplam = size_t(adet) * blok, ilk = toplam - SesGecmisi::kKapasite;
        EXPECT_EQ(g.baslangic_us(), t0 + int64_t(ilk / 2) * 1'000'000 / 48'000);
        auto hepsi = g.pencere_oku(g.baslangic_us(), 16'000'000);
        ASSERT_TRUE(hepsi);
        ASSERT_EQ(hepsi->size(), SesGecmisi::kKapasite);
        size_t yanlis = 0;
        for (size_t i = 0; i < hepsi->size(); ++i)
            if ((*hepsi)[i] != float(ilk + i) && yanlis++ == 0)
                ADD_FAILURE() << "sample " << i << " of the history is " << (*hepsi)[i] << ", not " << ilk + i;
        EXPECT_EQ(yanlis, 0u);
        for (const int i : {adet - 16 * fps + 1, adet - 8 * fps, adet - 1}) {
            auto p = g.pencere_oku(zaman(i), int64_t(blok / 2) * 1'000'000 / 48'000);
            ASSERT_TRUE(p) << i;
            ASSERT_FALSE(p->empty()) << i;
            // The stamp is rounded down, so it may lie in the frame before the block's first.
            const float bas = float(size_t(i) * blok);
            EXPECT_TRUE(p->front() == bas || p->front() == bas - 2) << "block " << i << " read from its own time: "
                                                                      << p->front() << ", not " << bas;
        }
    }
}

TEST(SesGecmisi, YaziciOnceligi) {
    SesGecmisi g;
    g.ac_kapa(true);
    const Ani an = simdi();
    const int64_t t = 1'000'000;
    // writer 0 every 10 ms: writers 1 and 2 add nothing
    for (int i = 0; i < 10; ++i) {
        g.yaz(0, t + i * 10'000, std::vector<float>(960, 0.5f), an + i * 10ms);
        g.yaz(1, t + i * 10'000, std::vector<float>(960, 0.25f), an + i * 10ms + 1ms);
        g.yaz(2, t + i * 10'000, std::vector<float>(960, 0.125f), an + i * 10ms + 2ms);
    }
    EXPECT_EQ(g.boyut(), 9'600u);
    // 249 ms after writer 0's last write: refused; 250 ms: writer 1 accepted
    const Ani son0 = an + 90ms;
    g.yaz(1, t + 100'000, std::vector<float>(960, 0.25f), son0 + 249ms);
    EXPECT_EQ(g.boyut(), 9'600u);
    g.yaz(1, t + 100'000, std::vector<float>(960, 0.25f), son0 + 250ms);
    EXPECT_EQ(g.boyut(), 10'560u);
    // writer 2 still refused while writer 1 wrote within 250 ms
    g.yaz(2, t + 110'000, std::vector<float>(960, 0.125f), son0 + 400ms);
    EXPECT_EQ(g.boyut(), 10'560u);
    g.yaz(2, t + 110'000, std::vector<float>(960, 0.125f), son0 + 500ms);
    EXPECT_EQ(g.boyut(), 11'520u);
    // an instant earlier than a lower writer's last write refuses too
    g.yaz(1, t + 120'000, std::vector<float>(960, 0.25f), an);
    EXPECT_EQ(g.boyut(), 11'520u);
}

TEST(SesGecmisi, PencereOkuma) {
    SesGecmisi g;
    const Ani an = simdi();
    EXPECT_FALSE(g.pencere_oku(0, 1'000'000)) << "empty";
    g.ac_kapa(true);
    const int64_t t = 10'000'000;
    g.yaz(0, t, std::vector<float>(96'000, 0.5f), an);
    auto p = g.pencere_oku(t - 1'000'000, 2'000'000);  // starts 1 s early
    ASSERT_TRUE(p);
    ASSERT_EQ(p->size(), 192'000u);
    EXPECT_EQ(std::count(p->begin(), p->begin() + 96'000, 0.0f), 96'000) << "48,000 silent frames first";
    EXPECT_EQ((*p)[96'000], 0.5f);
    EXPECT_EQ(p->back(), 0.5f);
    EXPECT_FALSE(g.pencere_oku(t - 1'000'000, 1'000'000)) << "ends at the start";
    EXPECT_FALSE(g.pencere_oku(t + 1'000'000, 1'000'000)) << "begins at the end";
    auto bos = g.pencere_oku(t, 10);
    ASSERT_TRUE(bos);
    EXPECT_TRUE(bos->empty()) << "zero frames";
    g.kir();
    EXPECT_FALSE(g.pencere_oku(t, 1'000'000));
}

TEST(OrtakSes, ProgramSesiMikrofondan251msSonra) {
    OrtakSes o;
    o.kuyruk->etkinlestir(true);
    o.programdan_izlemeye(sirali(10), 1'000);
    EXPECT_EQ(o.kuyruk->boyut(), 10u) << "never fed by the microphone";
    o.son_mikrofon_izleme_ms->store(1'000);
    o.programdan_izlemeye(sirali(10), 1'250);
    EXPECT_EQ(o.kuyruk->boyut(), 10u);
    o.programdan_izlemeye(sirali(10), 1'251);
    EXPECT_EQ(o.kuyruk->boyut(), 20u);
}

// Every encoding slot of a stream reads the whole sound on its own: eight slots, eight readers.
TEST(SesTamponu, HerYayinYuvasininKendiOkuyucusu) {
    const Ani t0 = simdi();
    SesTamponu t;
    t.yaz(sirali(100'000), 0);
    const auto ilk = t.oku(2, 16, t0);
    EXPECT_NE(ilk, std::vector<float>(16, 0.0f));
    for (size_t yuva = 1; yuva < SesTamponu::kYayinOkuyucusu; ++yuva)
        EXPECT_EQ(t.oku(2 + yuva, 16, t0), ilk) << "slot " << yuva;
}

}  // namespace
}  // namespace yakalama
