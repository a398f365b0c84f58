// The transport stream writer: packet layout, stuffing, tables, time stamps, ADTS and Annex B.
#include "yayin/ts.h"

#include <gtest/gtest.h>

namespace {

using ts::Bayt;

uint16_t pid_of(const uint8_t* p) { return uint16_t((p[1] & 0x1F) << 8 | p[2]); }

TEST(TsPaketleme, DolguKurallari) {
    struct Durum {
        size_t boy;
        uint8_t bayt3;
        int uyarlama_boyu;  // -1: no adaptation field
    };
    const Durum durumlar[] = {{184, 0x10, -1}, {183, 0x30, 0}, {182, 0x30, 1}, {1, 0x30, 182}, {0, 0x30, 183}};
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.boy);
        ts::TsYazici y;
        Bayt veri(d.boy, 0xAB), cikti;
        ts::paketle(y, 0x101, veri, {}, cikti);
        ASSERT_EQ(cikti.size(), 188u);
        EXPECT_EQ(cikti[0], 0x47);
        EXPECT_EQ(cikti[1], 0x41);
        EXPECT_EQ(cikti[2], 0x01);
        EXPECT_EQ(cikti[3], d.bayt3);
        size_t yuk_basi = 4;
        if (d.uyarlama_boyu >= 0) {
            EXPECT_EQ(cikti[4], d.uyarlama_boyu);
            if (d.uyarlama_boyu > 0) {
                EXPECT_EQ(cikti[5], 0x00);
            }
            for (int i = 1; i < d.uyarlama_boyu; ++i) EXPECT_EQ(cikti[5 + i], 0xFF);
            yuk_basi = 5 + size_t(d.uyarlama_boyu);
        }
        EXPECT_EQ(188 - yuk_basi, d.boy);
        for (size_t i = yuk_basi; i < 188; ++i) EXPECT_EQ(cikti[i], 0xAB);
    }
}

TEST(TsPaketleme, UzunVeriBolunurVeSayaclarPidBasinaDoner) {
    ts::TsYazici y;
    Bayt veri(184 * 20, 1), cikti;
    ts::paketle(y, 0x100, veri, {}, cikti);
    ASSERT_EQ(cikti.size(), 20u * 188);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(cikti[188 * i + 1], i == 0 ? 0x41 : 0x01);
        EXPECT_EQ(cikti[188 * i + 3], 0x10 | (i % 16));
    }
    EXPECT_EQ(y.sayaclar[2], 4);
    EXPECT_EQ(y.sayaclar[3], 0);
    cikti.clear();
    ts::paketle(y, 0x1FFF, Bayt(10), {}, cikti);  // any other PID counts in the audio slot
    EXPECT_EQ(y.sayaclar[3], 1);
}

TEST(TsTablolari, PatSabit) {
    EXPECT_EQ(ts::crc32_mpeg2(Bayt{0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x01, 0xF0, 0x00}), 0x2AB104B2u);
    ts::TsYazici y;
    Bayt c;
    ts::pat_yaz(y, c);
    ASSERT_EQ(c.size(), 188u);
    const Bayt beklenen = {0x47, 0x40, 0x00, 0x10, 0x00, 0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00,
                           0x00, 0x00, 0x01, 0xF0, 0x00, 0x2A, 0xB1, 0x04, 0xB2};
    EXPECT_EQ(Bayt(c.begin(), c.begin() + 21), beklenen);
    for (size_t i = 21; i < 188; ++i) EXPECT_EQ(c[i], 0xFF);
}

TEST(TsTablolari, PmtBolumBoyuVeCrc) {
    for (bool ses : {false, true}) {
        ts::TsYazici y;
        y.ses_var = ses;
        Bayt c;
        ts::pmt_yaz(y, c);
        ASSERT_EQ(c.size(), 188u);
        EXPECT_EQ(pid_of(c.data()), 0x1000);
        const size_t bolum_boyu = size_t(c[6] & 0x0F) << 8 | c[7];
        EXPECT_EQ(bolum_boyu, ses ? 23u : 18u);
        // The CRC over the whole section including it leaves zero.
        EXPECT_EQ(ts::crc32_mpeg2(std::span(c).subspan(5, 3 + bolum_boyu)), 0u);
        EXPECT_EQ(c[13], 0xE1);  // PCR PID 0x100
        EXPECT_EQ(c[14], 0x00);
        EXPECT_EQ(c[17], 0x1B);
        if (ses) {
            EXPECT_EQ(c[22], 0x0F);
        }
    }
}

TEST(TsGoruntu, AnahtarKareTablolarlaBaslarVeZamanlar) {
    ts::TsYazici y;
    y.ses_var = true;
    Bayt au(100, 0x33);
    Bayt c = ts::pes_yaz(y, 0, true, au);
    ASSERT_EQ(c.size(), 3u * 188);
    EXPECT_EQ(pid_of(&c[0]), 0x0000);
    EXPECT_EQ(pid_of(&c[188]), 0x1000);
    const uint8_t* v = &c[376];
    EXPECT_EQ(pid_of(v), 0x0100);
    EXPECT_EQ(v[3], 0x30);
    // PES of 114 bytes fits after the PCR: adaptation length 183 - 114.
    EXPECT_EQ(v[4], 183 - 114);
    EXPECT_EQ(v[5], 0x50);
    // PCR base 90000 at 0 ms.
    const uint64_t pcr = uint64_t(v[6]) << 25 | uint64_t(v[7]) << 17 | uint64_t(v[8]) << 9 | uint64_t(v[9]) << 1 | (v[10] >> 7);
    EXPECT_EQ(pcr, 90000u);
    EXPECT_EQ(v[10], 0x7E);
    EXPECT_EQ(v[11], 0x00);
    const uint8_t* pes = v + 188 - 114;
    const Bayt bas = {0x00, 0x00, 0x01, 0xE0, 0x00, 0x00, 0x80, 0x80, 0x05};
    EXPECT_EQ(Bayt(pes, pes + 9), bas);
    const uint64_t pts = (uint64_t(pes[9] >> 1) & 7) << 30 | uint64_t(pes[10]) << 22 | uint64_t(pes[11] >> 1) << 15 |
                         uint64_t(pes[12]) << 7 | (pes[13] >> 1);
    EXPECT_EQ(pts, 90000u);

    Bayt ara = ts::pes_yaz(y, 40, false, au);
    ASSERT_EQ(ara.size(), 188u);
    EXPECT_EQ(ara[5], 0x10);
    EXPECT_EQ(ara[3], 0x31);  // second video packet
}

TEST(TsGoruntu, SinirdakiPesVeZamanTasmasi) {
    ts::TsYazici y;
    // A 176-byte PES (162 bytes of access unit) still fits in one packet; 177 needs two.
    EXPECT_EQ(ts::pes_yaz(y, 0, false, Bayt(162, 1)).size(), 188u);
    EXPECT_EQ(ts::pes_yaz(y, 0, false, Bayt(163, 1)).size(), 376u);
    // 33-bit wrap by masking: ms so large that ms*90+90000 passes 2^33.
    EXPECT_EQ(ts::doksan_khz(0), 90000u);
    EXPECT_EQ(ts::doksan_khz(95443718u), (uint64_t(95443718u) * 90 + 90000) - (uint64_t(1) << 33));
}

TEST(TsSes, AdtsVeBirakmaKurallari) {
    ts::TsYazici y;
    y.ses_var = true;
    auto c = ts::ses_pes_yaz(y, 0, Bayt(8184, 0));
    ASSERT_TRUE(c);
    const uint8_t* p = c->data() + 4;
    const Bayt bas = {0x00, 0x00, 0x01, 0xC0, uint8_t((8184 + 15) >> 8), uint8_t(8184 + 15)};
    EXPECT_EQ(Bayt(p, p + 6), bas);
    const uint8_t* adts = p + 14;
    EXPECT_EQ(adts[0], 0xFF);
    EXPECT_EQ(adts[1], 0xF1);
    EXPECT_EQ(adts[2], 0x40 | (3 << 2));  // 48 kHz, LC
    const unsigned l = unsigned(adts[3] & 3) << 11 | unsigned(adts[4]) << 3 | adts[5] >> 5;
    EXPECT_EQ(l, 8191u);
    EXPECT_EQ(adts[3] >> 6, 2);  // stereo
    EXPECT_EQ(adts[6], 0xFC);

    EXPECT_FALSE(ts::ses_pes_yaz(y, 0, Bayt(8185, 0)));
    struct Durum {
        bool ses;
        uint32_t hiz;
        uint8_t kanal;
    };
    for (auto d : {Durum{true, 46000, 2}, Durum{true, 12345, 2}, Durum{true, 48000, 8}, Durum{true, 48000, 0},
                   Durum{false, 48000, 2}}) {
        ts::TsYazici z;
        z.ses_var = d.ses;
        z.ornekleme_hizi = d.hiz;
        z.kanal_sayisi = d.kanal;
        EXPECT_FALSE(ts::ses_pes_yaz(z, 0, Bayt(300, 0))) << d.hiz << " " << int(d.kanal);
        EXPECT_EQ(z.sayaclar[3], 0);
    }
    ts::TsYazici z;
    z.ses_var = true;
    z.ornekleme_hizi = 7350;
    z.kanal_sayisi = 7;
    auto son = ts::ses_pes_yaz(z, 0, Bayt(10, 0));
    ASSERT_TRUE(son);
    // 31-byte PES: adaptation field of 152 bytes, then 14 bytes of PES header, then ADTS.
    ASSERT_EQ(son->size(), 188u);
    EXPECT_EQ((*son)[4], 152);
    const uint8_t* a = son->data() + 4 + 1 + 152 + 14;
    EXPECT_EQ(a[0], 0xFF);
    EXPECT_EQ(a[1], 0xF1);
    EXPECT_EQ(a[2], 0x40 | (12 << 2) | 1);  // 7350 Hz, channel bit 2
    EXPECT_EQ(a[3] >> 6, 3);
}

Bayt kayit(std::vector<Bayt> sps, std::vector<Bayt> pps, uint8_t uzunluk = 4) {
    Bayt k = {1, 0x64, 0, 0x1F, uint8_t(0xFC | (uzunluk - 1)), uint8_t(0xE0 | sps.size())};
    for (auto& s : sps) {
        k.push_back(uint8_t(s.size() >> 8));
        k.push_back(uint8_t(s.size()));
        k.insert(k.end(), s.begin(), s.end());
    }
    k.push_back(uint8_t(pps.size()));
    for (auto& s : pps) {
        k.push_back(uint8_t(s.size() >> 8));
        k.push_back(uint8_t(s.size()));
        k.insert(k.end(), s.begin(), s.end());
    }
    return k;
}

TEST(TsAnnexB, YapilandirmaKaydi) {
    auto ps = ts::parametreleri_al(kayit({{0x67, 1, 2}}, {{0x68, 3}}, 4));
    ASSERT_TRUE(ps);
    EXPECT_EQ(ps->uzunluk_boyu, 4);
    EXPECT_EQ(ps->sps.size(), 1u);
    EXPECT_EQ(ps->pps[0], (Bayt{0x68, 3}));
    EXPECT_FALSE(ts::parametreleri_al(kayit({{0x67, 1, 2}}, {})));                  // no PPS
    EXPECT_FALSE(ts::parametreleri_al(kayit({}, {{0x68, 3}})));                     // no SPS
    EXPECT_FALSE(ts::parametreleri_al(Bayt{1, 0x64, 0, 0x1F, 0xFF, 0xE1, 0, 1, 0x67, 1}));  // 10 bytes, cut short
    Bayt surum2 = kayit({{0x67}}, {{0x68}});
    surum2[0] = 2;
    EXPECT_FALSE(ts::parametreleri_al(surum2));
    Bayt kisa = kayit({{0x67, 1, 2}}, {{0x68, 3}});
    kisa.pop_back();
    EXPECT_FALSE(ts::parametreleri_al(kisa));
}

TEST(TsAnnexB, ErisimBirimiKurulur) {
    auto ps = ts::parametreleri_al(kayit({{0x67, 1}}, {{0x68, 2}}, 2));
    const Bayt au = {0, 2, 0x09, 0x10,  // delimiter: skipped
                     0, 3, 0x65, 7, 8, 0, 1, 0x06};
    auto k = ts::annexb_kur(ps, true, au);
    ASSERT_TRUE(k);
    const Bayt beklenen = {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x67, 1, 0, 0, 0, 1, 0x68, 2,
                           0, 0, 0, 1, 0x65, 7, 8, 0, 0, 0, 1, 0x06};
    EXPECT_EQ(*k, beklenen);
    auto ara = ts::annexb_kur(ps, false, au);
    ASSERT_TRUE(ara);
    EXPECT_EQ(ara->size(), beklenen.size() - 12);
    EXPECT_FALSE(ts::annexb_kur(std::nullopt, true, au));
    EXPECT_FALSE(ts::annexb_kur(ps, false, Bayt{0, 5, 0x65, 1}));  // unit runs past the end
    EXPECT_FALSE(ts::annexb_kur(ps, false, Bayt{0, 1, 0x65, 0}));  // half a length field left
}

}  // namespace
