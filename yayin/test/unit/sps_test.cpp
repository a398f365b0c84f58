// The SPS size reader on sets written bit by bit: sizes with and without a crop, the largest a
// phone may send and the ones refused, escaped bytes, and sets that end early or are no SPS.
#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "yayin/sps.h"
#include "yayin/test/sps_betigi.h"

namespace {

TEST(SpsBoyutu, YazilanBoyutlarGeriOkunur) {
    struct Durum {
        uint32_t w, h;
        bool yuksek;
        uint32_t kodlu_w, kodlu_h;
    } durumlar[] = {
        {16, 16, false, 16, 16},       {1920, 1080, false, 1920, 1088}, {1920, 1080, true, 1920, 1088},
        {4096, 4096, true, 4096, 4096}, {4112, 16, false, 4112, 16},     {8192, 8192, false, 8192, 8192},
        {16384, 16384, true, 16384, 16384}, {642, 362, false, 656, 368},
    };
    for (const auto& d : durumlar) {
        const auto b = sps::boyutu_oku(sps_betigi::sps(d.w, d.h, d.yuksek));
        ASSERT_TRUE(b) << d.w << "x" << d.h;
        EXPECT_EQ(b->genislik, d.w);
        EXPECT_EQ(b->yukseklik, d.h);
        EXPECT_EQ(b->kodlu_genislik, d.kodlu_w);
        EXPECT_EQ(b->kodlu_yukseklik, d.kodlu_h);
    }
}

TEST(SpsBoyutu, KisaYaDaSpsOlmayanOkunmaz) {
    const auto tam = sps_betigi::sps(1280, 720);
    for (size_t n = 0; n + 1 < tam.size(); ++n) {
        // Cut before the last byte that holds the sizes: never a size read from missing bits.
        const auto b = sps::boyutu_oku(std::span<const uint8_t>(tam.data(), n));
        if (b) EXPECT_EQ(b->genislik, 1280u) << n;
    }
    auto pps = sps_betigi::pps();
    EXPECT_FALSE(sps::boyutu_oku(pps));
    EXPECT_FALSE(sps::boyutu_oku({}));
    // A width of 2^32 macroblocks: more leading zeros than a value may have.
    const std::vector<uint8_t> uzun = {0x67, 66, 0, 30, 0x80 | 0x20, 0x00, 0x00, 0x00, 0x00, 0x00, 0x01};
    EXPECT_FALSE(sps::boyutu_oku(uzun));
}

TEST(SpsBoyutu, KacisBaytlariAtlanir) {
    // 00 00 00 in the body is written 00 00 03 00: the escaped set reads as the unescaped one. A
    // width of 2^23 macroblocks is 23 zero bits, a 1 and 23 zero bits again.
    const auto s = sps_betigi::sps(1u << 27, 16);
    bool kacisli = false;
    for (size_t i = 2; i < s.size(); ++i) kacisli |= s[i] == 3 && s[i - 1] == 0 && s[i - 2] == 0;
    ASSERT_TRUE(kacisli) << "the width must produce an escape for this case to mean something";
    const auto b = sps::boyutu_oku(s);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->genislik, 1u << 27);
    EXPECT_EQ(b->yukseklik, 16u);
}

}  // namespace
