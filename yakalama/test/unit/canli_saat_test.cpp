// A remote sender's time line: the connection's latency beyond each stream's latest arrival, raised
// at once when something comes within a small margin of its due time, lowered only on two whole
// windows of each stream's evidence and only by more than a step, started afresh only when a stream
// arrives far off its own earlier pace.
#include "yakalama/canli_saat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using yakalama::CanliSaat;
using A = CanliSaat::Akis;
using D = CanliSaat::Degisim;

struct Olay {
    int64_t simdi_ms;
    std::optional<int64_t> ilk_ms;  // an arrival whose first part is stamped this; none: a pass of the loop
    D beklenen;                     // for a pass: Yok, or Kaydi when it lowered the line
    int64_t gecikme_ms;             // the line (monotonic minus stamp) after the event
    A akis = A::Resim;
    std::optional<int64_t> son_ms = std::nullopt;  // the stamp of its end; none: a picture (the same)
};

TEST(CanliSaat, GelislerVePencereler) {
    struct Durum {
        const char* ad;
        int64_t gecikme_payi_ms;  // the connection's latency
        std::vector<Olay> olaylar;
    };
    const Durum durumlar[] = {
        {"the first arrival sets the line the latency beyond it; a stall and its burst within the latency "
         "leave it; an arrival within 30 ms of its due time raises it, the full latency beyond that",
         500,
         {{1000, 0, D::Yeniden, 1500}, {1040, 40, D::Yok, 1500}, {1400, 80, D::Yok, 1500},
          {1401, 120, D::Yok, 1500}, {1402, 160, D::Yok, 1500}, {1469, 0, D::Yok, 1500},
          {1552, 80, D::Kaydi, 1972}, {1560, 200, D::Yok, 1972}}},
        {"no latency below 120 ms is taken",
         50,
         {{1000, 0, D::Yeniden, 1120}, {1089, 0, D::Yok, 1120}, {1091, 0, D::Kaydi, 1211}}},
        {"a stall longer than the latency holds; two windows later the line catches up, once",
         120,
         {{1000, 0, D::Yeniden, 1120}, {1500, 0, D::Kaydi, 1620}, {1510, 500, D::Yok, 1620},
          {2000, std::nullopt, D::Yok, 1620},  // the first window only starts the evidence
          {2100, 1100, D::Yok, 1620}, {3000, std::nullopt, D::Yok, 1620},  // the stall is still in it
          {3100, 2100, D::Yok, 1620}, {4000, std::nullopt, D::Kaydi, 1120}, {4100, 3100, D::Yok, 1120},
          {5000, std::nullopt, D::Yok, 1120}}},
        {"down only by more than a step",
         120,
         {{1000, 0, D::Yeniden, 1120}, {1100, 0, D::Kaydi, 1220}, {2000, std::nullopt, D::Yok, 1220},
          {2100, 1030, D::Yok, 1220}, {3000, std::nullopt, D::Yok, 1220},
          {3100, 2030, D::Yok, 1220}, {4000, std::nullopt, D::Yok, 1220},  // exactly a step to spare: stays
          {4100, 3031, D::Yok, 1220}, {5000, std::nullopt, D::Yok, 1220},
          {5100, 4031, D::Yok, 1220}, {6000, std::nullopt, D::Kaydi, 1189}}},
        {"sound packed two seconds at a time: its first frame, two seconds later than the pictures, "
         "raises the line without starting it afresh, and windows without a packet keep its evidence",
         120,
         {{1000, 0, D::Yeniden, 1120}, {2000, std::nullopt, D::Yok, 1120}, {2040, 1040, D::Yok, 1120},
          {3000, 0, D::Kaydi, 3120, A::Ses, 2000}, {3001, std::nullopt, D::Yok, 3120},
          {3500, 2500, D::Yok, 3120}, {4001, std::nullopt, D::Yok, 3120},
          {4500, 3500, D::Yok, 3120}, {5000, 2000, D::Yok, 3120, A::Ses, 4000},
          {5001, std::nullopt, D::Yok, 3120}, {5500, 4500, D::Yok, 3120}, {6001, std::nullopt, D::Yok, 3120},
          {6500, 5500, D::Yok, 3120}, {7000, 4000, D::Yok, 3120, A::Ses, 6000}, {7001, std::nullopt, D::Yok, 3120}}},
        {"sound stamped 1.5 s after its pictures: the line stays on the pictures", 500,
         {{1000, 0, D::Yeniden, 1500}, {1000, 1500, D::Yok, 1500, A::Ses, 1521}, {1040, 40, D::Yok, 1500},
          {1021, 1521, D::Yok, 1500, A::Ses, 1542}, {1080, 80, D::Yok, 1500},
          {2000, std::nullopt, D::Yok, 1500}}},
        {"sound stamped 1.5 s before its pictures: the line waits for the sound, and stays", 500,
         {{1000, 0, D::Yeniden, 1500}, {1000, -1500, D::Kaydi, 3000, A::Ses, -1479}, {1040, 40, D::Yok, 3000},
          {1021, -1479, D::Yok, 3000, A::Ses, -1458}, {1080, 80, D::Yok, 3000}, {2000, std::nullopt, D::Yok, 3000},
          {2080, 1080, D::Yok, 3000}, {2100, -400, D::Yok, 3000, A::Ses, -379}, {3000, std::nullopt, D::Yok, 3000}}},
        {"the sender's clock jumps ahead, then back: the line starts afresh once each time, not again "
         "when the other stream follows",
         120,
         {{1000, 0, D::Yeniden, 1120}, {1000, 0, D::Yok, 1120, A::Ses, 21}, {1040, 10'040, D::Yeniden, -8880},
          {1041, 10'041, D::Yok, -8880, A::Ses, 10'062}, {1080, 10'080, D::Yok, -8880},
          {1120, 0, D::Yeniden, 1240}, {1121, 0, D::Yok, 1240, A::Ses, 21}}},
        {"a loop that did not pass for two windows has no evidence",
         120,
         {{1000, 0, D::Yeniden, 1120}, {1300, 0, D::Kaydi, 1420}, {1400, 300, D::Yok, 1420},
          {2000, std::nullopt, D::Yok, 1420}, {4500, std::nullopt, D::Yok, 1420},
          {4600, 3500, D::Yok, 1420}, {5600, std::nullopt, D::Yok, 1420}}},
        {"a stream that stops sending no longer holds the line up after four windows",
         120,
         {{1000, 0, D::Yeniden, 1120}, {1000, -500, D::Kaydi, 1620, A::Ses, 0}, {1500, 500, D::Yok, 1620},
          {2000, std::nullopt, D::Yok, 1620}, {2500, 1500, D::Yok, 1620}, {3000, std::nullopt, D::Yok, 1620},
          {3500, 2500, D::Yok, 1620}, {4000, std::nullopt, D::Yok, 1620}, {4500, 3500, D::Yok, 1620},
          {5000, std::nullopt, D::Yok, 1620}, {5500, 4500, D::Yok, 1620}, {6000, std::nullopt, D::Kaydi, 1120}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        CanliSaat s;
        s.gecikme_payi_koy(d.gecikme_payi_ms * 1000);
        uint64_t surum = s.surum();
        for (const auto& o : d.olaylar) {
            SCOPED_TRACE("at " + std::to_string(o.simdi_ms) + " ms");
            if (o.ilk_ms) {
                EXPECT_EQ(s.gelen(o.akis, *o.ilk_ms * 1000, o.son_ms.value_or(*o.ilk_ms) * 1000, o.simdi_ms * 1000),
                          o.beklenen);
                if (o.beklenen == D::Yeniden) {
                    EXPECT_EQ(s.surum(), ++surum);
                }
            } else {
                EXPECT_EQ(s.ilerle(o.simdi_ms * 1000), o.beklenen == D::Kaydi);
            }
            EXPECT_EQ(s.surum(), surum);
            ASSERT_TRUE(s.gecikme_us());
            EXPECT_EQ(*s.gecikme_us(), o.gecikme_ms * 1000);
            EXPECT_EQ(*s.vade_us(5'000), 5'000 + *s.gecikme_us());
        }
    }
}

TEST(CanliSaat, SifirlamaZamanCizgisiniSilerSurumuArtirir) {
    CanliSaat s;
    EXPECT_FALSE(s.vade_us(0));
    EXPECT_FALSE(s.ilerle(5'000'000));
    s.gecikme_payi_koy(800'000);
    s.gelen(A::Resim, 0, 0, 1'000'000);
    const uint64_t surum = s.surum();
    s.sifirla();
    EXPECT_FALSE(s.gecikme_us());
    EXPECT_GT(s.surum(), surum) << "pictures held for the old sender are due at once";
    EXPECT_EQ(s.gecikme_payi_us(), CanliSaat::kEnAzGecikmePayi_us) << "the next sender's latency is its own";
}

}  // namespace
