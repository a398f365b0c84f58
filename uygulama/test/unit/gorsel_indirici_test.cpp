// The image downloaders' pool: three threads on one queue, one answer per address, a wake-up
// after each, and an end once the sender goes.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <set>

#include "uygulama/src/grafik/gorsel_indirici.h"

TEST(GorselIndiriciler, HerAdresBirKezYanitlanirGondericiGidinceBiter) {
    auto uyanma = std::make_shared<std::atomic<int>>(0);
    auto g = gorsel_indiricileri_baslat([uyanma] { ++*uyanma; });
    for (auto& p : g.is_parcaciklari) EXPECT_TRUE(p.calisiyor_mu());
    std::multiset<std::string> gonderilen, gelen;
    for (int i = 0; i < 30; ++i) {
        const std::string adres = "https://cdn.example/uploads/" + std::to_string(i) + ".png";
        gonderilen.insert(adres);
        ASSERT_TRUE(g.istekler.gonder(adres));
    }
    for (int i = 0; i < 30; ++i) {
        auto s = g.sonuclar.al(std::chrono::seconds(10));
        ASSERT_TRUE(s) << i;
        gelen.insert(s->adres);
    }
    EXPECT_EQ(gelen, gonderilen);
    // The sender gone, every thread ends and is joined here.
    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
    EXPECT_EQ(uyanma->load(), 30);
    EXPECT_FALSE(g.sonuclar.dene_al());
}
