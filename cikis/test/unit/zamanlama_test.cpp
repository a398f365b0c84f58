#include <gtest/gtest.h>

#include "cikis/kaydedici.h"
#include "cikis/sistem/klip.h"

namespace {

kare::Nv12Tamponu tampon() { return std::make_shared<const std::vector<uint8_t>>(6, 0); }

TEST(KareSirasi, SurelerBirGeridenYazilir) {
    cikis::KareSirasi s;
    std::vector<cikis::YazilacakKare> yazilan;
    for (uint32_t ns : {0u, 33'333'000u, 66'666'000u}) {
        const int64_t t = s.zaman(0, ns);
        if (auto y = s.kabul(tampon(), t)) yazilan.push_back(*y);
    }
    if (auto y = s.son(30)) yazilan.push_back(*y);
    ASSERT_EQ(yazilan.size(), 3u);
    EXPECT_EQ(yazilan[0].zaman, 0);
    EXPECT_EQ(yazilan[1].zaman, 33'333);
    EXPECT_EQ(yazilan[2].zaman, 66'666);
    for (auto& y : yazilan) EXPECT_EQ(y.sure, 33'333);
    EXPECT_FALSE(s.son(30));
}

TEST(KareSirasi, EsitVeGeriZamanlarBirMikrosaniyeArtar) {
    cikis::KareSirasi s;
    EXPECT_EQ(s.zaman(1, 0), 1'000'000);
    (void)s.kabul(tampon(), s.zaman(1, 0));
    const int64_t t2 = s.zaman(1, 0);
    EXPECT_EQ(t2, 1'000'001);
    auto y = s.kabul(tampon(), t2);
    ASSERT_TRUE(y);
    EXPECT_EQ(y->sure, 1);
    EXPECT_EQ(s.zaman(0, 5), 1'000'002);  // earlier than the last: last + 1
    EXPECT_EQ(s.zaman(UINT64_MAX, 0), INT64_MAX - 1);
    cikis::KareSirasi bos;
    EXPECT_EQ(bos.son(0).has_value(), false);
    (void)bos.kabul(tampon(), 0);
    EXPECT_EQ(bos.son(0)->sure, 1'000'000);  // fps 0 counts as 1
}

TEST(KareSirasi, GeriKalmaOnAltidaAtlar) {
    EXPECT_FALSE(cikis::kodlayici_geride(15, 0));
    EXPECT_TRUE(cikis::kodlayici_geride(16, 0));
    EXPECT_FALSE(cikis::kodlayici_geride(115, 100));
    EXPECT_TRUE(cikis::kodlayici_geride(116, 100));
    EXPECT_FALSE(cikis::kodlayici_geride(3, 5));
}

TEST(SesYeri, Yerlesim) {
    const int64_t bas = 10'000'000;
    struct Durum {
        const char* ad;
        int64_t son_once;
        int64_t yakalama;
        int64_t kare;
        std::optional<int64_t> yer;
        int64_t son_sonra;
    } durumlar[] = {
        // Captured 50 ms before the start, 100 ms long: written at 0.
        {"erken", 0, bas - 50'000, 4800, 0, 4800},
        // Ends before the start: dropped.
        {"baslangictan once", 0, bas - 100'000, 4800, std::nullopt, 0},
        {"tam sinirda biten", 0, bas - 100'000, 4799, std::nullopt, 0},
        // Overlaps the block before: starts at its end.
        {"cakisan", 4800, bas + 50'000, 1024, 4800, 5824},
        // After a gap: at its own time (the writer fills the gap with silence).
        {"bosluk", 4800, bas + 200'000, 1024, 9600, 10624},
        {"bos paket", 0, bas, 0, std::nullopt, 0},
    };
    for (const auto& d : durumlar) {
        int64_t son = d.son_once;
        EXPECT_EQ(cikis::ses_yeri(son, d.yakalama, bas, d.kare), d.yer) << d.ad;
        EXPECT_EQ(son, d.son_sonra) << d.ad;
    }
}

namespace k = cikis::sistem::klip;

TEST(KlipZamani, ParcaYerlesimi) {
    {
        // Starts 0 and 2 s, own samples from 0: the second part's first sample lands at 2 s.
        k::KlipZamani z;
        EXPECT_EQ(k::parca_kaymasi(z, 0, 0), 0);
        for (int i = 0; i < 60; ++i) k::ornek_yazildi(z, i * 33'333, 33'333);
        EXPECT_EQ(k::parca_kaymasi(z, 2'000'000, 0), 2'000'000);
    }
    {
        // A start not later than the last written sample: continues from the running end.
        k::KlipZamani z;
        EXPECT_EQ(k::parca_kaymasi(z, 0, 0), 0);
        k::ornek_yazildi(z, 0, 33'333);
        k::ornek_yazildi(z, 1'000'000, 33'333);
        EXPECT_EQ(k::parca_kaymasi(z, 900'000, 500), 1'033'333);
    }
    {
        // A start after the last sample but within its duration: the first sample lands at its end.
        for (int64_t ilk : {0, 500}) {
            k::KlipZamani z;
            k::ornek_yazildi(z, 1'000'000, 33'333);
            EXPECT_EQ(k::parca_kaymasi(z, 1'010'000, ilk) + ilk, 1'033'333) << ilk;
        }
    }
    {
        // No start times: each part follows the running end.
        k::KlipZamani z;
        EXPECT_EQ(k::parca_kaymasi(z, std::nullopt, 7), 0);
        k::ornek_yazildi(z, 0, 40'000);
        EXPECT_EQ(k::parca_kaymasi(z, std::nullopt, 123), 40'000);
    }
}

TEST(KlipZamani, SesBloklari) {
    // 2,048 sound frames, video at 0 and 33,333 µs: the block at 0 goes before the first video
    // sample, the block at 21,333 µs before the second, nothing more after.
    int64_t konum = 0;
    auto a = k::ses_bloklari(konum, 2048, 0);
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], (std::pair<int64_t, int64_t>{0, 1024}));
    auto b = k::ses_bloklari(konum, 2048, 33'333);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0], (std::pair<int64_t, int64_t>{1024, 2048}));
    EXPECT_TRUE(k::ses_bloklari(konum, 2048, INT64_MAX).empty());
    // Sound longer than the video: the rest after the last sample, the last block short.
    int64_t k2 = 0;
    auto c = k::ses_bloklari(k2, 2500, INT64_MAX);
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[2], (std::pair<int64_t, int64_t>{2048, 2500}));
}

TEST(AnahtarKare, NalTurleri) {
    struct Durum {
        const char* ad;
        std::vector<uint8_t> veri;
        bool anahtar;
    } durumlar[] = {
        {"annexb idr", {0, 0, 0, 1, 0x65, 0x88}, true},
        {"annexb p", {0, 0, 0, 1, 0x41, 0x9a}, false},
        {"uc baytli", {0, 0, 1, 0x67, 0x64, 0, 0, 1, 0x65, 1}, true},
        {"uzunluklu ikinci idr", {0, 0, 0, 2, 0x09, 0x10, 0, 0, 0, 2, 0x65, 0x11}, true},
        {"uzunluklu p", {0, 0, 0, 2, 0x41, 0x10}, false},
        {"tasan uzunluk", {0, 0, 0, 9, 0x65, 0x10}, false},
        {"sifir uzunluk", {0, 0, 0, 0, 0x65}, false},
    };
    for (const auto& d : durumlar) EXPECT_EQ(k::idr_var_mi(d.veri.data(), d.veri.size()), d.anahtar) << d.ad;
}

}  // namespace
