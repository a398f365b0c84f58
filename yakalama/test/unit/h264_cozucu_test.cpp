// The decoder's byte work: reading the configuration record and turning length-prefixed access
// units into the Annex B stream libavcodec takes.
#include <gtest/gtest.h>

#include "yakalama/src/h264_cozucu.h"

namespace yakalama::telefon {
namespace {

using Baytlar = std::vector<uint8_t>;

const Baytlar kSps1 = {0x67, 0x64, 0x00, 0x1F};
const Baytlar kSps2 = {0x67, 0x42, 0xC0, 0x1E, 0x99};
const Baytlar kPps = {0x68, 0xEE, 0x3C, 0x80};

Baytlar kayit(uint8_t boy_bayti, const std::vector<Baytlar>& sps, const std::vector<Baytlar>& pps) {
    Baytlar k = {1, 0x64, 0x00, 0x1F, boy_bayti, uint8_t(0xE0 | sps.size())};
    for (const auto& s : sps) {
        k.push_back(uint8_t(s.size() >> 8));
        k.push_back(uint8_t(s.size()));
        k.insert(k.end(), s.begin(), s.end());
    }
    k.push_back(uint8_t(pps.size()));
    for (const auto& p : pps) {
        k.push_back(uint8_t(p.size() >> 8));
        k.push_back(uint8_t(p.size()));
        k.insert(k.end(), p.begin(), p.end());
    }
    return k;
}

Baytlar basla(const Baytlar& nal) {
    Baytlar b = {0, 0, 0, 1};
    b.insert(b.end(), nal.begin(), nal.end());
    return b;
}

Baytlar ekle(Baytlar a, const Baytlar& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(H264Yapilandirma, BozukKayitlarReddedilir) {
    const Baytlar iyi = kayit(0xFF, {kSps1}, {kPps});
    Baytlar sifirla_baslayan = iyi;
    sifirla_baslayan[0] = 0;
    Baytlar pps_sayisi_yok = kayit(0xFF, {kSps1}, {});
    pps_sayisi_yok.pop_back();  // the PPS count byte itself
    Baytlar kisa_sps = iyi;
    kisa_sps.resize(6 + 2 + 2);  // the SPS length says 4, two bytes follow
    Baytlar uzun_pps = iyi;
    uzun_pps.pop_back();  // the PPS runs past the end

    struct Durum {
        const char* ad;
        Baytlar kayit;
    } durumlar[] = {
        {"alti bayt", Baytlar(iyi.begin(), iyi.begin() + 6)},
        {"surum 0", sifirla_baslayan},
        {"SPS sayisi 0", kayit(0xFF, {}, {kPps})},
        {"PPS sayisi 0", kayit(0xFF, {kSps1}, {})},
        {"PPS sayi bayti yok", pps_sayisi_yok},
        {"SPS sonu tasar", kisa_sps},
        {"PPS sonu tasar", uzun_pps},
        {"bos", {}},
    };
    for (const auto& d : durumlar) {
        auto r = yapilandirmayi_oku(d.kayit);
        ASSERT_FALSE(r) << d.ad;
        EXPECT_EQ(r.hata(), kYapilandirmaOkunamadi) << d.ad;
        auto c = h264_cozucuyu_kur(d.kayit, std::make_shared<KareYuvasi>());
        ASSERT_FALSE(c) << d.ad;
        EXPECT_EQ(c.hata(), kYapilandirmaOkunamadi) << d.ad;
    }
}

TEST(H264Yapilandirma, BaslikVeNalBoyu) {
    struct Durum {
        const char* ad;
        Baytlar kayit;
        Baytlar baslik;
        uint32_t nal_boyu;
    } durumlar[] = {
        {"bir SPS bir PPS, 4 bayt", kayit(0xFF, {kSps1}, {kPps}), ekle(basla(kSps1), basla(kPps)), 4},
        {"iki SPS sirasiyla", kayit(0xFD, {kSps1, kSps2}, {kPps}), ekle(ekle(basla(kSps1), basla(kSps2)), basla(kPps)),
         2},
        {"bir bayt", kayit(0xFC, {kSps1}, {kPps}), ekle(basla(kSps1), basla(kPps)), 1},
        {"sondaki fazla baytlar", ekle(kayit(0xFE, {kSps1}, {kPps}), {0xFD, 0xF8, 0xF8, 0}),
         ekle(basla(kSps1), basla(kPps)), 3},
    };
    for (const auto& d : durumlar) {
        auto r = yapilandirmayi_oku(d.kayit);
        ASSERT_TRUE(r) << d.ad;
        EXPECT_EQ(r->baslik, d.baslik) << d.ad;
        EXPECT_EQ(r->nal_boy_uzunlugu, d.nal_boyu) << d.ad;
    }
}

TEST(H264Yapilandirma, CozucuKurulurVeBaslikTutar) {
    auto c = h264_cozucuyu_kur(kayit(0xFD, {kSps1, kSps2}, {kPps}), std::make_shared<KareYuvasi>());
    ASSERT_TRUE(c) << c.hata();
    EXPECT_EQ((*c)->parametre_basligi, ekle(ekle(basla(kSps1), basla(kSps2)), basla(kPps)));
    EXPECT_EQ((*c)->nal_boy_uzunlugu, 2u);
    EXPECT_EQ((*c)->boyut_biliniyor, 0u);
}

TEST(H264ErisimBirimi, AnnexBCevirisi) {
    Baytlar uc_yuz(300);
    for (size_t i = 0; i < uc_yuz.size(); ++i) uc_yuz[i] = uint8_t(i * 7 + 1);
    const Baytlar baslik = ekle(basla(kSps1), basla(kPps));
    const Baytlar iki_nal = {0, 0, 0, 2, 0x65, 0x88, 0, 0, 0, 1, 0x06};
    struct Durum {
        const char* ad;
        Baytlar birim;
        uint32_t nal_boyu;
        bool anahtar;
        Baytlar beklenen;
    } durumlar[] = {
        {"iki NAL, anahtar kare basligi onde", iki_nal, 4, true,
         ekle(baslik, ekle(basla({0x65, 0x88}), basla({0x06})))},
        {"anahtar olmayan basliksiz", iki_nal, 4, false, ekle(basla({0x65, 0x88}), basla({0x06}))},
        {"son NAL fazla bayt ister", {0, 0, 0, 2, 0x41, 0x9A, 0, 0, 0, 9, 0x01, 0x02}, 4, false, basla({0x41, 0x9A})},
        {"yarim boy alani", {0, 0, 0, 1, 0x41, 0, 0}, 4, false, basla({0x41})},
        {"iki baytlik boy, 300 bayt", ekle({0x01, 0x2C}, uc_yuz), 2, false, basla(uc_yuz)},
        {"sifir boy yalniz baslangic kodu", {0, 0, 0, 0, 0, 0, 0, 1, 0x09}, 4, false, ekle({0, 0, 0, 1}, basla({0x09}))},
        {"bir baytlik boy", {2, 0x41, 0x01, 1, 0x0C}, 1, false, ekle(basla({0x41, 0x01}), basla({0x0C}))},
        {"bos birim anahtar", {}, 4, true, baslik},
    };
    for (const auto& d : durumlar) {
        const auto b = d.anahtar ? std::span<const uint8_t>(baslik) : std::span<const uint8_t>();
        EXPECT_EQ(annex_b(d.birim, d.nal_boyu, b), d.beklenen) << d.ad;
    }
}

}  // namespace
}  // namespace yakalama::telefon
