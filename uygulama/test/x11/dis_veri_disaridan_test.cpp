// The external score feed from outside: a show that takes its score from a JSON address starts
// polling it with the program, the live page's match tab and the Etkinlik page show its values and
// status, and choosing hand entry on the page ends it; the same address under hand entry is never
// read. The feed is the fake server's /skor. gtest first: Xlib's macros would break its headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "sinama/sahte_sunucu.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;
namespace fs = std::filesystem;

size_t skor_okumalari(const sinama::SahteSunucu& s) {
    size_t n = 0;
    for (const auto& i : s.istekler()) n += i.value("yontem", "") == "GET" && i.value("yol", "") == "/skor";
    return n;
}

std::shared_ptr<sinama::GeciciKlasor> gosteri(const std::string& veri, const std::string& adres) {
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path klasor = fs::path(ev->yol()) / "veri/Vavudevi";
    fs::create_directories(klasor);
    std::ofstream(klasor / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tfutbol\nveri\t" << veri
                                        << "\ndisveri\t0\t" << adres << "\n";
    return ev;
}

}  // namespace

TEST(DisVeriDisaridan, GenelAkisOkunurElleHicOkunmaz) {
    if (sinama::arac_bul("xdotool").empty()) GTEST_SKIP() << "xdotool yok";
    std::string neden;
    auto sunucu = sinama::SahteSunucu::baslat({}, &neden);
    if (!sunucu) GTEST_SKIP() << neden;
    ASSERT_TRUE(sunucu->kural({{"yol", "/skor"},
                               {"govde", {{"ev", {{"ad", "Kartallar"}, {"skor", 54}}},
                                          {"deplasman", {{"ad", "Şahinler"}, {"skor", "61"}}},
                                          {"donem", "3. Çeyrek"},
                                          {"saat", "08:12"}}}}));
    const std::string adres = "http://127.0.0.1:" + std::to_string(sunucu->kapi()) + "/skor";

    {
        Oturum o(gosteri("genel", adres));
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        // The live page's match tab: the feed's status and latest values, read again and again.
        auto t = o.bekle([](const nlohmann::json& j) {
            return oge(j, "Bağlı · her saniye okunuyor.") && oge(j, "Kartallar") && oge(j, "61");
        });
        ASSERT_NE(oge(t, "Kartallar"), nullptr) << t.dump() << o.c.gunluk();
        EXPECT_NE(oge(t, "3. Çeyrek · 08:12"), nullptr);
        // No saved session: the chip asks to sign in, and its dot is not the signed-in green.
        EXPECT_NE(oge(t, "Giriş yap", "cip"), nullptr);
        const nlohmann::json* nokta = oge(t, "", "nokta");
        ASSERT_NE(nokta, nullptr);
        const auto [nx, ny] = Oturum::merkez(t, *nokta);
        const auto renk = o.x.pikseller(o.pencere, nx, ny, 1, 1);
        ASSERT_EQ(renk.size(), 1u);
        EXPECT_NE(renk[0], 0x71D083u);
        EXPECT_TRUE(sinama::bekle([&] { return skor_okumalari(*sunucu) >= 3; }, 30s)) << skor_okumalari(*sunucu);

        // The Etkinlik page: the source row with the feed chosen, the feed page filled from the
        // running feed.
        ASSERT_TRUE(o.tikla("Hazırlık", "gezinme"));
        ASSERT_TRUE(o.tikla("Etkinlik", "gezinme"));
        t = o.bekle([&](const nlohmann::json& j) { return oge(j, "Bağlantıyı kes") && oge(j, adres, "alan"); });
        ASSERT_NE(oge(t, "Bağlantıyı kes"), nullptr) << t.dump();
        EXPECT_NE(oge(t, "VERİ KAYNAĞI"), nullptr);
        // Below the source row, yet inside the window.
        EXPECT_LT((*oge(t, "Bağlantıyı kes"))["dikdortgen"][1].get<float>() + 30, t["pencere"][1].get<float>());
        EXPECT_NE(oge(t, "BEKLENEN BİÇİM"), nullptr);
        const nlohmann::json* secili = oge(t, "Başka sistem (JSON adresi)", "sekme");
        ASSERT_NE(secili, nullptr);
        EXPECT_TRUE((*secili)["secili"].get<bool>());
        EXPECT_LE((*oge(t, adres, "alan"))["dikdortgen"][2].get<float>(), 420.5f);

        // Hand entry ends the feed page and the feed; the choice reaches the show file.
        t = o.tikla_bekle(
            "Kendim gireceğim", [](const nlohmann::json& j) { return !oge(j, "Bağlantıyı kes"); }, "sekme");
        EXPECT_EQ(oge(t, "Bağlantıyı kes"), nullptr) << t.dump();
        EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("veri\telle\n") != std::string::npos; }, 30s))
            << o.c.yayin();
    }

    // The same address under hand entry: the program comes up and draws its console, unread.
    const size_t once = skor_okumalari(*sunucu);
    {
        Oturum o(gosteri("elle", adres));
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        const auto t = o.bekle([](const nlohmann::json& j) { return oge(j, "SAHNELER") && oge(j, "ELLE MAÇ"); });
        EXPECT_NE(oge(t, "ELLE MAÇ"), nullptr) << t.dump();
        EXPECT_EQ(oge(t, "BAŞKA SİSTEM"), nullptr);
    }
    EXPECT_EQ(skor_okumalari(*sunucu), once);
}
