#include "ortak/kanal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <numeric>
#include <thread>
#include <vector>

#include "ortak/is_parcacigi.h"

namespace {

TEST(Kanal, SinirsizUreticilerHepsiAlinir) {
    auto [g, a] = kanal::sinirsiz<int>();
    std::vector<is_parcacigi::IsParcacigi> ureticiler;
    for (int u = 0; u < 4; ++u) {
        ureticiler.push_back(is_parcacigi::baslat("uretici", [g = g, u]() mutable {
            for (int i = 0; i < 1000; ++i) ASSERT_TRUE(g.gonder(u * 1000 + i).tamam());
        }));
    }
    { auto birak = std::move(g); }
    long long toplam = 0;
    int adet = 0;
    while (auto v = a.al()) {
        toplam += *v;
        ++adet;
    }
    EXPECT_EQ(adet, 4000);
    EXPECT_EQ(toplam, 3999LL * 4000 / 2);
    EXPECT_TRUE(a.kapandi());
}

TEST(Kanal, KapanincaGonderilenlerYineAlinir) {
    auto [g, a] = kanal::sinirsiz<std::string>();
    ASSERT_TRUE(g.gonder("bir").tamam());
    ASSERT_TRUE(g.gonder("iki").tamam());
    { auto birak = std::move(g); }
    EXPECT_EQ(a.al().value_or(""), "bir");
    EXPECT_EQ(a.al().value_or(""), "iki");
    EXPECT_FALSE(a.al().has_value());
}

TEST(Kanal, DeneGonderDoluIleKapaliyiAyirirVeDegeriGeriVerir) {
    auto [g, a] = kanal::sinirli<std::string>(1);
    ASSERT_TRUE(g.dene_gonder("a").tamam());
    auto dolu = g.dene_gonder("b");
    ASSERT_FALSE(dolu.tamam());
    EXPECT_EQ(dolu.hata().neden, kanal::GondermeHatasi::Dolu);
    EXPECT_EQ(dolu.hata().deger, "b");
    { auto birak = std::move(a); }
    auto kapali = g.dene_gonder("c");
    ASSERT_FALSE(kapali.tamam());
    EXPECT_EQ(kapali.hata().neden, kanal::GondermeHatasi::Kapali);
    EXPECT_EQ(kapali.hata().deger, "c");
    EXPECT_EQ(g.gonder("d").hata().neden, kanal::GondermeHatasi::Kapali);
}

TEST(Kanal, SinirliGonderYerAcilincaDevamEder) {
    auto [g, a] = kanal::sinirli<int>(2);
    auto t = is_parcacigi::baslat("uretici", [g = std::move(g)]() mutable {
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(g.gonder(i).tamam());
    });
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.al().value_or(-1), i);
    t.katil();
    EXPECT_FALSE(a.al().has_value());
}

TEST(Kanal, BulusmaAliciAlanaKadarBekler) {
    auto [g, a] = kanal::bulusma<int>();
    std::atomic<bool> dondu{false};
    auto t = is_parcacigi::baslat("gonderici", [&, g = std::move(g)]() mutable {
        ASSERT_TRUE(g.gonder(7).tamam());
        dondu = true;
    });
    EXPECT_EQ(a.al().value_or(0), 7);
    t.katil();
    EXPECT_TRUE(dondu);
    // With no receiver waiting there is no room to hand a value over.
    auto [g2, a2] = kanal::bulusma<int>();
    EXPECT_EQ(g2.dene_gonder(1).hata().neden, kanal::GondermeHatasi::Dolu);
}

TEST(Kanal, BulusmaAliciGidinceDegerGeriGelir) {
    auto [g, a] = kanal::bulusma<std::string>();
    auto t = is_parcacigi::baslat("gonderici", [g = std::move(g)]() mutable {
        auto r = g.gonder("geri");
        ASSERT_FALSE(r.tamam());
        EXPECT_EQ(r.hata().deger, "geri");
    });
    while (a.bekleyen() == 0) std::this_thread::yield();
    { auto birak = std::move(a); }
    t.katil();
}

TEST(Kanal, SureliAlZamanAsimindaBosDoner) {
    auto [g, a] = kanal::sinirsiz<int>();
    EXPECT_FALSE(a.al(std::chrono::milliseconds(5)).has_value());
    EXPECT_FALSE(a.kapandi());
}

}  // namespace
