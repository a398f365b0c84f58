#include "kimlik/mac/yazici.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <thread>

namespace {

TEST(YazmaAnahtari, AyniNanosaniyedeBileFarkli) {
    const std::regex bicim("^[0-9a-f]{32}$");
    const std::string a = mac::yazma_anahtari(0, 42);
    const std::string b = mac::yazma_anahtari(0, 42);
    EXPECT_TRUE(std::regex_match(a, bicim)) << a;
    EXPECT_NE(a, b);  // a fresh key for every hash
}

TEST(YazmaAnahtari, DortIsParcacigindanYuzBinAnahtarVeBosluksuzSira) {
    mac::MacYaziciTutamaci tutamac;
    constexpr int IS = 4, HER_BIRI = 25000;
    std::vector<std::vector<std::pair<uint64_t, std::string>>> sonuclar(IS);
    std::vector<std::thread> isler;
    for (int i = 0; i < IS; ++i)
        isler.emplace_back([&, i] {
            for (int k = 0; k < HER_BIRI; ++k) {
                const uint64_t n = tutamac.sonraki_sira();
                sonuclar[i].emplace_back(n, mac::yazma_anahtari(n, mac::duvar_saati_ns()));
            }
        });
    for (auto& t : isler) t.join();
    std::vector<uint64_t> siralar;
    std::set<std::string> anahtarlar;
    for (const auto& s : sonuclar)
        for (const auto& [n, a] : s) {
            siralar.push_back(n);
            anahtarlar.insert(a);
            ASSERT_EQ(a.size(), 32u);
            ASSERT_TRUE(std::all_of(a.begin(), a.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); })) << a;
        }
    EXPECT_EQ(anahtarlar.size(), size_t(IS * HER_BIRI));
    std::sort(siralar.begin(), siralar.end());
    for (size_t i = 0; i < siralar.size(); ++i) ASSERT_EQ(siralar[i], i);
}

}  // namespace
