#include <gtest/gtest.h>

#include <vector>

#include "yayin/annexb.h"

namespace {

using Bayt = std::vector<uint8_t>;

std::vector<Bayt> birimler(const Bayt& akis) {
    std::vector<Bayt> c;
    for (auto b : annexb::nal_birimleri(akis)) c.emplace_back(b.begin(), b.end());
    return c;
}

TEST(AnnexB, NalBirimleriTablosu) {
    struct Durum {
        const char* ad;
        Bayt akis;
        std::vector<Bayt> beklenen;
    };
    const std::vector<Durum> durumlar = {
        {"empty", {}, {}},
        {"no start code", {0x67, 0x42, 0x00}, {}},
        {"3-byte codes", {0, 0, 1, 0x67, 0xAA, 0, 0, 1, 0x68, 0xBB}, {{0x67, 0xAA}, {0x68, 0xBB}}},
        // The leading zero of a 4-byte start code belongs to no unit.
        {"4-byte codes", {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x65, 0x88, 0x01}, {{0x09, 0xF0}, {0x65, 0x88, 0x01}}},
        {"garbage before the first code", {0x12, 0x34, 0, 0, 1, 0x41, 0x9A}, {{0x41, 0x9A}}},
        {"trailing zeros of the last unit", {0, 0, 1, 0x41, 0x9A, 0, 0}, {{0x41, 0x9A}}},
        {"empty unit between codes", {0, 0, 1, 0, 0, 1, 0x06, 0x05}, {{0x06, 0x05}}},
        {"code at the very end", {0, 0, 1, 0x67, 0, 0, 1}, {{0x67}}},
        // 00 00 03 is an emulation-prevention sequence inside a unit, not a start code.
        {"emulation prevention kept", {0, 0, 1, 0x65, 0, 0, 3, 1, 0x80}, {{0x65, 0, 0, 3, 1, 0x80}}},
    };
    for (const auto& d : durumlar) EXPECT_EQ(birimler(d.akis), d.beklenen) << d.ad;
}

TEST(AnnexB, NalTuruDusukBesBit) {
    const Bayt idr = {0x65}, sps = {0x67}, bos = {};
    EXPECT_EQ(annexb::nal_turu(idr), 5);
    EXPECT_EQ(annexb::nal_turu(sps), 7);
    EXPECT_EQ(annexb::nal_turu(bos), 0);
}

TEST(AnnexB, ErisimBirimi) {
    Bayt au = {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 1, 0x67, 5, 0, 0, 0, 1, 0x68, 6, 0, 0, 1, 0x65, 1, 2, 0, 0, 0, 0, 1, 0x06, 9};
    auto e = annexb::erisim_birimi_kur(au);
    EXPECT_TRUE(e.anahtar_kare);
    EXPECT_EQ(*e.sps, (Bayt{0x67, 5}));
    EXPECT_EQ(*e.pps, (Bayt{0x68, 6}));
    EXPECT_EQ(e.avcc, (Bayt{0, 0, 0, 3, 0x65, 1, 2, 0, 0, 0, 2, 0x06, 9}));
    // Only a delimiter and parameter sets: nothing for the decoder.
    auto bos = annexb::erisim_birimi_kur(Bayt{0, 0, 0, 1, 0x09, 0xF0, 0, 0, 1, 0x67, 5, 0, 0, 1, 0x68, 6});
    EXPECT_TRUE(bos.avcc.empty());
}

}  // namespace
