// Score-match texts for every scoring kind, on a fake instant, and the set score card.
#include <gtest/gtest.h>

#include "uygulama/src/mac/skor_metinleri.h"

using namespace grafik;
using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

namespace {

const Saat::time_point kSimdi = Saat::time_point(1000s);

mac::SkorMaci mac_kur(uint8_t spor) {
    return mac::skor_maci_yeni(mac::spor_ayari(spor));
}

mac::SkorMaci tenis(uint32_t ev, uint32_t dep, uint32_t ev_oyun = 0, uint32_t dep_oyun = 0) {
    auto m = mac_kur(2);
    m.sayilar = {ev, dep};
    m.oyunlar = {ev_oyun, dep_oyun};
    return m;
}

}  // namespace

TEST(SkorMetinleri, TenisSayilari) {
    struct Durum {
        mac::SkorMaci mac;
        const char* ev;
        const char* dep;
    };
    const Durum durumlar[] = {
        {tenis(0, 0), "0", "0"},     {tenis(1, 2), "15", "30"},  {tenis(3, 2), "40", "30"},
        {tenis(3, 3), "40", "40"},   {tenis(4, 3), "AV", "40"},  {tenis(4, 4), "40", "40"},
        {tenis(5, 6), "40", "AV"},   {tenis(5, 3, 6, 6), "5", "3"}, {tenis(2, 5, 6, 5), "30", "40"},
    };
    for (const auto& d : durumlar) {
        const auto t = skor_metinleri(d.mac, kSimdi);
        EXPECT_EQ(t.ev_skor, d.ev) << d.mac.sayilar[0] << "-" << d.mac.sayilar[1];
        EXPECT_EQ(t.dep_skor, d.dep) << d.mac.sayilar[0] << "-" << d.mac.sayilar[1];
        EXPECT_EQ(t.oyunlar, d.mac.oyunlar);
        EXPECT_EQ(t.saat, "");
    }
}

TEST(SkorMetinleri, DonemYazisi) {
    struct Durum {
        const char* ad;
        uint8_t spor;
        uint32_t donem;
        size_t biten_set;
        uint8_t kazanan;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"basketball, period 4", 0, 4, 0, 2, "4. ÇEYREK"},
        {"basketball, first overtime", 0, 5, 0, 2, "UZATMA"},
        {"basketball, third overtime", 0, 7, 0, 2, "3. UZATMA"},
        {"volleyball, third set", 1, 1, 2, 2, "3. SET"},
        {"tennis, second set", 2, 1, 1, 2, "2. SET"},
        {"points table in play", 4, 1, 0, 2, ""},
        {"points table decided", 4, 1, 0, 0, "MAÇ SONU"},
        {"table tennis decided", 3, 1, 3, 1, "MAÇ SONU"},
    };
    for (const auto& d : durumlar) {
        auto m = mac_kur(d.spor);
        m.donem = d.donem;
        m.biten_setler.assign(d.biten_set, {11, 5});
        m.kazanan = d.kazanan;
        EXPECT_EQ(skor_metinleri(m, kSimdi).donem, d.beklenen) << d.ad;
    }
}

TEST(SkorMetinleri, GeriSayanSaat) {
    struct Durum {
        const char* ad;
        Saat::duration kalan;
        std::optional<Saat::time_point> baslangic;
        const char* beklenen;
    };
    const Durum durumlar[] = {
        {"stopped at the full quarter", 10min, std::nullopt, "10:00"},
        {"61.3 s left", 61300ms, std::nullopt, "01:01"},
        {"59.96 s left", 59960ms, std::nullopt, "59.9"},
        {"running: 2 s of 60 elapsed", 60s, kSimdi - 2s, "58.0"},
        {"run out", 5s, kSimdi - 7s, "0.0"},
        {"start after now counts as nothing elapsed", 90s, kSimdi + 5s, "01:30"},
        {"9.4 s left", 9400ms, std::nullopt, "9.4"},
    };
    for (const auto& d : durumlar) {
        auto m = mac_kur(0);
        m.kalan = d.kalan;
        m.calisma_baslangici = d.baslangic;
        EXPECT_EQ(skor_metinleri(m, kSimdi).saat, d.beklenen) << d.ad;
    }
    // Basketball counts plain points and no sets.
    auto m = mac_kur(0);
    m.sayilar = {87, 101};
    const auto t = skor_metinleri(m, kSimdi);
    EXPECT_EQ(t.ev_skor, "87");
    EXPECT_EQ(t.dep_skor, "101");
    EXPECT_EQ(t.kazanilan_setler, std::nullopt);
    EXPECT_EQ(t.oyunlar, std::nullopt);
}

TEST(SkorMetinleri, SetSkorKarti) {
    auto voleybol = mac_kur(1);
    voleybol.biten_setler = {{25, 20}, {18, 25}, {25, 25}};
    voleybol.sayilar = {7, 3};
    voleybol.ev_rengi = mac::MacRengi::rgb(255, 0, 0);
    EXPECT_EQ(skor_metinleri(voleybol, kSimdi).kazanilan_setler, (mac::Cift{1, 1}));
    EXPECT_EQ(set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Voleybol, &voleybol, kSimdi), std::nullopt);  // card switch off

    voleybol.skor_karti_gosteriliyor = true;
    const auto kart = set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Voleybol, &voleybol, kSimdi);
    ASSERT_TRUE(kart);
    EXPECT_EQ(kart->ust_satir, "");
    EXPECT_EQ(kart->ust_gorsel, std::nullopt);
    const auto& k = std::get<sahne_turu::SkorKarti>(kart->veri);
    EXPECT_EQ(k.baslik, "4. SET");
    EXPECT_EQ(k.ev_adi, "Ev sahibi");
    EXPECT_EQ(k.dep_adi, "Deplasman");
    EXPECT_EQ(k.ev_skor, 1u);
    EXPECT_EQ(k.dep_skor, 1u);
    EXPECT_EQ(k.satirlar, (std::vector<SkorKartiSatiri>{{0, "1. set  25"}, {1, "20"}, {0, "2. set  18"}, {1, "25"},
                                                       {0, "3. set  25"}, {1, "25"}}));
    EXPECT_EQ(k.ev_renk, mac::MacRengi::rgb(255, 0, 0));
    EXPECT_EQ(k.ev_arma, std::nullopt);

    // Tennis without a finished set: the big scores are the sets won, not the game points.
    auto t = tenis(1, 2);
    t.skor_karti_gosteriliyor = true;
    const auto tk = set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Tenis, &t, kSimdi);
    ASSERT_TRUE(tk);
    EXPECT_EQ(std::get<sahne_turu::SkorKarti>(tk->veri).ev_skor, 0u);
    EXPECT_EQ(std::get<sahne_turu::SkorKarti>(tk->veri).dep_skor, 0u);
    EXPECT_TRUE(std::get<sahne_turu::SkorKarti>(tk->veri).satirlar.empty());

    // Plain points read the score texts.
    auto b = mac_kur(0);
    b.sayilar = {64, 70};
    b.skor_karti_gosteriliyor = true;
    const auto bk = set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Basketbol, &b, kSimdi);
    ASSERT_TRUE(bk);
    EXPECT_EQ(std::get<sahne_turu::SkorKarti>(bk->veri).ev_skor, 64u);
    EXPECT_EQ(std::get<sahne_turu::SkorKarti>(bk->veri).dep_skor, 70u);
    EXPECT_EQ(std::get<sahne_turu::SkorKarti>(bk->veri).baslik, "1. ÇEYREK");

    // Only manual data, a score sport and a match give a card.
    EXPECT_EQ(set_skor_karti(VeriKaynagi::Ortak, EtkinlikTuru::Basketbol, &b, kSimdi), std::nullopt);
    EXPECT_EQ(set_skor_karti(VeriKaynagi::Genel, EtkinlikTuru::Basketbol, &b, kSimdi), std::nullopt);
    EXPECT_EQ(set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Macsiz, &b, kSimdi), std::nullopt);
    EXPECT_EQ(set_skor_karti(VeriKaynagi::Elle, EtkinlikTuru::Basketbol, nullptr, kSimdi), std::nullopt);
}
