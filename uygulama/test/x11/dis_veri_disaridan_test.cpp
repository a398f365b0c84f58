// The external score feed of a launched program, from outside: a show that takes its score from a
// feed polls it about once a second with the program's user agent, follows only a redirect to an
// address it would take if typed, keeps going after bad replies, waits out a hanging reply, and
// still ends at once and cleanly on SIGTERM; the threads that start with it are counted too. The
// live page's match tab and the Etkinlik page show its values and status, choosing hand entry on
// the page ends it, and the same address under hand entry is never read.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <signal.h>

#include <cstdlib>
#include <fstream>
#include <set>

#include "sinama/sahte_sunucu.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

const nlohmann::json BELGE = {{"ev", {{"ad", "Kartal"}, {"skor", 2}}}, {"deplasman", {{"ad", "Boğa"}, {"skor", 1}}}};

std::vector<double> skor_zamanlari(const sinama::SahteSunucu& s) {
    std::vector<double> z;
    for (const auto& i : s.istekler())
        if (i["yol"] == "/skor.json") z.push_back(i["zaman"].get<double>());
    return z;
}

TEST(DisVeriDisaridan, AralikYonlendirmelerAsiliYanitVeKapanis) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    std::string neden;
    auto s = sinama::SahteSunucu::baslat({}, &neden);
    if (!s) GTEST_SKIP() << neden;
    const std::string taban = "http://127.0.0.1:" + std::to_string(s->kapi());
    // Newest rule first: two good replies, then three redirects (ftp, a user part, plain http
    // here), a 404, and good replies from then on.
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"govde", BELGE}}));
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"durum", 404}, {"govde", "yok"}, {"sayi", 1}}));
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"durum", 302}, {"basliklar", {{"Location", taban + "/tasindi.json"}}}, {"sayi", 1}}));
    ASSERT_TRUE(s->kural({{"yol", "/tasindi.json"}, {"govde", BELGE}}));
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"durum", 302},
                          {"basliklar", {{"Location", "http://a:b@127.0.0.1:" + std::to_string(s->kapi()) + "/kullanici.json"}}},
                          {"sayi", 1}}));
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"durum", 302}, {"basliklar", {{"Location", "ftp://127.0.0.1:1/ftp.json"}}}, {"sayi", 1}}));
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"govde", BELGE}, {"sayi", 2}}));

    auto ev = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::create_directories(*ev / "veri/Vavudevi");
    std::ofstream(*ev / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nveri\tgenel\ndisveri\t1\t" << taban << "/skor.json\n";
    Calisan c(true, ev);

    // Eight polls: the redirects and the 404 are among them and did not stop the feed.
    ASSERT_TRUE(sinama::bekle([&] { return skor_zamanlari(*s).size() >= 8; }, 60s)) << c.gunluk() << c.hata();
    std::multiset<std::string> adlar;
    for (const auto& g : std::filesystem::directory_iterator("/proc/" + std::to_string(c.surec->pid()) + "/task")) {
        std::string ad = sinama::dosya_oku(g.path() / "comm");
        while (!ad.empty() && ad.back() == '\n') ad.pop_back();
        adlar.insert(ad);
    }
    EXPECT_EQ(adlar.count("dis-veri"), 1u);
    EXPECT_EQ(adlar.count("mac-yazici"), 1u);
    EXPECT_EQ(adlar.count("gorsel-indirici"), 3u);

    std::vector<double> z = skor_zamanlari(*s);
    for (size_t i = 1; i < z.size(); ++i) {
        EXPECT_GE(z[i] - z[i - 1], 0.9) << i;
        EXPECT_LT(z[i] - z[i - 1], 2.5) << i;  // about a second: a slow frame does not hold the feed
    }
    std::set<std::string> yollar;
    for (const auto& i : s->istekler()) {
        yollar.insert(i["yol"].get<std::string>());
        EXPECT_EQ(i["basliklar"]["user-agent"], "Vavudevi/1.0.1") << i;
    }
    EXPECT_TRUE(yollar.count("/tasindi.json")) << "a redirect to plain http here is followed";
    EXPECT_FALSE(yollar.count("/kullanici.json")) << "never with a user name";
    EXPECT_FALSE(yollar.count("/ftp.json"));

    // A reply that hangs: each poll gives up after 3 s, then waits its second.
    ASSERT_TRUE(s->kural({{"yol", "/skor.json"}, {"gecikme", 30}, {"govde", BELGE}}));
    const size_t once = skor_zamanlari(*s).size();
    ASSERT_TRUE(sinama::bekle([&] { return skor_zamanlari(*s).size() >= once + 3; }, 30s)) << c.gunluk();
    z = skor_zamanlari(*s);
    for (size_t i = once + 1; i < z.size(); ++i) EXPECT_GE(z[i] - z[i - 1], 3.9) << i;

    // SIGTERM while a request hangs: the program ends within 5 s, cleanly.
    const auto bas = std::chrono::steady_clock::now();
    EXPECT_EQ(c.surec->durdur(SIGTERM, 5), 0) << c.hata();
    EXPECT_LT(std::chrono::steady_clock::now() - bas, 5s);
    EXPECT_NE(c.gunluk().find("düzgün kapandı"), std::string::npos) << c.gunluk();
    EXPECT_EQ(c.gunluk().find("yayin.tsv reddedildi"), std::string::npos) << c.gunluk();
}

}  // namespace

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
