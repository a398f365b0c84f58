// The transport stream reader over streams from our own writer and hand-made packets.
#include "yayin/ts_coz.h"

#include <gtest/gtest.h>

#include <random>

#include "yayin/ts.h"

namespace {

using ts_coz::Bayt;

Bayt annexb(uint8_t tur, size_t boy, uint8_t dolgu) {
    Bayt b = {0, 0, 0, 1, tur};
    b.resize(5 + boy, dolgu);
    return b;
}

// A short stream: key frame, two more frames, AAC frames between them.
Bayt akis(std::vector<Bayt>* goruntuler = nullptr) {
    ts::TsYazici y;
    y.ses_var = true;
    Bayt c;
    for (int k = 0; k < 3; ++k) {
        Bayt au = {0, 0, 0, 1, 0x09, 0xF0};
        if (k == 0) {
            Bayt sps = annexb(0x67, 10, 1), pps = annexb(0x68, 3, 2);
            au.insert(au.end(), sps.begin(), sps.end());
            au.insert(au.end(), pps.begin(), pps.end());
        }
        Bayt dilim = annexb(k == 0 ? 0x65 : 0x41, 500 + 300 * size_t(k), uint8_t(k + 3));
        au.insert(au.end(), dilim.begin(), dilim.end());
        if (goruntuler) goruntuler->push_back(au);
        auto v = ts::pes_yaz(y, uint32_t(k * 40), k == 0, au);
        c.insert(c.end(), v.begin(), v.end());
        auto s = ts::ses_pes_yaz(y, uint32_t(k * 40 + 10), Bayt(200, uint8_t(0x30 + k)));
        c.insert(c.end(), s->begin(), s->end());
    }
    return c;
}

TEST(TsCoz, YazicininAkisiParcaParcaOkunur) {
    std::vector<Bayt> goruntuler;
    const Bayt a = akis(&goruntuler);
    std::mt19937 r(5);
    for (int deneme = 0; deneme < 20; ++deneme) {
        ts_coz::TsOkuyucu o;
        std::vector<ts_coz::GoruntuPesi> pesler;
        Bayt cop = {1, 2, 0x47, 3};  // garbage, a stray sync byte among it
        auto g = ts_coz::besle(o, cop);
        EXPECT_TRUE(g.empty());
        size_t i = 0;
        while (i < a.size()) {
            const size_t n = deneme == 0 ? a.size() : std::min<size_t>(a.size() - i, 1 + r() % 700);
            auto p = ts_coz::besle(o, std::span(a).subspan(i, n));
            pesler.insert(pesler.end(), p.begin(), p.end());
            i += n;
        }
        // Video PES carry no length: each completes at the next one's start, the last at the flush.
        EXPECT_EQ(pesler.size(), 2u);
        auto son = ts_coz::bosalt(o);
        pesler.insert(pesler.end(), son.begin(), son.end());
        ASSERT_EQ(pesler.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(pesler[k].yuk, goruntuler[k]);
            EXPECT_EQ(pesler[k].pts, 90000u + 40u * 90 * uint64_t(k));
            EXPECT_EQ(pesler[k].dts, pesler[k].pts);
        }
        ASSERT_EQ(o.bekleyen_ses.size(), 3u);  // audio PES carry their length
        EXPECT_EQ(o.bekleyen_ses[1].pts, 90000u + 50u * 90);
        auto kareler = ts_coz::adts_kareleri(o.bekleyen_ses[2].yuk);
        ASSERT_EQ(kareler.size(), 1u);
        EXPECT_EQ(kareler[0].ornekleme_hizi, 48000u);
        EXPECT_EQ(kareler[0].kanal_yapilandirmasi, 2);
        EXPECT_EQ(Bayt(kareler[0].ham.begin(), kareler[0].ham.end()), Bayt(200, 0x32));
        EXPECT_EQ(o.goruntu.atilan, 0u);
    }
}

TEST(TsCoz, SurekliSayacKurallari) {
    const Bayt a = akis();
    // Packets: PAT, PMT, video x4 (key frame), audio, video x? ... find the video packets.
    std::vector<size_t> goruntu;
    for (size_t i = 0; i < a.size(); i += 188)
        if (((a[i + 1] & 0x1F) << 8 | a[i + 2]) == 0x100) goruntu.push_back(i);
    ASSERT_GE(goruntu.size(), 4u);
    // A repeated packet is ignored: the stream reads as before.
    {
        Bayt b(a.begin(), a.begin() + long(goruntu[1] + 188));
        b.insert(b.end(), a.begin() + long(goruntu[1]), a.begin() + long(goruntu[1] + 188));
        b.insert(b.end(), a.begin() + long(goruntu[1] + 188), a.end());
        ts_coz::TsOkuyucu o;
        auto p = ts_coz::besle(o, b);
        auto s = ts_coz::bosalt(o);
        EXPECT_EQ(p.size() + s.size(), 3u);
        EXPECT_EQ(o.goruntu.atilan, 0u);
    }
    // A lost packet discards the PES it belonged to.
    {
        Bayt b(a.begin(), a.begin() + long(goruntu[1]));
        b.insert(b.end(), a.begin() + long(goruntu[1] + 188), a.end());
        ts_coz::TsOkuyucu o;
        auto p = ts_coz::besle(o, b);
        auto s = ts_coz::bosalt(o);
        EXPECT_EQ(p.size() + s.size(), 2u);
        EXPECT_EQ(o.goruntu.atilan, 1u);
    }
}

// A PMT packet listing the given (type, PID) streams.
Bayt pmt(std::vector<std::pair<uint8_t, uint16_t>> akislar) {
    Bayt bolum = {0x02, 0, 0, 0x00, 0x01, 0xC1, 0x00, 0x00, 0xE1, 0x00, 0xF0, 0x00};
    for (auto [t, p] : akislar) bolum.insert(bolum.end(), {t, uint8_t(0xE0 | p >> 8), uint8_t(p), 0xF0, 0x00});
    const size_t uz = bolum.size() - 3 + 4;
    bolum[1] = uint8_t(0xB0 | uz >> 8);
    bolum[2] = uint8_t(uz);
    const uint32_t crc = ts::crc32_mpeg2(bolum);
    bolum.insert(bolum.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    Bayt yuk = {0};
    yuk.insert(yuk.end(), bolum.begin(), bolum.end());
    yuk.resize(184, 0xFF);
    ts::TsYazici y;
    Bayt c;
    ts::paketle(y, 0x1000, yuk, {}, c);
    return c;
}

Bayt pat(uint16_t pmt_pid) {
    Bayt bolum = {0x00, 0xB0, 0x0D, 0x00, 0x01, 0xC1, 0x00, 0x00, 0x00, 0x01, uint8_t(0xE0 | pmt_pid >> 8), uint8_t(pmt_pid)};
    const uint32_t crc = ts::crc32_mpeg2(bolum);
    bolum.insert(bolum.end(), {uint8_t(crc >> 24), uint8_t(crc >> 16), uint8_t(crc >> 8), uint8_t(crc)});
    Bayt yuk = {0};
    yuk.insert(yuk.end(), bolum.begin(), bolum.end());
    yuk.resize(184, 0xFF);
    ts::TsYazici y;
    Bayt c;
    ts::paketle(y, 0, yuk, {}, c);
    return c;
}

TEST(TsCoz, PatVePmtKurallari) {
    ts_coz::TsOkuyucu o;
    (void)ts_coz::besle(o, pat(0x1000));
    EXPECT_TRUE(o.pmt_var);
    (void)ts_coz::besle(o, pmt({{0x24, 0x200}}));
    EXPECT_TRUE(o.hevc);
    EXPECT_FALSE(o.goruntu.pid_var);
    (void)ts_coz::besle(o, pmt({{0x24, 0x200}, {0x1B, 0x100}, {0x0F, 0x101}}));
    EXPECT_FALSE(o.hevc);
    EXPECT_EQ(o.goruntu.pid, 0x100);
    EXPECT_EQ(o.ses.pid, 0x101);

    // The same PID keeps a PES in progress; a new PID empties it.
    o.goruntu.pes = {1, 2, 3};
    o.goruntu.suruyor = true;
    (void)ts_coz::besle(o, pmt({{0x1B, 0x100}}));
    EXPECT_EQ(o.goruntu.pes.size(), 3u);
    EXPECT_EQ(o.ses.pid, 0x101);  // missing from the PMT: kept
    (void)ts_coz::besle(o, pmt({{0x1B, 0x102}}));
    EXPECT_TRUE(o.goruntu.pes.empty());
    EXPECT_EQ(o.goruntu.pid, 0x102);

    // Another PMT PID in the PAT forgets both streams.
    (void)ts_coz::besle(o, pat(0x1001));
    EXPECT_EQ(o.pmt_pid, 0x1001);
    EXPECT_FALSE(o.goruntu.pid_var);
    EXPECT_FALSE(o.ses.pid_var);
}

Bayt zaman(uint8_t onek, uint64_t t) {
    return {uint8_t(onek << 4 | ((t >> 29) & 0x0E) | 1), uint8_t(t >> 22), uint8_t((t >> 14) | 1), uint8_t(t >> 7),
            uint8_t((t << 1) | 1)};
}

Bayt birlestir(std::initializer_list<Bayt> parcalar) {
    Bayt b;
    for (const auto& p : parcalar) b.insert(b.end(), p.begin(), p.end());
    return b;
}

TEST(TsCoz, PesZamanlari) {
    ts_coz::TsOkuyucu o;
    (void)ts_coz::besle(o, pat(0x1000));
    (void)ts_coz::besle(o, pmt({{0x1B, 0x100}}));
    struct Durum {
        Bayt baslik;
        std::optional<std::pair<uint64_t, uint64_t>> beklenen;  // PTS, DTS
    };
    const Durum durumlar[] = {
        {birlestir({{0, 0, 1, 0xE0, 0, 0, 0x80, 0x80, 5}, zaman(2, 1000000)}), std::pair<uint64_t, uint64_t>{1000000, 1000000}},
        {birlestir({{0, 0, 1, 0xE0, 0, 0, 0x80, 0xC0, 10}, zaman(3, 1000000), zaman(1, 999000)}),
         std::pair<uint64_t, uint64_t>{1000000, 999000}},
        {birlestir({{0, 0, 1, 0xE0, 0, 0, 0x80, 0x80, 5}, zaman(2, (uint64_t(1) << 33) - 1)}),
         std::pair<uint64_t, uint64_t>{(uint64_t(1) << 33) - 1, (uint64_t(1) << 33) - 1}},
        {{0, 0, 1, 0xE0, 0, 0, 0x80, 0x00, 0}, std::pair<uint64_t, uint64_t>{0, 0}},
        {{0, 0, 1, 0xC0, 0, 0, 0x80, 0x00, 0}, std::nullopt},  // audio stream_id on the video PID
        {{0, 0, 2, 0xE0, 0, 0, 0x80, 0x00, 0}, std::nullopt},
    };
    for (const auto& d : durumlar) {
        Bayt pes = d.baslik;
        pes.insert(pes.end(), {0, 0, 0, 1, 0x41, 7});
        ts::TsYazici y;
        y.sayaclar[2] = uint8_t(o.goruntu.son_sayac + 1) & 0x0F;
        Bayt c;
        ts::paketle(y, 0x100, pes, {}, c);
        (void)ts_coz::besle(o, c);
        auto p = ts_coz::bosalt(o);
        if (!d.beklenen) {
            EXPECT_TRUE(p.empty());
            continue;
        }
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].pts, d.beklenen->first);
        EXPECT_EQ(p[0].dts, d.beklenen->second);
    }
}

TEST(TsCoz, AdtsKurallari) {
    Bayt iki = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC, 0xAA, 0xAA,  // 44.1 kHz, stereo, 9 bytes
                0xFF, 0xF1, 0x4C, 0x40, 0x01, 0x1F, 0xFC, 0xBB};       // 48 kHz, mono, 8 bytes
    auto k = ts_coz::adts_kareleri(iki);
    ASSERT_EQ(k.size(), 2u);
    EXPECT_EQ(k[0].ornekleme_hizi, 44100u);
    EXPECT_EQ(k[0].kanal_yapilandirmasi, 2);
    EXPECT_EQ(k[0].ham.size(), 2u);
    EXPECT_EQ(k[1].ornekleme_hizi, 48000u);
    EXPECT_EQ(k[1].kanal_yapilandirmasi, 1);
    Bayt bozuk = iki;
    bozuk[9] = 0xFE;  // second header broken: only the first frame
    EXPECT_EQ(ts_coz::adts_kareleri(bozuk).size(), 1u);
    Bayt indeks = iki;
    indeks[2] = 0x40 | (13 << 2);
    EXPECT_TRUE(ts_coz::adts_kareleri(indeks).empty());
    Bayt tasan = iki;
    tasan.pop_back();  // second frame runs past the payload
    EXPECT_EQ(ts_coz::adts_kareleri(tasan).size(), 1u);
    EXPECT_EQ(ts_coz::ses_yapilandirmasi(48000, 2), (std::array<uint8_t, 2>{0x11, 0x90}));
    EXPECT_EQ(ts_coz::ses_yapilandirmasi(44100, 1), (std::array<uint8_t, 2>{0x12, 0x08}));
    EXPECT_EQ(ts_coz::ses_yapilandirmasi(46000, 2), ts_coz::ses_yapilandirmasi(48000, 2));
}

}  // namespace
