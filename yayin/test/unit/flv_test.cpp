#include "yayin/flv.h"

#include <gtest/gtest.h>

namespace {

using Bayt = std::vector<uint8_t>;

TEST(Flv, AacYapilandirmasi) {
    struct Durum {
        uint32_t hiz, kanal;
        std::optional<std::array<uint8_t, 2>> beklenen;
    } durumlar[] = {
        {48000, 2, std::array<uint8_t, 2>{0x11, 0x90}}, {44100, 1, std::array<uint8_t, 2>{0x12, 0x08}},
        {7350, 1, std::array<uint8_t, 2>{0x16, 0x08}},  {96000, 2, std::array<uint8_t, 2>{0x10, 0x10}},
        {22000, 2, std::nullopt},                       {48000, 0, std::nullopt},
        {48000, 6, std::nullopt},                       {12345, 2, std::nullopt},
    };
    for (const auto& d : durumlar) EXPECT_EQ(aac_ses_yapilandirmasi(d.hiz, d.kanal), d.beklenen) << d.hiz;
    EXPECT_EQ(flv_aac_baslik_etiketi({0x11, 0x90}), (Bayt{0xAF, 0x00, 0x11, 0x90}));
    EXPECT_EQ(flv_ham_aac_etiketi(Bayt{1, 2, 3}), (Bayt{0xAF, 0x01, 1, 2, 3}));
}

TEST(Flv, VideoGovdeleri) {
    Bayt ab(100, 0x44);
    Bayt g = flv_video_etiketi(false, ab);
    ASSERT_EQ(g.size(), 105u);
    EXPECT_EQ(Bayt(g.begin(), g.begin() + 5), (Bayt{0x27, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(flv_video_etiketi(true, Bayt{9})[0], 0x17);
    EXPECT_EQ(flv_avc_baslik_etiketi(Bayt{1, 2}), (Bayt{0x17, 0x00, 0x00, 0x00, 0x00, 1, 2}));
}

TEST(Flv, AvcYapilandirmaKaydi) {
    const Bayt sps = {0x67, 0x64, 0x00, 0x1F};
    const Bayt pps = {0x68, 0xEE, 0x3C, 0x80};
    auto k = avc_yapilandirma_kaydi_olustur(sps, pps);
    ASSERT_TRUE(k.has_value());
    EXPECT_EQ(*k, (Bayt{0x01, 0x64, 0x00, 0x1F, 0xFF, 0xE1, 0x00, 0x04, 0x67, 0x64, 0x00, 0x1F, 0x01, 0x00, 0x04,
                        0x68, 0xEE, 0x3C, 0x80}));
    EXPECT_EQ(k->size(), 4 + 11 + pps.size());
    EXPECT_FALSE(avc_yapilandirma_kaydi_olustur(Bayt{0x67, 0x64, 0x00}, pps).has_value());
    EXPECT_FALSE(avc_yapilandirma_kaydi_olustur(sps, Bayt{}).has_value());
    EXPECT_FALSE(avc_yapilandirma_kaydi_olustur(Bayt(65536, 0x67), pps).has_value());
    EXPECT_TRUE(avc_yapilandirma_kaydi_olustur(Bayt(65535, 0x67), Bayt(65535, 0x68)).has_value());
}

TEST(Flv, ParametreKumeleri) {
    const Bayt b = {0x00, 0x02, 0xAA, 0xBB, 0x00, 0x03, 0xCC};  // one whole entry, half of another
    size_t konum = 0;
    EXPECT_FALSE(avc_parametre_kumelerini_oku(b, konum, 2).has_value());
    auto bir = avc_parametre_kumelerini_oku(b, konum, 1);
    ASSERT_TRUE(bir.has_value());
    EXPECT_EQ(*bir, (std::vector<Bayt>{{0xAA, 0xBB}}));
    EXPECT_EQ(konum, 4u);
    size_t k2 = 3;
    auto sifir = avc_parametre_kumelerini_oku(b, k2, 0);
    ASSERT_TRUE(sifir.has_value());
    EXPECT_TRUE(sifir->empty());
    EXPECT_EQ(k2, 3u);
    size_t son = 7;
    EXPECT_FALSE(avc_parametre_kumelerini_oku(b, son, 1).has_value());
}

}  // namespace
