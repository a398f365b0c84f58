// SRT packet layer: handshake bytes, stream-id encoding, loss lists, sequence arithmetic.
#include "yayin/srt_paket.h"

#include <gtest/gtest.h>

namespace {

using srt::Bayt;

TEST(SrtElSikisma, PaketDuzeniVeGeriOkuma) {
    srt::ElSikisma e;
    e.surum = 5;
    e.sifreleme = 2;
    e.uzanti = 0x7;
    e.ilk_sira = 0x12345678;
    e.tur = srt::kSonuclanma;
    e.soket_kimligi = 0x0A0B0C0D;
    e.cerez = 0xCAFEBABE;
    e.uzantilar.push_back({srt::kHsIstek, Bayt{0, 1, 5, 0, 0, 0, 0, 0x3F, 0, 120, 0, 120}});
    e.uzantilar.push_back({srt::kAkisKimligi, srt::akis_kimligini_kodla("abcde")});
    const srt::EsIp ip = srt::es_ip_alani(Bayt{127, 0, 0, 1});
    Bayt p = srt::el_sikisma_paketi(e, 0x01020304, 0x99, ip);
    ASSERT_EQ(p.size(), 64u + 4 + 12 + 4 + 8);
    const Bayt bas = {0x80, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 0, 0, 0, 0x99};
    EXPECT_EQ(Bayt(p.begin(), p.begin() + 16), bas);
    const Bayt cif = {0, 0, 0, 5, 0, 2, 0, 7, 0x12, 0x34, 0x56, 0x78, 0, 0, 0x05, 0xDC, 0, 0, 0x20, 0,
                      0xFF, 0xFF, 0xFF, 0xFF, 0x0A, 0x0B, 0x0C, 0x0D, 0xCA, 0xFE, 0xBA, 0xBE, 127, 0, 0, 1};
    EXPECT_EQ(Bayt(p.begin() + 16, p.begin() + 52), cif);
    for (int i = 52; i < 64; ++i) EXPECT_EQ(p[i], 0);
    EXPECT_EQ(Bayt(p.begin() + 64, p.begin() + 68), (Bayt{0, 1, 0, 3}));
    // Stream id "abcde" as d c b a 0 0 0 e.
    EXPECT_EQ(Bayt(p.begin() + 80, p.end()), (Bayt{0, 5, 0, 2, 'd', 'c', 'b', 'a', 0, 0, 0, 'e'}));

    auto o = srt::el_sikisma_coz(p);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->surum, 5u);
    EXPECT_EQ(o->sifreleme, 2);
    EXPECT_EQ(o->uzanti, 7);
    EXPECT_EQ(o->ilk_sira, 0x12345678u);
    EXPECT_EQ(o->tur, -1);
    EXPECT_EQ(o->soket_kimligi, 0x0A0B0C0Du);
    EXPECT_EQ(o->cerez, 0xCAFEBABEu);
    ASSERT_EQ(o->uzantilar.size(), 2u);
    EXPECT_EQ(srt::akis_kimligini_coz(o->uzanti_bul(srt::kAkisKimligi)->icerik), "abcde");
}

TEST(SrtElSikisma, GecersizPaketler) {
    srt::ElSikisma e;
    e.uzantilar.push_back({srt::kHsYanit, Bayt(12, 0)});
    Bayt p = srt::el_sikisma_paketi(e, 0, 0, {});
    EXPECT_TRUE(srt::el_sikisma_coz(p));
    EXPECT_FALSE(srt::el_sikisma_coz(std::span(p).first(63)));
    EXPECT_TRUE(srt::el_sikisma_coz(std::span(p).first(64)));
    Bayt tur2 = p;
    tur2[1] = 0x02;
    EXPECT_FALSE(srt::el_sikisma_coz(tur2));
    Bayt veri = p;
    veri[0] = 0x00;
    EXPECT_FALSE(srt::el_sikisma_coz(veri));
    // The last block announces more words than remain.
    Bayt kisa = p;
    kisa.pop_back();
    EXPECT_FALSE(srt::el_sikisma_coz(kisa));
    // Fewer than four bytes after the blocks are not read.
    Bayt artik = p;
    artik.insert(artik.end(), {1, 2, 3});
    auto o = srt::el_sikisma_coz(artik);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->uzantilar.size(), 1u);
}

TEST(SrtAkisKimligi, KodlamaVeCozme) {
    struct Durum {
        std::string kimlik;
        Bayt kod;
    };
    const Durum durumlar[] = {
        {"abcd", {'d', 'c', 'b', 'a'}},
        {"abcde", {'d', 'c', 'b', 'a', 0, 0, 0, 'e'}},
        {"", {}},
        {"ş", {0, 0, 0x9F, 0xC5}},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(srt::akis_kimligini_kodla(d.kimlik), d.kod) << d.kimlik;
        EXPECT_EQ(srt::akis_kimligini_coz(d.kod), d.kimlik) << d.kimlik;
    }
    // Invalid UTF-8 is replaced, not passed on.
    EXPECT_EQ(srt::akis_kimligini_coz(Bayt{0, 0, 0xFF, 'a'}), "a\xEF\xBF\xBD");
}

TEST(SrtKayipListesi, YazmaVeAcma) {
    Bayt l;
    srt::kayip_araligi_yaz(l, 5, 5);
    srt::kayip_araligi_yaz(l, 10, 12);
    EXPECT_EQ(l, (Bayt{0, 0, 0, 5, 0x80, 0, 0, 10, 0, 0, 0, 12}));
    EXPECT_EQ(srt::kayip_listesini_ac(l), (std::vector<uint32_t>{5, 10, 11, 12}));

    // A range of 10000 numbers expands to its first 8192.
    Bayt uzun;
    srt::kayip_araligi_yaz(uzun, 100, 100 + 9999);
    auto sayilar = srt::kayip_listesini_ac(uzun);
    ASSERT_EQ(sayilar.size(), 8192u);
    EXPECT_EQ(sayilar.back(), 100u + 8191);

    // Across the 31-bit wrap.
    Bayt sar;
    srt::kayip_araligi_yaz(sar, 0x7FFFFFFE, 1);
    EXPECT_EQ(srt::kayip_listesini_ac(sar), (std::vector<uint32_t>{0x7FFFFFFE, 0x7FFFFFFF, 0, 1}));

    // A range start in the last word ends the list.
    Bayt yarim = {0, 0, 0, 7, 0x80, 0, 0, 9};
    EXPECT_EQ(srt::kayip_listesini_ac(yarim), (std::vector<uint32_t>{7}));
}

TEST(SrtSira, DaireselSira) {
    EXPECT_TRUE(srt::sira_once(1, 2));
    EXPECT_FALSE(srt::sira_once(2, 2));
    EXPECT_FALSE(srt::sira_once(2, 1));
    EXPECT_TRUE(srt::sira_once(0x7FFFFFFF, 0));
    EXPECT_TRUE(srt::sira_once(0, 0x3FFFFFFF));
    EXPECT_FALSE(srt::sira_once(0, 0x40000000));
    EXPECT_EQ(srt::sira_ekle(0x7FFFFFFF, 1), 0u);
}

TEST(SrtDenetim, BosPaketlerYirmiBayt) {
    for (uint16_t tur : {srt::kCanliTut, srt::kKapanis, srt::kOnayOnayi}) {
        Bayt p = srt::bos_denetim_paketi(tur, 7, 8, 9);
        ASSERT_EQ(p.size(), 20u);
        EXPECT_EQ(p[0], 0x80);
        EXPECT_EQ(p[1], tur);
        EXPECT_EQ(srt::oku32(&p[4]), 7u);
    }
}

}  // namespace
