// The on-air content's edits: media ids that never come back, the library's limits, and the lower
// thirds' cleaning.
#include <gtest/gtest.h>

#include "uygulama/src/veri/icerik.h"

namespace {

TEST(YayinIcerigi, MedyaEklemeVeSilme) {
    YayinIcerigi c;
    auto bos = c.medya_ekle(" \n ", "a.png");
    ASSERT_FALSE(bos);
    EXPECT_EQ(bos.hata(), MedyaEklemeHatasi::BosAd);
    for (int i = 0; i < 24; ++i) ASSERT_TRUE(c.medya_ekle("m", "a.png"));
    auto dolu = c.medya_ekle("m", "a.png");
    ASSERT_FALSE(dolu);
    EXPECT_EQ(dolu.hata(), MedyaEklemeHatasi::KutuphaneDolu);
    EXPECT_EQ(c.son_medya_id, 24u);

    c.yayindaki_medya = 1;
    c.yayindaki_medya_id = 5;
    c.medya_sil(6);
    EXPECT_EQ(c.yayindaki_medya, 1u);
    c.medya_sil(5);
    EXPECT_EQ(c.yayindaki_medya, 0u);
    EXPECT_EQ(c.medya.size(), 22u);
    c.medya_sil(99);
    EXPECT_EQ(c.medya.size(), 22u);
}

TEST(YayinIcerigi, AltBantEkleme) {
    YayinIcerigi c;
    c.alt_bant_ekle(" \t\x01 ", "atlanir");
    EXPECT_TRUE(c.alt_bantlar.empty());
    c.alt_bant_ekle("  Ali \n Veli ", std::string(60, 'u'));
    ASSERT_EQ(c.alt_bantlar.size(), 1u);
    EXPECT_EQ(c.alt_bantlar[0].ad, "Ali Veli");
    EXPECT_EQ(c.alt_bantlar[0].unvan, std::string(48, 'u'));
    for (int i = 0; i < 20; ++i) c.alt_bant_ekle("x", "");
    EXPECT_EQ(c.alt_bantlar.size(), 12u);
}

}  // namespace
