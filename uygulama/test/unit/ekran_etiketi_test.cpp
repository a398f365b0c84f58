// The output menu's display labels.
#include <gtest/gtest.h>

#include "uygulama/src/pencere/cikis_penceresi.h"

namespace {

TEST(EkranEtiketi, AdlarVeBuPencere) {
    struct Durum {
        std::string ad;
        uint64_t n;
        bool bu;
        std::string beklenen;
    };
    const Durum durumlar[] = {
        {"", 1, true, "Ekran 1 (1920×1080) · bu pencere"},
        {"  Monitor #12 ", 1, true, "Ekran 1 (1920×1080) · bu pencere"},
        {"Monitor #1a", 1, true, "Ekran 1 Monitor #1a (1920×1080) · bu pencere"},
        {"Monitor #", 1, false, "Ekran 1 Monitor # (1920×1080)"},
        {"DUMMY0", 1, true, "Ekran 1 DUMMY0 (1920×1080) · bu pencere"},
        {std::string("N\0çöp", 6), 2, false, "Ekran 2 N (1920×1080)"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(pencere::ekran_etiketi_metni(d.ad, d.n, 1920, 1080, d.bu), d.beklenen) << d.ad;
}

}  // namespace
