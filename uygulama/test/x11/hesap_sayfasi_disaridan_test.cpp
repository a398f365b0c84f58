// The account and settings page from outside: build/vavudevi signed out under the test's X
// server. The chip opens the page; its groups stand in three, two and one columns as the window
// narrows; the about card's links and the notices file reach xdg-open as one argument each; the
// language and the interface size change the next frames and the show file. The form's secondary
// link is drawn smaller than its button's caption and in grey, as the window's pixels show.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "sinama/xvfb.h"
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

// The first glyph of a text drawn in a region of the window: its ink height in pixels, the
// anti-aliased edge rows counted by their coverage, and the colour of its most inked pixel.
struct IlkHarf {
    float yukseklik = 0;
    uint32_t renk = 0;
};

int uzaklik(uint32_t a, uint32_t b) {
    int en = 0;
    for (int k = 0; k < 24; k += 8) en = std::max(en, std::abs(int((a >> k) & 0xFF) - int((b >> k) & 0xFF)));
    return en;
}

std::optional<IlkHarf> ilk_harf(const std::vector<uint32_t>& p, int w, int h) {
    if (p.empty()) return std::nullopt;
    // The ground is the region's most frequent colour; full ink its farthest pixel.
    std::map<uint32_t, int> sayi;
    for (uint32_t v : p) ++sayi[v];
    const uint32_t zemin =
        std::max_element(sayi.begin(), sayi.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    uint32_t dolu = zemin;
    for (uint32_t v : p)
        if (uzaklik(v, zemin) > uzaklik(dolu, zemin)) dolu = v;
    const float tam = float(uzaklik(dolu, zemin));
    if (tam < 40) return std::nullopt;
    auto kapsama = [&](int x, int y) { return std::min(1.0f, float(uzaklik(p[size_t(y * w + x)], zemin)) / tam); };
    auto sutunda_var = [&](int x) {
        for (int y = 0; y < h; ++y)
            if (kapsama(x, y) > 0.1f) return true;
        return false;
    };
    // The glyph: the columns from the first inked one to the first blank one after it.
    int x0 = 0;
    while (x0 < w && !sutunda_var(x0)) ++x0;
    int x1 = x0;
    while (x1 < w && sutunda_var(x1)) ++x1;
    if (x0 == w) return std::nullopt;
    std::vector<float> satir(size_t(h), 0);
    IlkHarf s;
    float en = 0;
    for (int y = 0; y < h; ++y)
        for (int x = x0; x < x1; ++x) {
            const float k = kapsama(x, y);
            satir[size_t(y)] = std::max(satir[size_t(y)], k);
            if (k > en) en = k, s.renk = p[size_t(y * w + x)];
        }
    int ust = 0, alt = h - 1;
    while (ust < h && satir[size_t(ust)] <= 0.1f) ++ust;
    while (alt > ust && satir[size_t(alt)] <= 0.1f) --alt;
    s.yukseklik = float(alt - ust + 1) - (1 - satir[size_t(ust)]) - (1 - satir[size_t(alt)]);
    return s;
}

TEST(HesapSayfasiDisaridan, IkincilBaglantiDugmedenKucukVeGri) {
    if (sinama::arac_bul("xdotool").empty()) GTEST_SKIP() << "xdotool yok";
    // Four pixels a point: the glyphs' heights snap to whole pixels, and half a point of text size
    // is then two pixels, more than a pixel of capital height. The window needs a screen that holds
    // it (it opens at 5440×3440 only where that fits).
    sinama::XvfbSunucusu xvfb({"-screen", "0", "5600x3600x24"});
    ASSERT_TRUE(xvfb.hazir());
    ::setenv("VAVUDEVI_API_TABAN", ("http://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/v1").c_str(), 1);
    XBaglantisi kaynak;
    kaynak.kaynaklar("Xft.dpi:\t384\n");
    x11_fiksturu::Oturum o(nullptr, 5440, 3440);
    kaynak.kaynaklar(nullptr);
    ::unsetenv("VAVUDEVI_API_TABAN");
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // Narrowed, so that the page's layout is the one measured below.
    XMoveWindow(o.x.d(), o.pencere, 0, 0);
    XSync(o.x.d(), False);
    o.x.boyutlandir(o.pencere, 3800, 3440);
    ASSERT_TRUE(sinama::bekle([&] {
        const nlohmann::json j = o.c.tanik();
        return j.contains("pencere") && j["pencere"][0].get<float>() == 950;
    }, 30s));
    nlohmann::json t = o.tikla_bekle("Giriş yap", [](const nlohmann::json& j) {
        return x11_fiksturu::oge(j, "Parolamı unuttum", "baglanti") && x11_fiksturu::oge(j, "Giriş yap", "dugme") &&
               x11_fiksturu::oge(j, "HESAP");
    });
    ASSERT_NE(x11_fiksturu::oge(t, "Parolamı unuttum", "baglanti"), nullptr) << t.dump().substr(0, 2000);
    // The pointer rests on the heading, away from the link (whose hover underlines it).
    const auto [hx, hy] = x11_fiksturu::Oturum::merkez(t, *x11_fiksturu::oge(t, "HESAP"));
    ASSERT_TRUE(o.x.imlec(o.pencere, hx, hy));

    // Each text's region in window pixels: the link's own box; the button's inside its outline.
    auto olc = [&](const nlohmann::json& j, std::string_view metin, std::string_view tur, float ic_x, float ic_y) {
        const nlohmann::json* e = x11_fiksturu::oge(j, metin, tur);
        if (!e) return std::optional<IlkHarf>();
        const float ppp = j["ppp"].get<float>();
        const auto& d = (*e)["dikdortgen"];
        const int x = int(std::lround((d[0].get<float>() + ic_x) * ppp));
        const int y = int(std::lround((d[1].get<float>() + ic_y) * ppp));
        const int w = int((d[2].get<float>() - 2 * ic_x) * ppp), h = int((d[3].get<float>() - 2 * ic_y) * ppp);
        return ilk_harf(o.x.pikseller(o.pencere, x, y, w, h), w, h);
    };
    std::optional<IlkHarf> baglanti, dugme;
    const bool oldu = sinama::bekle([&] {
        t = o.c.tanik();
        if (t.value("ppp", 0.0f) != 4.0f) return false;
        baglanti = olc(t, "Parolamı unuttum", "baglanti", 0, 0);
        dugme = olc(t, "Giriş yap", "dugme", 6, 3);
        // Both begin with a capital standing on the baseline: P and G.
        return baglanti && dugme && baglanti->yukseklik + 0.5f < dugme->yukseklik &&
               uzaklik(baglanti->renk, 0xB0B4BAu) <= 16;
    }, 20s);
    ASSERT_TRUE(baglanti && dugme) << t.dump().substr(0, 2000);
    EXPECT_TRUE(oldu);
    EXPECT_LT(baglanti->yukseklik + 0.5f, dugme->yukseklik)
        << baglanti->yukseklik << " px, " << dugme->yukseklik << " px";
    // Grey (#B0B4BA), not the link blue (#5AAAFF).
    EXPECT_LE(uzaklik(baglanti->renk, 0xB0B4BAu), 16) << std::hex << baglanti->renk;
    EXPECT_GT(uzaklik(baglanti->renk, 0x5AAAFFu), 64) << std::hex << baglanti->renk;
}

}  // namespace
