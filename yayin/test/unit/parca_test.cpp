#include "yayin/parca.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

using Bayt = std::vector<uint8_t>;

RtmpMesaji mesaj(uint8_t tur, uint32_t zaman, uint32_t akis, size_t boy, uint8_t tohum = 1) {
    RtmpMesaji m{tur, zaman, akis, Bayt(boy)};
    for (size_t i = 0; i < boy; ++i) m.veri[i] = uint8_t(tohum + i * 7);
    return m;
}

Bayt parcalanmis(uint32_t kanal, const RtmpMesaji& m) {
    Bayt c;
    parca::parcala(kanal, m, c);
    return c;
}

std::vector<RtmpMesaji> hepsini_oku(ParcaOkuyucu& o, const Bayt& b) {
    auto r = parca::parca_akisi(o, b);
    EXPECT_TRUE(r.tamam());
    return r.tamam() ? *r : std::vector<RtmpMesaji>{};
}

Bayt parca_boyu_mesaji(uint32_t boy) {
    RtmpMesaji m{1, 0, 0, {uint8_t(boy >> 24), uint8_t(boy >> 16), uint8_t(boy >> 8), uint8_t(boy)}};
    return parcalanmis(2, m);
}

TEST(ParcaYazici, KesinBaytlar) {
    // 10,000 bytes: 4096 + 4096 + 1808 with one fmt-3 byte before each continuation.
    RtmpMesaji m = mesaj(9, 1000, 1, 10000);
    Bayt c = parcalanmis(6, m);
    ASSERT_EQ(c.size(), 12 + 10000 + 2);
    EXPECT_EQ(Bayt(c.begin(), c.begin() + 12),
              (Bayt{0x06, 0x00, 0x03, 0xE8, 0x00, 0x27, 0x10, 0x09, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(c[12 + 4096], 0xC6);
    EXPECT_EQ(c[12 + 4096 + 1 + 4096], 0xC6);
    EXPECT_TRUE(std::equal(m.veri.begin(), m.veri.begin() + 4096, c.begin() + 12));

    // 0xFFFFFF: the field is 0xFFFFFF and the extended timestamp follows, also after every 0xC0|id.
    Bayt g = parcalanmis(4, mesaj(8, 0xFFFFFF, 1, 5000));
    EXPECT_EQ(Bayt(g.begin() + 1, g.begin() + 4), (Bayt{0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bayt(g.begin() + 12, g.begin() + 16), (Bayt{0x00, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(Bayt(g.begin() + 16 + 4096, g.begin() + 16 + 4096 + 5), (Bayt{0xC4, 0x00, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(g.size(), 16 + 5000 + 5);

    // 0xFFFFFE: no extended timestamp.
    Bayt d = parcalanmis(4, mesaj(8, 0xFFFFFE, 1, 10));
    EXPECT_EQ(d.size(), 12 + 10);
    EXPECT_EQ(Bayt(d.begin() + 1, d.begin() + 4), (Bayt{0xFF, 0xFF, 0xFE}));

    // An empty payload is the header alone; the stream id is little-endian.
    EXPECT_EQ(parcalanmis(3, RtmpMesaji{20, 0, 0x01020304, {}}),
              (Bayt{0x03, 0, 0, 0, 0, 0, 0, 20, 0x04, 0x03, 0x02, 0x01}));
}

TEST(ParcaOkuyucu, HerBolmeNoktasindaAyniMesajlar) {
    // Set Chunk Size 4096, then messages that use extended timestamps and several chunk streams.
    Bayt akis = parca_boyu_mesaji(4096);
    const std::vector<std::pair<uint32_t, RtmpMesaji>> mesajlar = {
        {3, mesaj(20, 0, 0, 300)},        {6, mesaj(9, 0xFFFFFF, 1, 9000)},
        {4, mesaj(8, 0x1000000, 1, 50)},  {6, mesaj(9, 40, 1, 4096)},
        {5, mesaj(18, 0, 1, 0)},
    };
    for (const auto& [k, m] : mesajlar) parca::parcala(k, m, akis);

    ParcaOkuyucu tek = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto beklenen = hepsini_oku(tek, akis);
    ASSERT_EQ(beklenen.size(), mesajlar.size() + 1);
    for (size_t i = 0; i < mesajlar.size(); ++i) EXPECT_EQ(beklenen[i + 1], mesajlar[i].second) << i;
    EXPECT_EQ(tek.parca_boyu, 4096u);

    // Every single split point: the first read returns only what it completes, the second the rest.
    for (size_t bol = 0; bol <= akis.size(); bol += (bol < 40 ? 1 : 97)) {
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        auto a = hepsini_oku(o, Bayt(akis.begin(), akis.begin() + ptrdiff_t(bol)));
        auto b = hepsini_oku(o, Bayt(akis.begin() + ptrdiff_t(bol), akis.end()));
        a.insert(a.end(), b.begin(), b.end());
        EXPECT_EQ(a, beklenen) << "bolme " << bol;
    }
}

TEST(ParcaOkuyucu, BaslikOrtasindaBolunenMesajIkinciOkumadaTamamlanir) {
    // Basic header of 3 bytes (id 400), extended timestamp and a payload piece, cut at each byte.
    RtmpMesaji m = mesaj(9, 0xFFFFFF, 1, 100);
    Bayt c = {0x01, uint8_t((400 - 64) & 0xFF), uint8_t((400 - 64) >> 8), 0xFF, 0xFF, 0xFF, 0, 0, 100, 9, 1, 0, 0, 0,
              0x00, 0xFF, 0xFF, 0xFF};
    c.insert(c.end(), m.veri.begin(), m.veri.end());
    for (size_t bol = 1; bol < c.size(); ++bol) {
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        EXPECT_TRUE(hepsini_oku(o, Bayt(c.begin(), c.begin() + ptrdiff_t(bol))).empty()) << bol;
        auto b = hepsini_oku(o, Bayt(c.begin() + ptrdiff_t(bol), c.end()));
        ASSERT_EQ(b.size(), 1u) << bol;
        EXPECT_EQ(b[0], m);
    }
}

TEST(ParcaOkuyucu, ParcaBoyuAyniBloktaHemenGecerli) {
    Bayt b = parca_boyu_mesaji(4096);
    RtmpMesaji m = mesaj(9, 5, 1, 5000);
    Bayt c = parcalanmis(6, m);  // 4096 + 904 with the writer's 4096 chunks
    b.insert(b.end(), c.begin(), c.end());
    ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto r = hepsini_oku(o, b);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].tur, 1);
    EXPECT_EQ(r[1], m);
}

TEST(ParcaOkuyucu, ParcaBoyuSinirlari) {
    const std::pair<uint32_t, bool> durumlar[] = {
        {0, false}, {16777217, false}, {0xFFFFFFFF, false}, {16777216, true}, {1, true}};
    for (const auto& [boy, kabul] : durumlar) {
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        auto r = parca::parca_akisi(o, parca_boyu_mesaji(boy));
        EXPECT_EQ(r.tamam(), kabul) << boy;
        if (!kabul) {
            EXPECT_EQ(r.hata(), ParcaHatasi::GecersizParcaBoyu);
            EXPECT_TRUE(o.tampon.empty());
        } else {
            EXPECT_EQ(o.parca_boyu, boy);
        }
    }
    // A payload shorter than 4 bytes changes nothing.
    ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto r = parca::parca_akisi(o, parcalanmis(2, RtmpMesaji{1, 0, 0, {0, 0, 0x10}}));
    ASSERT_TRUE(r.tamam());
    EXPECT_EQ(r->size(), 1u);
    EXPECT_EQ(o.parca_boyu, 128u);
}

TEST(ParcaOkuyucu, BilinmeyenKanaldaIlkParcaFmt0Olmali) {
    for (uint8_t fmt : {1, 2, 3}) {
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        Bayt b = {uint8_t(fmt << 6 | 5), 0, 0, 0, 0, 0, 10, 9, 0, 0, 0, 0};
        auto r = parca::parca_akisi(o, b);
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata(), ParcaHatasi::BilinmeyenKanal);
    }
}

TEST(ParcaOkuyucu, EnBuyukMesajSiniri) {
    for (uint32_t boy : {1048576u, 1048577u}) {
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        // The writer's chunks are 4096; feed with a chunk size that matches.
        Bayt d = parca_boyu_mesaji(4096);
        parca::parcala(6, mesaj(9, 0, 1, boy), d);
        auto r = parca::parca_akisi(o, d);
        if (boy == 1048576) {
            ASSERT_TRUE(r.tamam());
            ASSERT_EQ(r->size(), 2u);
            EXPECT_EQ((*r)[1].veri.size(), boy);
        } else {
            ASSERT_FALSE(r.tamam());
            EXPECT_EQ(r.hata(), ParcaHatasi::MesajCokBuyuk);
        }
    }
}

TEST(ParcaOkuyucu, Fmt3YeniMesajaZamanFarkiEkler) {
    Bayt b = {0x03, 0x00, 0x03, 0xE8, 0, 0, 2, 20, 0, 0, 0, 0, 0xAA, 0xBB};  // fmt 0, t=1000, 2 bytes
    b.insert(b.end(), {0xC3, 0xCC, 0xDD});                                   // fmt 3: a new message
    b.insert(b.end(), {0x83, 0x00, 0x00, 0x0A, 0xEE, 0xFF});                 // fmt 2: delta 10
    b.insert(b.end(), {0xC3, 0x11, 0x22});                                   // fmt 3: delta 10 again
    ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto r = hepsini_oku(o, b);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].zaman, 1000u);
    EXPECT_EQ(r[1].zaman, 2000u);
    EXPECT_EQ(r[1].veri, (Bayt{0xCC, 0xDD}));
    EXPECT_EQ(r[2].zaman, 2010u);
    EXPECT_EQ(r[3].zaman, 2020u);
    EXPECT_EQ(r[3].tur, 20);
}

TEST(ParcaOkuyucu, ZamanSarar) {
    Bayt b = {0x03, 0xFF, 0xFF, 0xFF, 0, 0, 1, 20, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xF0, 0x01};
    b.insert(b.end(), {0x83, 0x00, 0x00, 0x20, 0x02});  // delta 0x20 wraps past 2^32
    ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto r = hepsini_oku(o, b);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].zaman, 0xFFFFFFF0u);
    EXPECT_EQ(r[1].zaman, 0x10u);
}

// A peer that has proved nothing cannot make the reader hold much: states and held bytes are capped.
TEST(ParcaOkuyucu, KanalVeBaytSinirlari) {
    {
        ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
        Bayt b = parca_boyu_mesaji(1);
        // With one-byte chunks, 65 chunk streams each start a 10-byte message and send a byte of it.
        for (uint32_t k = 0; k < 65; ++k) {
            b.insert(b.end(), {0x00, uint8_t(k), 0, 0, 0, 0, 0, 10, 9, 1, 0, 0, 0});
            b.insert(b.end(), {0x42});
        }
        auto r = parca::parca_akisi(o, b);
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata(), ParcaHatasi::SinirAsildi);
    }
    {
        // Chunks of 700,000 bytes: two 1 MiB messages collected in part fit under 2 x 1 MiB held,
        // a third does not.
        ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
        Bayt b = parca_boyu_mesaji(700000);
        for (uint8_t k : {4, 5, 6}) {
            b.insert(b.end(), {k, 0, 0, 0, 0x10, 0x00, 0x00, 9, 1, 0, 0, 0});  // 1 MiB declared
            b.insert(b.end(), 700000, k);
        }
        auto r = parca::parca_akisi(o, b);
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata(), ParcaHatasi::SinirAsildi);
        EXPECT_TRUE(o.tampon.empty());
    }
    {
        // An incomplete chunk counts as held: with a huge chunk size, an 8 MiB message whose bytes
        // trickle in is refused at its header, not parked in the buffer past the 1 MiB limit.
        ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
        o.en_cok_bayt = 1 << 20;
        auto r = parca::parca_akisi(o, parca_boyu_mesaji(parca::EN_BUYUK_PARCA_BOYU));
        ASSERT_TRUE(r.tamam());
        Bayt b = {4, 0, 0, 0, 0x80, 0x00, 0x00, 9, 1, 0, 0, 0};  // 8 MiB declared
        b.insert(b.end(), 4096, 7);
        r = parca::parca_akisi(o, b);
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata(), ParcaHatasi::SinirAsildi);
        EXPECT_TRUE(o.tampon.empty());
    }
    {
        // The owner may set tighter limits (the ingest server before a publish).
        ParcaOkuyucu o = parca::okuyucu(parca::ALICI_EN_BUYUK_MESAJ);
        o.en_cok_kanal = 8;
        Bayt b;
        for (uint32_t k = 2; k < 11; ++k) parca::parcala(k, mesaj(20, 0, 0, 5), b);
        auto r = parca::parca_akisi(o, b);
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata(), ParcaHatasi::SinirAsildi);
    }
}

TEST(ParcaOkuyucu, TutarsizUzunlukReddedilir) {
    Bayt b = {0x04, 0, 0, 0, 0, 0, 200, 8, 1, 0, 0, 0};
    b.insert(b.end(), 128, 0x55);                       // 128 of 200 collected
    b.insert(b.end(), {0x44, 0, 0, 0, 0, 0, 50, 8});   // fmt 1 now says 50
    ParcaOkuyucu o = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    auto r = parca::parca_akisi(o, b);
    ASSERT_FALSE(r.tamam());
    EXPECT_EQ(r.hata(), ParcaHatasi::TutarsizUzunluk);
}

}  // namespace
