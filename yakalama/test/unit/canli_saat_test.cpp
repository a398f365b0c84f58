// A remote sender's time line: late enough for its latest arrival, raised at once when something
// comes within the margin of its due time, lowered only on two whole windows of evidence and only by more than a step, started
// afresh when an arrival is far off it.
#include "yakalama/canli_saat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using yakalama::CanliSaat;
using D = CanliSaat::Degisim;
// The line stands this far beyond the latest arrival it was set by.
constexpr int64_t kPay = CanliSaat::kPay_us + CanliSaat::kFazlalik_us;

struct Olay {
    int64_t simdi_ms;
    std::optional<int64_t> sunum_ms;  // an arrival stamped this; none: only a pass of the loop
    D beklenen;                       // for a pass: Yok, or Kaydi when it lowered the line
    int64_t gecikme_ms;               // the latest arrival the line stands on after the event
};

TEST(CanliSaat, GelislerVePencereler) {
    struct Durum {
        const char* ad;
        std::vector<Olay> olaylar;
    };
    const Durum durumlar[] = {
        {"the first arrival sets the line; jitter within the margin leaves it; a later one raises it at once",
         {{1000, 0, D::Yeniden, 1000}, {1040, 40, D::Yok, 1000}, {1100, 100, D::Yok, 1000},
          {1115, 100, D::Yok, 1000}, {1500, 100, D::Kaydi, 1400}, {1520, 500, D::Yok, 1400}}},
        {"a sender whose packets shrink: down after two whole windows, to their latest",
         {{1000, 0, D::Yeniden, 1000}, {1360, 0, D::Kaydi, 1360}, {1720, 360, D::Yok, 1360},
          {2010, std::nullopt, D::Yok, 1360},  // the first window only starts the evidence
          {2100, 960, D::Yok, 1360}, {2230, 1100, D::Yok, 1360}, {3010, std::nullopt, D::Yok, 1360},
          {3100, 1980, D::Yok, 1360}, {3230, 2100, D::Yok, 1360}, {4020, std::nullopt, D::Kaydi, 1140}}},
        {"down only by more than a step",
         {{1000, 0, D::Yeniden, 1000}, {1050, 0, D::Kaydi, 1050}, {2000, std::nullopt, D::Yok, 1050},
          {2100, 1080, D::Yok, 1050}, {3000, std::nullopt, D::Yok, 1050},
          {3100, 2080, D::Yok, 1050}, {4000, std::nullopt, D::Yok, 1050},  // exactly a step to spare: stays
          {4100, 3081, D::Yok, 1050}, {5000, std::nullopt, D::Yok, 1050},
          {5100, 4081, D::Yok, 1050}, {6000, std::nullopt, D::Kaydi, 1019}}},
        {"a loop that did not pass for two windows has no evidence",
         {{1000, 0, D::Yeniden, 1000}, {1300, 0, D::Kaydi, 1300}, {1400, 300, D::Yok, 1300},
          {2000, std::nullopt, D::Yok, 1300}, {4500, std::nullopt, D::Yok, 1300},
          {4600, 3500, D::Yok, 1300}, {5600, std::nullopt, D::Yok, 1300}}},
        {"the sender's clock jumps ahead or back: the line starts afresh",
         {{1000, 0, D::Yeniden, 1000}, {1040, 40, D::Yok, 1000}, {1080, 10'000, D::Yeniden, -8920},
          {1120, 10'040, D::Yok, -8920}, {1160, 0, D::Yeniden, 1160}}},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        CanliSaat s;
        uint64_t surum = s.surum();
        for (const auto& o : d.olaylar) {
            SCOPED_TRACE("at " + std::to_string(o.simdi_ms) + " ms");
            if (o.sunum_ms) {
                EXPECT_EQ(s.gelen(*o.sunum_ms * 1000, o.simdi_ms * 1000), o.beklenen);
                if (o.beklenen == D::Yeniden) EXPECT_EQ(s.surum(), ++surum);
            } else {
                EXPECT_EQ(s.ilerle(o.simdi_ms * 1000), o.beklenen == D::Kaydi);
            }
            EXPECT_EQ(s.surum(), surum);
            ASSERT_TRUE(s.gecikme_us());
            EXPECT_EQ(*s.gecikme_us(), o.gecikme_ms * 1000 + kPay);
            EXPECT_EQ(*s.vade_us(5'000), 5'000 + *s.gecikme_us());
        }
    }
}

TEST(CanliSaat, SifirlamaZamanCizgisiniSilerSurumuArtirir) {
    CanliSaat s;
    EXPECT_FALSE(s.vade_us(0));
    EXPECT_FALSE(s.ilerle(5'000'000));
    s.gelen(0, 1'000'000);
    const uint64_t surum = s.surum();
    s.sifirla();
    EXPECT_FALSE(s.gecikme_us());
    EXPECT_GT(s.surum(), surum) << "pictures held for the old sender are due at once";
}

}  // namespace
