// The account and settings page from outside: build/vavudevi signed out under the test's X
// server. The chip opens the page; its groups stand in three, two and one columns as the window
// narrows; the about card's links and the notices file reach xdg-open as one argument each; the
// language and the interface size change the next frames and the show file.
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

    x11_fiksturu::Oturum o;
    ::setenv("PATH", eski_path.c_str(), 1);
    ::unsetenv("VAVUDEVI_API_TABAN");
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const Calisan& c = o.c;
    XBaglantisi& x = o.x;
    auto tikla = [&](std::string_view metin, const std::function<bool(const nlohmann::json&)>& kosul) {
        return o.tikla_bekle(metin, kosul);
    };

    // Signed out, the chip reads "Giriş yap" and opens the page, selected in the set-up menu. The
    // window goes to the screen's corner first, so the widest one stays wholly on the screen.
    XMoveWindow(x.d(), o.pencere, 0, 0);
    XSync(x.d(), False);
    x.boyutlandir(o.pencere, 1900, 860);
    nlohmann::json t = bekle(c, [](const nlohmann::json& t) {
        return t.contains("pencere") && int(t["pencere"][0].get<float>()) == 1900 && oge(t, "Giriş yap") != nullptr;
    });
    bool cip_var = false;
    for (const auto& e : t["ogeler"]) cip_var |= e["tur"] == "cip" && e["metin"] == "Giriş yap";
    EXPECT_TRUE(cip_var);
    t = tikla("Giriş yap", [](const nlohmann::json& t) { return oge(t, "HESAP") && oge(t, "DİL · LANGUAGE"); });
    const nlohmann::json* menu = nullptr;
    for (const auto& e : t["ogeler"])
        if (e["tur"] == "gezinme" && e["metin"] == "Hesap ve bağlantılar") menu = &e;
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE((*menu)["secili"].get<bool>());
    EXPECT_NE(oge(t, "Geliştirme derlemesi (paketlenmemiş)"), nullptr);
    EXPECT_EQ(oge(t, "EKRAN KARTI"), nullptr);  // these machines offer no second card

    // Signing in with the server out of reach: the amber "Sunucuya ulaşılamıyor" card.
    EXPECT_EQ(oge(t, "Sunucuya ulaşılamıyor"), nullptr);
    ASSERT_TRUE(o.yaz("", "alan", "ad@ornek.com"));
    ASSERT_TRUE(o.yaz("•••", "alan", "parola-123"));
    t = o.tikla_bekle("Giriş yap", [](const nlohmann::json& t) { return oge(t, "Sunucuya ulaşılamıyor") != nullptr; },
                      "dugme");
    ASSERT_NE(oge(t, "Sunucuya ulaşılamıyor"), nullptr) << c.gunluk();
    ASSERT_TRUE(o.orta("Sunucuya ulaşılamıyor"));
    EXPECT_TRUE(sinama::bekle([&] {
        const nlohmann::json son = c.tanik();
        const nlohmann::json* n = oge(son, "Sunucuya ulaşılamıyor");
        if (!n) return false;
        const auto& d = (*n)["dikdortgen"];
        for (float dx = 1; dx <= 14; dx += 0.5f)
            if (o.piksel(d[0].get<float>() - dx, d[1].get<float>() + d[3].get<float>() / 2) == 0xFFC53Du) return true;
        return false;
    }, 10s));

    // Three, two and one columns.
    struct Genislik {
        int w;
        int sutun;
    };
    for (const Genislik g : {Genislik{1900, 3}, Genislik{1360, 2}, Genislik{1000, 1}}) {
        SCOPED_TRACE(g.w);
        x.boyutlandir(o.pencere, g.w, 860);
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
    x.boyutlandir(o.pencere, 1900, 860);
    t = bekle(c, [](const nlohmann::json& t) {
        return int(t["pencere"][0].get<float>()) == 1900 && oge(t, "Gizlilik politikası") != nullptr;
    });

    // The about card's web links: one https address each, no shell.
    ASSERT_TRUE(o.tikla("Gizlilik politikası"));
    ASSERT_TRUE(sinama::bekle([&] { return sinama::dosya_oku(kayit).find('\n') != std::string::npos; }, 30s));
    ASSERT_TRUE(o.tikla("Destek"));
    const auto satirlar = [&] {
        const std::string m = sinama::dosya_oku(kayit);
        return std::count(m.begin(), m.end(), '\n');
    };
    ASSERT_TRUE(sinama::bekle([&] { return satirlar() >= 2; }, 30s));
    ASSERT_TRUE(o.tikla("Açık kaynak lisansları"));
    ASSERT_TRUE(sinama::bekle([&] { return satirlar() >= 3; }, 30s));
    {
        const std::string acilanlar = sinama::dosya_oku(kayit);
        std::istringstream s(acilanlar);
        std::string gizlilik, destek, lisanslar;
        std::getline(s, gizlilik);
        std::getline(s, destek);
        std::getline(s, lisanslar);
        EXPECT_TRUE(gizlilik.starts_with("1|https://") && gizlilik.ends_with("/gizlilik.html")) << acilanlar;
        EXPECT_TRUE(destek.starts_with("1|https://") && destek.ends_with("/destek.html")) << acilanlar;
        EXPECT_TRUE(lisanslar.starts_with("1|/") && lisanslar.ends_with("/varliklar/UCUNCU-TARAF-LISANSLARI.txt"))
            << acilanlar;
    }

    // English at once, kept in the show file; Türkçe removes the line.
    t = tikla("English", [](const nlohmann::json& t) { return oge(t, "ACCOUNT") && oge(t, "DATA SOURCES"); });
    EXPECT_NE(oge(t, "DATA SOURCES"), nullptr);
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("dil\ten\n") != std::string::npos; }, 30s)) << c.yayin();
    t = tikla("Türkçe", [](const nlohmann::json& t) { return oge(t, "HESAP") != nullptr; });
    EXPECT_NE(oge(t, "HESAP"), nullptr);
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("dil\t") == std::string::npos; }, 30s)) << c.yayin();

    // %90 shrinks the interface and is kept; %100 removes the line.
    t = tikla("%90", [](const nlohmann::json& t) { return std::abs(t.value("ppp", 1.0f) - 0.9f) < 0.001f; });
    EXPECT_NEAR(t.value("ppp", 1.0f), 0.9f, 0.001f);
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("olcek\t90\n") != std::string::npos; }, 30s)) << c.yayin();
    // A scale below 100 % keeps the window's smallest size at 900 × 700.
    XSizeHints ipucu{};
    long verilen = 0;
    ASSERT_TRUE(XGetWMNormalHints(x.d(), o.pencere, &ipucu, &verilen));
    EXPECT_EQ(ipucu.min_width, 900);
    EXPECT_EQ(ipucu.min_height, 700);
    t = tikla("%100", [](const nlohmann::json& t) { return t.value("ppp", 0.0f) == 1.0f; });
    EXPECT_EQ(t.value("ppp", 0.0f), 1.0f);
    EXPECT_TRUE(sinama::bekle([&] { return c.yayin().find("olcek\t") == std::string::npos; }, 30s)) << c.yayin();
}

}  // namespace
