#include <gtest/gtest.h>

#include "sinama/sinama.h"

namespace {

TEST(ProgramGirisi, TanimsizBayrakUcIleBiter) {
    auto s = sinama::calistir({sinama::program_yolu(), "--tanimsiz"}, {}, 30);
    EXPECT_EQ(s.cikis_kodu, 3);
    EXPECT_EQ(s.hata, "HATA: tanınmayan bayrak: --tanimsiz\n");
    EXPECT_EQ(s.cikti, "");
}

TEST(ProgramGirisi, EksikKodekIkiIleBiter) {
    for (const char* kodek : {"libx264", "aac-kodlayici", "h264-cozucu", "aac-cozucu"}) {
        auto s = sinama::calistir({sinama::program_yolu(), "--tanimsiz"},
                                  {{"LD_PRELOAD", KODEK_GIZLE}, {"VAVUDEVI_GIZLI_KODEK", kodek}}, 30);
        EXPECT_EQ(s.cikis_kodu, 2) << kodek << "\n" << s.hata;
    }
    // The library alone hides nothing.
    auto s = sinama::calistir({sinama::program_yolu(), "--tanimsiz"}, {{"LD_PRELOAD", KODEK_GIZLE}}, 30);
    EXPECT_EQ(s.cikis_kodu, 3);
}

}  // namespace
