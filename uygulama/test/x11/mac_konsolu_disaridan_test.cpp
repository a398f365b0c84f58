// The match console from outside: a hand-entered football match with a rule that puts the score
// scene up on F1. F1 in the real window puts the scene on programme, which shows as the scenes
// block's programme red in the live panel's "Maç" tab; the show file stays as the first frame
// wrote it and the match server hears nothing. gtest first: Xlib's macros (None, Success) would
// break its headers.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "sinama/sahte_sunucu.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using x11_fiksturu::Oturum;

// Pixels of a window rectangle (points × scale) within a few levels of the programme red.
size_t kirmizi_pikseller(Oturum& o, const nlohmann::json& d, float ppp) {
    const int x = int(d[0].get<float>() * ppp), y = int(d[1].get<float>() * ppp);
    const int w = std::max(1, int(d[2].get<float>() * ppp)), h = std::max(1, int(d[3].get<float>() * ppp));
    size_t n = 0;
    for (uint32_t p : o.x.pikseller(o.pencere, x, y, w, h)) {
        const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        n += std::abs(r - 0xE5) <= 12 && std::abs(g - 0x48) <= 12 && std::abs(b - 0x4D) <= 12;
    }
    return n;
}

}  // namespace

TEST(MacKonsoluDisaridan, F1KuraliSkorSahnesiniYayinaAlir) {
    std::string neden;
    auto sunucu = sinama::SahteSunucu::baslat({}, &neden);
    if (!sunucu) GTEST_SKIP() << neden;
    // The other tests of this process must not inherit the address of a server that is gone.
    struct Taban {
        explicit Taban(const std::string& t) { setenv("VAVUDEVI_API_TABAN", t.c_str(), 1); }
        ~Taban() { unsetenv("VAVUDEVI_API_TABAN"); }
    } taban(sunucu->taban());

    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    fs::create_directories(veri);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tfutbol\nveri\telle\nturnuva\tBahar Kupası\n"
                                         "devre\t45\ntakim\tev\t-\tKartal\ntakim\tdep\t-\tBoğa\n"
                                         "kural\ttus:0\tsahne:skor\t0\t3600\t1\n";

    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // The live page opens with its panel on the "Maç" tab: the console of the hand-entered match.
    auto t = o.bekle([](const nlohmann::json& j) {
        return x11_fiksturu::oge(j, "SAHNELER") && x11_fiksturu::oge(j, "Skor kartı") && x11_fiksturu::oge(j, "ELLE MAÇ");
    });
    const nlohmann::json* skor = x11_fiksturu::oge(t, "Skor kartı");
    ASSERT_NE(skor, nullptr) << t.dump();
    const nlohmann::json dugme = (*skor)["dikdortgen"];
    const float ppp = t["ppp"].get<float>();
    const std::string ilk = o.c.yayin();
    ASSERT_FALSE(ilk.empty());
    const size_t once = kirmizi_pikseller(o, dugme, ppp);
    EXPECT_LT(once, 50u);  // nothing on programme yet

    // The window takes the keyboard with the pointer over it (a bare X server): one click it has
    // taken, then one F1.
    const uint64_t tiklama = Oturum::tiklama(o.c.tanik());
    ASSERT_TRUE(o.tikla("SAHNELER"));
    ASSERT_GT(Oturum::tiklama(o.bekle([&](const nlohmann::json& j) { return Oturum::tiklama(j) > tiklama; })), tiklama);
    constexpr std::string_view kProgramda = "Sahne PROGRAM'da. Kaldırmak için aynı düğmeye yeniden bas.";
    ASSERT_TRUE(o.x.tus("F1"));
    const bool yayinda = sinama::bekle([&] { return x11_fiksturu::oge(o.c.tanik(), kProgramda) != nullptr; }, 30s);
    ASSERT_TRUE(yayinda) << o.c.gunluk() << o.c.tanik().dump();
    // Rows above the grid come and go, so the button is looked up again at every look.
    size_t sonra = 0, alan = 0;
    nlohmann::json d;
    EXPECT_TRUE(sinama::bekle([&] {
        const nlohmann::json t = o.c.tanik();
        const nlohmann::json* b = x11_fiksturu::oge(t, "Skor kartı");
        if (!b) return false;
        d = (*b)["dikdortgen"];
        alan = size_t(d[2].get<float>() * ppp) * size_t(d[3].get<float>() * ppp);
        return (sonra = kirmizi_pikseller(o, d, ppp)) > alan / 2;
    }, 10s)) << once << " " << sonra << " / " << alan << " " << d.dump();

    EXPECT_EQ(o.c.yayin(), ilk);
    EXPECT_TRUE(sunucu->istekler().empty()) << sunucu->istekler().size();
}
