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
        // Port 1 on this computer refuses at once: every answer is a quick failure.
        const std::string adres = "https://127.0.0.1:1/uploads/" + std::to_string(i) + ".png";
        gonderilen.insert(adres);
        ASSERT_TRUE(g.istekler.gonder(adres));
    }
    for (int i = 0; i < 30; ++i) {
        auto s = g.sonuclar.al(std::chrono::seconds(10));
        ASSERT_TRUE(s) << i;
        gelen.insert(s->adres);
    }
    EXPECT_EQ(gelen, gonderilen);  // as sent, without the size parameter
    // The sender gone, every thread ends and is joined here.
    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
    EXPECT_EQ(uyanma->load(), 30);
    EXPECT_FALSE(g.sonuclar.dene_al());
}

TEST(GorselIndiriciler, BoyutIstegiYalnizcaYuklemeYollarina) {
    struct Durum {
        const char* adres;
        const char* beklenen;
    } durumlar[] = {
        {"https://cdn.example/uploads/a.png", "https://cdn.example/uploads/a.png?w=256"},
        {"https://cdn.example/uploads/", "https://cdn.example/uploads/?w=256"},
        {"https://cdn.example/uploads/a.png?v=2", "https://cdn.example/uploads/a.png?v=2"},
        {"https://cdn.example/uploads/a.png#x", "https://cdn.example/uploads/a.png#x"},
        {"https://cdn.example/upload/a.png", "https://cdn.example/upload/a.png"},
        {"https://cdn.example/uploads", "https://cdn.example/uploads"},
        {"https://cdn.example/x/uploads/a.png", "https://cdn.example/x/uploads/a.png"},
        {"https://cdn.example", "https://cdn.example"},
        // Without "://" the path starts at the first "/".
        {"/uploads/a.png", "/uploads/a.png?w=256"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(boyut_istegini_ekle(d.adres), d.beklenen) << d.adres;
}
