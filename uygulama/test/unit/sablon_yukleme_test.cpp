// Templates at start-up: which files are taken, the order by name, duplicates once, the 20 limit
// and the count of files left out.
#include <gtest/gtest.h>

#include <fstream>

#include "sinama/sinama.h"
#include "uygulama/src/grafik/tasarim/sablon_yukleme.h"

namespace {

namespace fs = std::filesystem;

void sablon_yaz(const fs::path& yol, const std::string& ad) {
    std::ofstream(yol, std::ios::binary) << "vavudevitema\t1\t" << ad << "\t0\n";
}

std::vector<std::string> adlar(const std::vector<grafik::Sablon>& s) {
    std::vector<std::string> v;
    for (const auto& x : s) v.push_back(x.sablon_adi);
    return v;
}

TEST(SablonYukleme, SiraTekrarVeSayim) {
    sinama::GeciciKlasor k;
    sablon_yaz(k / "3.vavudevitema", "beta");
    sablon_yaz(k / "1.vavudevitema", "Alfa");
    sablon_yaz(k / "2.vesktema", "alfa2");
    sablon_yaz(k / "4.vavudevitema", "beta");            // same name: kept once, not counted
    sablon_yaz(k / "5.VAVUDEVITEMA", "buyuk uzanti");    // case counts: not a template file
    sablon_yaz(k / ".vavudevitema", "gizli");            // a name beginning with its only dot
    std::ofstream(k / "6.vavudevitema") << "bozuk";       // refused: counted
    std::ofstream(k / "7.vavudevitema", std::ios::binary) << "vavudevitema\t1\t\xff\t0\n";  // not UTF-8
    const auto [sablonlar, disarida] = sablonlari_yukle(k.yol());
    EXPECT_EQ(adlar(sablonlar), (std::vector<std::string>{"Alfa", "alfa2", "beta"}));
    EXPECT_EQ(disarida, 2u);
}

TEST(SablonYukleme, YirmiSinir) {
    sinama::GeciciKlasor k;
    for (int i = 0; i < 23; ++i) sablon_yaz(k / (std::to_string(i) + ".vavudevitema"), "S" + std::to_string(100 + i));
    const auto [sablonlar, disarida] = sablonlari_yukle(k.yol());
    ASSERT_EQ(sablonlar.size(), 20u);
    EXPECT_EQ(sablonlar.front().sablon_adi, "S100");
    EXPECT_EQ(sablonlar.back().sablon_adi, "S119");
    EXPECT_EQ(disarida, 3u);
    EXPECT_TRUE(sablonlari_yukle(k / "yok").first.empty());

    // Twenty-one valid files and one refused: the first twenty by name, both left-outs counted.
    sinama::GeciciKlasor k2;
    for (int i = 0; i < 21; ++i) sablon_yaz(k2 / ("t" + std::to_string(i) + ".vavudevitema"), "T" + std::to_string(100 + i));
    std::ofstream(k2 / "bozuk.vesktema") << "vesktema\t1\tBozuk\t2\n";
    const auto [yirmi, sayim] = sablonlari_yukle(k2.yol());
    ASSERT_EQ(yirmi.size(), 20u);
    EXPECT_EQ(yirmi.back().sablon_adi, "T119");
    EXPECT_EQ(sayim, 2u);
}

}  // namespace
