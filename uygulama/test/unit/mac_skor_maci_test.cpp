// The score match of the five score sports: rules, clock, undo, names and colours.
#include <gtest/gtest.h>

#include "uygulama/src/mac/skor_maci.h"

namespace {

using namespace std::chrono_literals;
using mac::Cift;
using mac::SkorAni;

const SkorAni T0 = SkorAni(1000s);

mac::SkorMaci mac_(uint8_t sira) { return mac::skor_maci_yeni(mac::spor_ayari(sira)); }

void sayilar(mac::SkorMaci& m, uint8_t taraf, int kac, uint32_t deger = 1) {
    for (int i = 0; i < kac; ++i) m.sayi_ekle(taraf, deger);
}

TEST(SkorMaci, TenisDeuceAvantajVeOyun) {
    auto m = mac_(2);
    EXPECT_EQ(m.ev_adi, "1. Oyuncu");
    EXPECT_EQ(m.deplasman_adi, "2. Oyuncu");
    sayilar(m, 0, 3);
    sayilar(m, 1, 3);
    m.sayi_ekle(0, 1);
    EXPECT_EQ(m.sayilar, (Cift{4, 3}));  // advantage home
    m.sayi_ekle(1, 1);
    EXPECT_EQ(m.sayilar, (Cift{4, 4}));  // deuce
    m.sayi_ekle(0, 1);
    m.sayi_ekle(0, 1);
    EXPECT_EQ(m.sayilar, (Cift{0, 0}));
    EXPECT_EQ(m.oyunlar, (Cift{1, 0}));
}

// Wins `oyun` games for the side, four points each.
void oyunlar(mac::SkorMaci& m, uint8_t taraf, int oyun) { sayilar(m, taraf, 4 * oyun); }

TEST(SkorMaci, TenisSetleriVeTieBreak) {
    auto m = mac_(2);
    oyunlar(m, 0, 5);
    oyunlar(m, 1, 5);
    oyunlar(m, 0, 1);
    EXPECT_EQ(m.oyunlar, (Cift{6, 5}));  // 6-5 goes on
    EXPECT_TRUE(m.biten_setler.empty());
    oyunlar(m, 1, 1);
    EXPECT_EQ(m.oyunlar, (Cift{6, 6}));
    // Tie-break to 7 with a lead of 2: 7-6 does not win it, 8-6 does.
    sayilar(m, 0, 6);
    sayilar(m, 1, 6);
    m.sayi_ekle(0, 1);
    EXPECT_EQ(m.sayilar, (Cift{7, 6}));
    m.sayi_ekle(0, 1);
    ASSERT_EQ(m.biten_setler.size(), 1u);
    EXPECT_EQ(m.biten_setler[0], (Cift{7, 6}));
    EXPECT_EQ(m.oyunlar, (Cift{0, 0}));
    EXPECT_EQ(m.kazanan, 2);
    // A 7-5 set after 6-5 ends the match: two sets won.
    oyunlar(m, 0, 5);
    oyunlar(m, 1, 5);
    oyunlar(m, 0, 2);
    ASSERT_EQ(m.biten_setler.size(), 2u);
    EXPECT_EQ(m.biten_setler[1], (Cift{7, 5}));
    EXPECT_EQ(m.kazanan, 0);
    m.sayi_ekle(1, 1);  // ignored once decided
    EXPECT_EQ(m.sayilar, (Cift{0, 0}));
    // Undo of the deciding point gives back the score and clears the winner.
    m.geri_al();
    EXPECT_EQ(m.kazanan, 2);
    EXPECT_EQ(m.oyunlar, (Cift{6, 5}));
    EXPECT_EQ(m.sayilar, (Cift{3, 0}));
    EXPECT_EQ(m.biten_setler.size(), 1u);
}

TEST(SkorMaci, VoleybolSetleriVeBesinciSet) {
    auto m = mac_(1);
    EXPECT_EQ(m.ev_adi, "Ev sahibi");
    sayilar(m, 0, 24);
    sayilar(m, 1, 24);
    m.sayi_ekle(0, 1);
    EXPECT_TRUE(m.biten_setler.empty());  // 25-24 goes on
    m.sayi_ekle(0, 1);
    ASSERT_EQ(m.biten_setler.size(), 1u);
    EXPECT_EQ(m.biten_setler[0], (Cift{26, 24}));
    sayilar(m, 1, 25);
    sayilar(m, 0, 25);
    sayilar(m, 1, 25);
    EXPECT_EQ(m.kazanilan_setler(), (Cift{2, 2}));
    sayilar(m, 0, 13);
    sayilar(m, 1, 13);
    sayilar(m, 0, 2);  // the fifth set is played to 15: 15-13
    ASSERT_EQ(m.biten_setler.size(), 5u);
    EXPECT_EQ(m.biten_setler[4], (Cift{15, 13}));
    EXPECT_EQ(m.kazanan, 0);
    m.sayi_ekle(0, 3);  // not a point button, and decided anyway
    EXPECT_EQ(m.gecmis.size(), 50u + 25 + 25 + 25 + 28);
}

TEST(SkorMaci, MasaTenisi) {
    auto m = mac_(3);
    sayilar(m, 0, 10);
    sayilar(m, 1, 10);
    m.sayi_ekle(0, 1);
    EXPECT_TRUE(m.biten_setler.empty());  // 11-10 goes on
    m.sayi_ekle(0, 1);
    EXPECT_EQ(m.biten_setler.at(0), (Cift{12, 10}));
    sayilar(m, 1, 11);
    sayilar(m, 0, 11);
    sayilar(m, 1, 11);
    sayilar(m, 1, 10);
    sayilar(m, 0, 10);
    sayilar(m, 1, 1);
    EXPECT_EQ(m.kazanan, 2);  // the deciding set is to 11 as well: 11-10 goes on
    sayilar(m, 1, 1);
    EXPECT_EQ(m.biten_setler.back(), (Cift{10, 12}));
    EXPECT_EQ(m.kazanan, 1);
}

TEST(SkorMaci, BasketbolSaatVeUzatma) {
    auto m = mac_(0);
    m.sayi_ekle(1, 3);
    m.sayi_ekle(1, 4);  // no such button
    EXPECT_EQ(m.sayilar, (Cift{0, 3}));
    EXPECT_EQ(m.kalan, 10min);
    m.saati_baslat(T0);
    EXPECT_EQ(m.kalan_sure(T0 + 90s), 8min + 30s);
    EXPECT_EQ(m.kalan_sure(T0 - 5s), 10min);
    m.saati_durdur(T0 + 90s);
    EXPECT_EQ(m.kalan, 8min + 30s);
    EXPECT_EQ(m.kalan_sure(T0 + 1h), 8min + 30s);
    m.saati_baslat(T0 + 100s);
    m.saati_guncelle(T0 + 100s + 8min + 29s);
    EXPECT_TRUE(m.calisma_baslangici);
    m.saati_guncelle(T0 + 100s + 8min + 30s);  // stops itself at zero
    EXPECT_FALSE(m.calisma_baslangici);
    EXPECT_EQ(m.kalan, 0s);
    m.saati_baslat(T0 + 1h);  // and will not start again
    EXPECT_FALSE(m.calisma_baslangici);
    for (int i = 0; i < 3; ++i) m.sonraki_donem();
    EXPECT_EQ(m.donem, 4u);
    EXPECT_EQ(m.kalan, 10min);
    m.saati_baslat(T0);
    m.sonraki_donem();  // overtime: period 5 at 5:00, the clock stopped
    EXPECT_EQ(m.donem, 5u);
    EXPECT_EQ(m.kalan, 5min);
    EXPECT_FALSE(m.calisma_baslangici);
    m.sonraki_donem();
    EXPECT_EQ(m.donem, 6u);
    EXPECT_EQ(m.kazanan, 2);  // plain points never end
    m.sifirla();
    EXPECT_EQ(m.donem, 1u);
    EXPECT_EQ(m.kalan, 10min);
    EXPECT_EQ(m.sayilar, (Cift{0, 0}));
}

TEST(SkorMaci, PuanTablosuSaatsizDonemsiz) {
    auto m = mac_(4);
    m.sayi_ekle(0, 1);
    m.sayi_ekle(0, 2);
    EXPECT_EQ(m.sayilar, (Cift{1, 0}));
    m.saati_baslat(T0);
    EXPECT_FALSE(m.calisma_baslangici);
    m.sonraki_donem();
    EXPECT_EQ(m.donem, 1u);
}

TEST(SkorMaci, GeriAlmaSiniri) {
    auto m = mac_(4);
    sayilar(m, 0, 201);
    EXPECT_EQ(m.gecmis.size(), 200u);
    for (int i = 0; i < 250; ++i) m.geri_al();
    EXPECT_EQ(m.sayilar, (Cift{1, 0}));  // only the newest 200 could be undone
}

TEST(SkorMaci, AdlarRenklerVeKurulum) {
    auto m = mac_(0);
    m.ad_degistir(0, std::string(50, 'a'));
    EXPECT_EQ(m.ev_adi, std::string(40, 'a'));
    m.ad_degistir(0, " \x01\t\x7F ");
    EXPECT_EQ(m.ev_adi, std::string(40, 'a'));
    m.ad_degistir(1, "  Ka\x02rtal\u0085  ");
    EXPECT_EQ(m.deplasman_adi, "Kartal");
    m.renk_degistir(1, mac::TakimRengi::rgb(1, 2, 3));
    m.skorbord_goster(false);
    m.skor_karti_goster(true);
    m.sifirla();
    EXPECT_EQ(m.deplasman_adi, "Kartal");
    EXPECT_EQ(m.deplasman_rengi, mac::TakimRengi::rgb(1, 2, 3));
    EXPECT_FALSE(m.skorbord_gosteriliyor);
    EXPECT_TRUE(m.skor_karti_gosteriliyor);
    m.renk_degistir(1, mac::TakimRengi{});
    EXPECT_FALSE(m.deplasman_rengi.var);

    EXPECT_FALSE(mac::skor_maci_kur(5, std::pair<std::string, std::string>{"a", "b"}, {}));
    EXPECT_FALSE(mac::skor_maci_kur(6, std::nullopt, {}));
    // One blank saved name keeps both defaults.
    auto k = mac::skor_maci_kur(1, std::pair<std::string, std::string>{"Kartal", " \t"}, {mac::TakimRengi::rgb(255, 0, 0), {}});
    ASSERT_TRUE(k);
    EXPECT_EQ(k->ev_adi, "Ev sahibi");
    EXPECT_EQ(k->deplasman_adi, "Deplasman");
    EXPECT_EQ(k->ev_rengi, mac::TakimRengi::rgb(255, 0, 0));
    EXPECT_EQ(k->ayar->sira, 1);
    k = mac::skor_maci_kur(2, std::pair<std::string, std::string>{" Ada ", "Boğa"}, {});
    EXPECT_EQ(k->ev_adi, " Ada ");  // kept as saved, untrimmed
    EXPECT_EQ(k->deplasman_adi, "Boğa");
}

}  // namespace
