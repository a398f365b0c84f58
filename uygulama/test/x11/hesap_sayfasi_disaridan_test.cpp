// The account and settings page from outside: build/vavudevi signed out under the test's X
// server. The chip opens the page; its groups stand in three, two and one columns as the window
// narrows; the about card's links reach xdg-open as one https address each; the language and the
// interface size change the next frames and the show file.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;
namespace fs = std::filesystem;

const nlohmann::json* oge(const nlohmann::json& t, std::string_view metin) { return x11_fiksturu::oge(t, metin); }

std::pair<int, int> orta(const nlohmann::json& t, const nlohmann::json& o) {
    const float ppp = t.value("ppp", 1.0f);
    const auto& d = o["dikdortgen"];
    return {int((d[0].get<float>() + d[2].get<float>() / 2) * ppp), int((d[1].get<float>() + d[3].get<float>() / 2) * ppp)};
}

float sol(const nlohmann::json& o) { return o["dikdortgen"][0].get<float>(); }

// Waits for a witness that satisfies `kosul` and returns it.
nlohmann::json bekle(const Calisan& c, const std::function<bool(const nlohmann::json&)>& kosul) {
    nlohmann::json t;
    EXPECT_TRUE(sinama::bekle([&] { return kosul(t = c.tanik()); }, 30s)) << t.value("pencere", nlohmann::json()).dump();
    return t;
}

TEST(HesapSayfasiDisaridan, SayfaSutunlarBaglantilarDilVeBoyut) {
    if (sinama::arac_bul("xdotool").empty()) GTEST_SKIP() << "xdotool yok";
    // A stand-in xdg-open in front of PATH records each call's arguments, one call a line.
    sinama::GeciciKlasor bin;
    const fs::path kayit = bin / "acilanlar.txt";
    {
        std::ofstream b(bin / "xdg-open");
        b << "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$*\" >> '" << kayit.string() << "'\n";
    }
    ::chmod((bin / "xdg-open").c_str(), 0755);
    const std::string eski_path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    ::setenv("PATH", (bin.yol().string() + ":" + eski_path).c_str(), 1);
    ::setenv("VAVUDEVI_API_TABAN", ("http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1").c_str(), 1);

    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    Calisan c;
    ::setenv("PATH", eski_path.c_str(), 1);
    ::unsetenv("VAVUDEVI_API_TABAN");
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    auto tikla = [&](const nlohmann::json& t, std::string_view metin) {
        const auto* o = oge(t, metin);
        ASSERT_NE(o, nullptr) << metin;
        const auto [px, py] = orta(t, *o);
        ASSERT_TRUE(x.tikla(ana->kimlik, px, py));
    };

    // Signed out, the chip reads "Giriş yap" and opens the page, selected in the set-up menu. The
    // window is widened first: at 1360 the top bar pushes the chip past the right edge.
    // Moved to the screen's corner first, so the widest window stays wholly on the screen.
    XMoveWindow(x.d(), ana->kimlik, 0, 0);
    XSync(x.d(), False);
    x.boyutlandir(ana->kimlik, 1900, 860);
    nlohmann::json t = bekle(c, [](const nlohmann::json& t) {
        return t.contains("pencere") && int(t["pencere"][0].get<float>()) == 1900 && oge(t, "Giriş yap") != nullptr;
    });
    {
        // Clicked near its left end: the top bar lays the chip out partly past the window's right edge.
        const auto* cip = oge(t, "Giriş yap");
        const int cx = int((sol(*cip) + 12) * t.value("ppp", 1.0f)), cy = orta(t, *cip).second;
        const uint64_t kare0 = t.value("kare", uint64_t(0));
        ASSERT_TRUE(x.tikla(ana->kimlik, cx, cy));
        // A second click after a frame has seen the pointer there, in case the first press came with
        // the pointer's arrival.
        ASSERT_TRUE(sinama::bekle([&] { return c.tanik().value("kare", uint64_t(0)) > kare0 + 1; }, 30s));
        ASSERT_TRUE(x.tikla(ana->kimlik, cx, cy));
    }
    t = bekle(c, [](const nlohmann::json& t) { return oge(t, "HESAP") && oge(t, "DİL · LANGUAGE"); });
    const auto* menu = oge(t, "Hesap ve bağlantılar");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE((*menu)["secili"].get<bool>());
    EXPECT_NE(oge(t, "Geliştirme derlemesi (paketlenmemiş)"), nullptr);
    EXPECT_EQ(oge(t, "EKRAN KARTI"), nullptr);  // these machines offer no second card

    // Three, two and one columns.
    struct Genislik {
        int w;
        int sutun;
    };
    for (const Genislik g : {Genislik{1900, 3}, Genislik{1360, 2}, Genislik{1000, 1}}) {
        SCOPED_TRACE(g.w);
        x.boyutlandir(ana->kimlik, g.w, 860);
        t = bekle(c, [&](const nlohmann::json& t) {
            return t.contains("pencere") && int(t["pencere"][0].get<float>()) == g.w && oge(t, "HESAP") &&
                   oge(t, "VERİ KAYNAKLARI") && oge(t, "DİL · LANGUAGE");
        });
        const float h = sol(*oge(t, "HESAP")), v = sol(*oge(t, "VERİ KAYNAKLARI")), d = sol(*oge(t, "DİL · LANGUAGE"));
        if (g.sutun == 3) {
            EXPECT_LT(h + 100, v);
            EXPECT_LT(v + 100, d);
        } else if (g.sutun == 2) {
            EXPECT_LT(h + 100, v);
            EXPECT_FLOAT_EQ(v, d);
        } else {
            EXPECT_FLOAT_EQ(h, v);
            EXPECT_FLOAT_EQ(h, d);
        }
    }
    x.boyutlandir(ana->kimlik, 1900, 860);
    t = bekle(c, [](const nlohmann::json& t) {
        return int(t["pencere"][0].get<float>()) == 1900 && oge(t, "Gizlilik politikası") != nullptr;
    });

    // The about card's web links: one https address each, no shell.
    tikla(t, "Gizlilik politikası");
    ASSERT_TRUE(sinama::bekle([&] { return sinama::dosya_oku(kayit).find('\n') != std::string::npos; }, 30s));
    t = c.tanik();
    tikla(t, "Destek");
    ASSERT_TRUE(sinama::bekle([&] { return std::count(sinama::dosya_oku(kayit).begin(), sinama::dosya_oku(kayit).end(), '\n') >= 2; }, 30s));
    {
        const std::string acilanlar = sinama::dosya_oku(kayit);
        std::istringstream s(acilanlar);
        std::string gizlilik, destek;
        std::getline(s, gizlilik);
        std::getline(s, destek);
        EXPECT_TRUE(gizlilik.starts_with("1|https://") && gizlilik.ends_with("/gizlilik.html")) << acilanlar;
        EXPECT_TRUE(destek.starts_with("1|https://") && destek.ends_with("/destek.html")) << acilanlar;
    }

    // English at once, kept in the show file; Türkçe removes the line.
    t = c.tanik();
    tikla(t, "English");
    t = bekle(c, [](const nlohmann::json& t) { return oge(t, "ACCOUNT") && oge(t, "DATA SOURCES"); });
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("dil\ten\n") != std::string::npos; }, 30s)) << c.yayin();
    tikla(t, "Türkçe");
    t = bekle(c, [](const nlohmann::json& t) { return oge(t, "HESAP") != nullptr; });
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("dil\t") == std::string::npos; }, 30s)) << c.yayin();

    // %90 shrinks the interface and is kept; %100 removes the line.
    tikla(t, "%90");
    t = bekle(c, [](const nlohmann::json& t) { return std::abs(t.value("ppp", 1.0f) - 0.9f) < 0.001f; });
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("olcek\t90\n") != std::string::npos; }, 30s)) << c.yayin();
    t = bekle(c, [](const nlohmann::json& t) { return oge(t, "%100") != nullptr; });
    tikla(t, "%100");
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("olcek\t") == std::string::npos && c.tanik().value("ppp", 0.0f) == 1.0f; }, 30s))
        << c.yayin();

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

}  // namespace
