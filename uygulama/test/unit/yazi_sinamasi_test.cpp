// The font check: which characters a font set lacks, and the stop with exit code 101 that names them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "ortak/durus.h"
#include "platform/arayuz.h"
#include "uygulama/src/kabuk/cokme.h"
#include "uygulama/src/kabuk/yazi_sinamasi.h"
#include "uygulama/src/kit/tema.h"

namespace {

// A GUI context with the program's style, its proportional family cut to the fonts named.
std::unique_ptr<arayuz::Baglam> baglam(std::optional<std::vector<std::string>> orantili = std::nullopt) {
    auto b = arayuz::Baglam::olustur();
    tema::stili_kur(*b);
    if (orantili) {
        arayuz::YaziTanimlari t = tema::yazi_tanimlari();
        t.aileler[std::string(arayuz::kOrantili)] = *orantili;
        b->yazi_tanimlarini_kur(std::move(t));
    }
    return b;
}

bool icinde(const std::vector<char32_t>& v, char32_t c) { return std::find(v.begin(), v.end(), c) != v.end(); }

TEST(YaziSinamasi, KarakterListesi) {
    const auto& k = yazi_sinamasi::sinanacak_karakterler();
    EXPECT_EQ(k.size(), size_t(32 + 32 + 10 + 33 + 61));
    EXPECT_EQ(k.substr(0, 4), U"ABCÇ");
    EXPECT_EQ(k[32 + 32 + 10 + 32], U'⌘');
    EXPECT_EQ(k.back(), char32_t(0xE6D6));
}

TEST(YaziSinamasi, EksiklerSiraylaVeTekrarlariyla) {
    const auto eksik = yazi_sinamasi::eksikleri_bul([](char32_t c) { return c != U'?' && c != U'ş'; });
    EXPECT_EQ(eksik, (std::vector<char32_t>{U'ş', U'?', U'?'}));
    EXPECT_TRUE(yazi_sinamasi::eksik_metni({U'ş', U'✅'})
                    .starts_with("YAZI TİPİ EKSİK — şu karakterler tofu kutusu çıkar: ['ş', '✅']. "));
    EXPECT_NE(yazi_sinamasi::eksik_metni({U'ş'}).find("scripts/kur.sh'ı çalıştırıp yeniden derleyin."),
              std::string::npos);
}

TEST(YaziSinamasi, GomuluTakimdaEksikYok) {
    auto b = baglam();
    EXPECT_EQ(yazi_sinamasi::yazi_tiplerini_sina(*b), std::vector<char32_t>{});
}

TEST(YaziSinamasi, YedeksizPlexVePhosphorOnayIsaretiniTasimaz) {
    auto b = baglam(std::vector<std::string>{"yazi", "simge"});
    const auto eksik = yazi_sinamasi::yazi_tiplerini_sina(*b);
    EXPECT_TRUE(icinde(eksik, U'✅'));
    EXPECT_FALSE(icinde(eksik, U'ş'));
    EXPECT_FALSE(icinde(eksik, char32_t(0xE0F2)));
}

TEST(YaziSinamasiDeathTest, SsizYaziTakimi101IleDurur) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::exit(cokme::ana_govdeyi_calistir([] {
                auto b = baglam(std::vector<std::string>{"simge"});  // icons only: no letters
                const auto eksik = yazi_sinamasi::yazi_tiplerini_sina(*b);
                if (!eksik.empty()) durdur(yazi_sinamasi::eksik_metni(eksik));
                return 0;
            }));
        },
        testing::ExitedWithCode(101), "tofu kutusu .*'ş'");
}

}  // namespace
