#include <gtest/gtest.h>

#include <algorithm>

#include "cikis/h264_kodlayici.h"
#include "cikis/sistem/yayin.h"

namespace {

using cikis::sistem::yayin::YayinKodlayici;

YayinKodlayici yeni() {
    auto y = cikis::sistem::yayin::kodlayiciyi_kur(cikis::islemci_kodlayicisi(), {64, 64, 30, 500'000}, false, {});
    EXPECT_TRUE(y.tamam());
    return std::move(y).deger();
}

std::vector<uint8_t> sps() { return {0x67, 0x64, 0x00, 0x1f, 0xac, 0xd9}; }
std::vector<uint8_t> sps2() { return {0x67, 0x64, 0x00, 0x28, 0xac, 0xd9, 0x40}; }
std::vector<uint8_t> pps() { return {0x68, 0xeb, 0xe3, 0xcb}; }

std::vector<uint8_t> ekle(std::initializer_list<std::pair<int, std::vector<uint8_t>>> birimler) {
    std::vector<uint8_t> v;
    for (auto& [baslangic, b] : birimler) {
        if (baslangic == 4) v.push_back(0);
        v.insert(v.end(), {0, 0, 1});
        v.insert(v.end(), b.begin(), b.end());
    }
    return v;
}

std::vector<uint8_t> uzunluklu(const std::vector<uint8_t>& b) {
    std::vector<uint8_t> v(4 + b.size());
    v[3] = uint8_t(b.size());
    std::copy(b.begin(), b.end(), v.begin() + 4);
    return v;
}

TEST(CiktiyiIsle, ParametreKumeleriVeErisimBirimi) {
    auto y = yeni();
    const std::vector<uint8_t> idr = {0x65, 0x88, 0x84, 0x00};
    auto v = ekle({{4, sps()}, {4, pps()}, {4, idr}});
    y.anahtar_kare_istegi = true;
    y.ciktiyi_isle(v.data(), v.size(), 1234);
    ASSERT_EQ(y.cikti.size(), 1u);
    // A NAL unit never ends in a zero byte: the one after the slice is stream padding.
    EXPECT_EQ(y.cikti[0].veri, uzunluklu({0x65, 0x88, 0x84}));
    EXPECT_TRUE(y.cikti[0].anahtar);
    EXPECT_EQ(y.cikti[0].zaman, 1234);
    ASSERT_TRUE(y.yapilandirma);
    EXPECT_EQ((*y.yapilandirma)[1], 0x64);
    EXPECT_FALSE(y.anahtar_kare_istegi);  // a key unit came out

    // AUD dropped, 3-byte start codes, a P slice; a later SPS/PPS leaves the record alone.
    const std::vector<uint8_t> p = {0x41, 0x9a, 0x00, 0x00, 0x03, 0x01};
    auto v2 = ekle({{3, {0x09, 0xf0}}, {3, sps2()}, {3, pps()}, {3, p}});
    const auto onceki = *y.yapilandirma;
    y.anahtar_kare_istegi = true;
    y.ciktiyi_isle(v2.data(), v2.size(), 2000);
    ASSERT_EQ(y.cikti.size(), 2u);
    EXPECT_EQ(y.cikti[1].veri, uzunluklu(p));
    EXPECT_FALSE(y.cikti[1].anahtar);
    EXPECT_EQ(*y.yapilandirma, onceki);
    EXPECT_TRUE(y.anahtar_kare_istegi);  // still owed

    // Only parameter sets: no access unit, counted as dropped.
    auto v3 = ekle({{4, sps()}, {4, pps()}});
    y.ciktiyi_isle(v3.data(), v3.size(), 3000);
    EXPECT_EQ(y.cikti.size(), 2u);
    EXPECT_EQ(y.atilan_cikti, 1u);
}

TEST(CiktiyiIsle, KisaSpsKayitYapmaz) {
    auto y = yeni();
    auto v = ekle({{4, {0x67, 0x64, 0x00}}, {4, pps()}, {4, {0x65, 0x88}}});
    y.ciktiyi_isle(v.data(), v.size(), 0);
    EXPECT_FALSE(y.yapilandirma);
    auto v2 = ekle({{4, sps()}, {4, pps()}, {4, {0x65, 0x88}}});
    y.ciktiyi_isle(v2.data(), v2.size(), 1);
    EXPECT_TRUE(y.yapilandirma);
}

TEST(YayinKodlayici, ResimsizKareVeDenemeResmi) {
    auto y = yeni();
    auto k = kare::yeni_kodlayici_karesi(64, 64);  // no pixels, no target
    auto r = y.kare_gonder(*k, 0, 0);
    ASSERT_FALSE(r.tamam());
    EXPECT_EQ(r.hata(), "yayın karesi çizilmemiş");
    EXPECT_EQ(y.kacan_kare, 1u);
    // The trial picture: the square is at (7L, 3L), 16 wide for H = 64.
    auto p = cikis::sistem::yayin::deneme_resmi(1, 64, 64);
    const uint8_t* kare_ici = &p[(size_t(3) * 64 + 7) * 4];
    EXPECT_GE(kare_ici[1], 200);
    EXPECT_GE(kare_ici[2], 240);
    EXPECT_EQ(kare_ici[3], 255);
    EXPECT_EQ(cikis::sistem::yayin::gecen_us(2, 500'999), 2'000'500);
}

}  // namespace
