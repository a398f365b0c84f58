// The main window's interface from outside, as a user sees and clicks it under the test's X
// server, read back through the program's widget log: the first-run guide from a fresh data folder
// to the show file and a restart, the broadcast panel against the window's width, the navigation,
// the operator view, the programme output window, the notice after an unexpected shutdown, and
// the look at a display scale of 1.5.
#include <gtest/gtest.h>

#include <fstream>

#include "uygulama/src/durum/oturum_izi.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::Calisan;
using x11_fiksturu::Oturum;
using x11_fiksturu::oge;
using x11_fiksturu::panel;
using x11_fiksturu::XBaglantisi;

float genislik(const json* j) { return j ? (*j)["dikdortgen"][2].get<float>() : -1; }
float yukseklik(const json* j) { return j ? (*j)["dikdortgen"][3].get<float>() : -1; }

// The navigation entry shown with `metin` (its label is an element of its own).
const json* gezinme(const json& t, std::string_view metin) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["tur"] == "gezinme" && o["metin"] == metin) return &o;
    return nullptr;
}

// Waits for the window to show `renk` at a point: the witness is written before X has the picture.
::testing::AssertionResult piksel_bekle(Oturum& o, float x, float y, uint32_t renk, float ppp = 1) {
    uint32_t son = 0;
    if (sinama::bekle([&] { return (son = o.piksel(x, y, ppp)) == renk; }, 10s)) return ::testing::AssertionSuccess();
    char metin[64];
    std::snprintf(metin, sizeof metin, "(%g, %g) is %06X, not %06X", x, y, son, renk);
    return ::testing::AssertionFailure() << metin;
}

TEST(ArayuzDisaridan, IlkKurulumRehberiGezinmeVePaneller) {
    auto klasor = std::make_shared<sinama::GeciciKlasor>();
    {
        Oturum o(klasor);
        ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
        // A fresh data folder: the guide with its blue "Başla", and the show file says so.
        json t = o.bekle_oge("Başla");
        ASSERT_NE(oge(t, "Başla"), nullptr) << o.c.gunluk() << o.c.hata();
        EXPECT_FLOAT_EQ(t["ppp"].get<float>(), 1);
        // Read where the settled layout puts it: the first frames still move the strip down.
        ASSERT_TRUE(o.orta("Başla"));
        t = o.c.tanik();
        const auto& b = (*oge(t, "Başla"))["dikdortgen"];
        EXPECT_TRUE(piksel_bekle(o, b[0].get<float>() + 3, b[1].get<float>() + b[3].get<float>() / 2, 0x0090FF));
        EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("sihirbaz\tkucuk\n") != std::string::npos; }, 30s))
            << o.c.yayin();
        EXPECT_EQ(o.c.hata().find("YAZI TİPİ EKSİK"), std::string::npos);

        // The palette fills the window (the top bar's fill between its two ends); the live tab is a
        // 44-point navigation entry, selected.
        EXPECT_TRUE(piksel_bekle(o, t["pencere"][0].get<float>() / 2, 4, 0x18191B));
        XWindowAttributes pa;
        ASSERT_TRUE(XGetWindowAttributes(o.x.d(), o.pencere, &pa));
        EXPECT_EQ(t["pencere"], json::array({float(pa.width), float(pa.height)}));
        const json* canli = gezinme(t, "Canlı");
        ASSERT_NE(canli, nullptr);
        EXPECT_EQ((*canli)["tur"], "gezinme");
        EXPECT_TRUE((*canli)["secili"].get<bool>());
        EXPECT_FLOAT_EQ(yukseklik(canli), 44);
        EXPECT_TRUE(piksel_bekle(o, (*canli)["dikdortgen"][0].get<float>() + 3,
                                 (*canli)["dikdortgen"][1].get<float>() + 22, 0x2E3135));

        // The frame count moves on input.
        const uint64_t kare = t["kare"].get<uint64_t>();
        o.x.tikla(o.pencere, 600, 500);
        EXPECT_GT(o.bekle([&](const json& j) { return j["kare"].get<uint64_t>() > kare; })["kare"].get<uint64_t>(), kare);

        // "Küçült" leaves "Rehber 1/6" in the top bar, which brings it back.
        t = o.tikla_bekle("Küçült", [](const json& j) { return panel(j, "rehber-seridi") == nullptr && oge(j, "Rehber 1/6"); });
        EXPECT_EQ(panel(t, "rehber-seridi"), nullptr);
        EXPECT_NE(oge(t, "Rehber 1/6"), nullptr);
        t = o.tikla_bekle("Rehber 1/6", [](const json& j) { return panel(j, "rehber-seridi") != nullptr; });
        ASSERT_NE(panel(t, "rehber-seridi"), nullptr);
        t = o.tikla_bekle("Başla", [](const json& j) { return oge(j, "İLK KURULUM · 2/6") != nullptr; });
        EXPECT_NE(oge(t, "İLK KURULUM · 2/6"), nullptr);

        // The broadcast panel: 380 at 1360, hidden by its toggle, absent at 1179, 480 at 2400.
        t = o.bekle([](const json& j) { return panel(j, "yayin-paneli") != nullptr; });
        EXPECT_FLOAT_EQ(genislik(panel(t, "yayin-paneli")), 380);
        t = o.tikla_bekle("Yayın panelini gizle", [](const json& j) { return panel(j, "yayin-paneli") == nullptr && oge(j, "Yayın paneli"); });
        EXPECT_EQ(panel(t, "yayin-paneli"), nullptr);
        o.tikla_bekle("Yayın paneli", [](const json& j) { return panel(j, "yayin-paneli") != nullptr; });
        o.x.boyutlandir(o.pencere, 1179, 860);
        t = o.bekle([](const json& j) { return j["pencere"][0] == 1179; });
        EXPECT_EQ(panel(t, "yayin-paneli"), nullptr);
        EXPECT_EQ(oge(t, "Yayın panelini gizle"), nullptr);
        o.x.boyutlandir(o.pencere, 2400, 900);
        t = o.bekle([](const json& j) { return j["pencere"][0] == 2400; });
        EXPECT_FLOAT_EQ(genislik(panel(t, "yayin-paneli")), 480);
        o.x.boyutlandir(o.pencere, 1360, 860);
        o.bekle([](const json& j) { return j["pencere"][0] == 1360; });

        // Preparation: its menu strip and the 460-point readiness panel; set-up: the 200-point
        // column ending in "Cihaz raporu".
        t = o.tikla_bekle("Hazırlık", [](const json& j) { return panel(j, "hazirlik-menusu") != nullptr; });
        ASSERT_NE(panel(t, "hazirlik-menusu"), nullptr);
        EXPECT_FLOAT_EQ(genislik(panel(t, "hazirlik-paneli")), 460);
        t = o.tikla_bekle("Kurulum", [](const json& j) { return panel(j, "kurulum-menusu") != nullptr; });
        EXPECT_FLOAT_EQ(genislik(panel(t, "kurulum-menusu")), 200);
        std::string son;
        for (const auto& e : t["ogeler"])
            if (e["tur"] == "gezinme" && e["panel"] == "kurulum-menusu") son = e["metin"];
        EXPECT_EQ(son, "Cihaz raporu");
        o.tikla_bekle("Canlı", [](const json& j) { return panel(j, "yayin-paneli") != nullptr; });

        // Operator view: the 36-point output strip stays, the tabs go.
        t = o.tikla_bekle("\uE0A2 Operatör görünümü", [](const json& j) { return panel(j, "ust-sekmeler") == nullptr; });
        EXPECT_EQ(panel(t, "ust-sekmeler"), nullptr);
        EXPECT_EQ(panel(t, "yayin-paneli"), nullptr);
        EXPECT_FLOAT_EQ(yukseklik(panel(t, "cikis-seridi")), 36);
        // Esc brings the tabs back.
        ASSERT_TRUE(o.x.tus("Escape"));
        t = o.bekle([](const json& j) { return panel(j, "ust-sekmeler") != nullptr; });
        EXPECT_NE(panel(t, "ust-sekmeler"), nullptr);
    }
    // The guide was left open: the next run starts it minimised at step 0.
    {
        Oturum o(klasor);
        ASSERT_NE(o.pencere, 0u);
        json t = o.bekle([](const json& j) { return oge(j, "Rehber 1/6") != nullptr; });
        EXPECT_EQ(panel(t, "rehber-seridi"), nullptr);
        o.tikla_bekle("Rehber 1/6", [](const json& j) { return panel(j, "rehber-seridi") != nullptr; });
        // "Rehberi atla" closes it for good: the show file says so and a restart shows no guide.
        o.tikla_bekle("Rehberi atla", [](const json& j) { return panel(j, "rehber-seridi") == nullptr; });
        EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("sihirbaz\t1\n") != std::string::npos; }, 30s))
            << o.c.yayin();
    }
    {
        Oturum o(klasor);
        ASSERT_NE(o.pencere, 0u);
        const json t = o.bekle([](const json& j) { return panel(j, "ust-sekmeler") != nullptr; });
        EXPECT_EQ(panel(t, "rehber-seridi"), nullptr);
        for (const auto& e : t["ogeler"]) EXPECT_FALSE(e["metin"].get<std::string>().starts_with("Rehber ")) << e;
    }
}

TEST(ArayuzDisaridan, KapanisNotu) {
    auto klasor = std::make_shared<sinama::GeciciKlasor>();
    // The trace of a run that ended without an orderly close.
    std::filesystem::create_directories(*klasor / "veri/Vavudevi");
    OturumIzi iz;
    iz.acik = {"kamera:usb-1"};
    iz.kayit = "/tmp/Vavudevi/kayit-2026.mp4";
    std::ofstream(*klasor / "veri/Vavudevi/oturum.tsv") << oturum_metni(iz);

    Oturum o(klasor);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    json t = o.bekle_oge("Kaynakları geri aç (1)");
    ASSERT_NE(panel(t, "kapanis-notu"), nullptr) << o.c.gunluk();
    EXPECT_NE(oge(t, "Yarım kalan kayıt oynatılabilir: kayit-2026.mp4"), nullptr);
    ASSERT_TRUE(o.orta("Uygulama beklenmedik biçimde kapandı."));
    t = o.c.tanik();
    const json* not_ = oge(t, "Uygulama beklenmedik biçimde kapandı.");
    ASSERT_NE(not_, nullptr);
    // The amber dot sits left of the note's text.
    EXPECT_TRUE(sinama::bekle([&] {
        for (float dx = 1; dx <= 14; dx += 0.5f)
            if (o.piksel((*not_)["dikdortgen"][0].get<float>() - dx,
                         (*not_)["dikdortgen"][1].get<float>() + (*not_)["dikdortgen"][3].get<float>() / 2) == 0xFFC53Du)
                return true;
        return false;
    }, 10s));
    t = o.tikla_bekle("Yok say", [](const json& j) { return panel(j, "kapanis-notu") == nullptr; });
    EXPECT_EQ(panel(t, "kapanis-notu"), nullptr);
}

TEST(ArayuzDisaridan, ProgramCikisi) {
    Oturum o;
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    // Moved by another client with no window manager running: clicks still land where the
    // window shows its elements.
    XMoveWindow(o.x.d(), o.pencere, 0, 0);
    XSync(o.x.d(), False);
    // "Pencerede (OBS / Zoom için)" opens the 960 × 540 output window.
    o.tikla_bekle("Çıkış: kapalı", [](const json& j) { return oge(j, "Pencerede (OBS / Zoom için)") != nullptr; });
    o.tikla_bekle("Pencerede (OBS / Zoom için)", [](const json& j) { return oge(j, "Çıkış: pencerede") != nullptr; });
    const auto cikis = o.x.bekle(960, 540, 30s, "Program çıkışı");
    ASSERT_TRUE(cikis) << o.c.gunluk();
    EXPECT_NE(oge(o.bekle_oge("Çıkış: pencerede"), "Çıkış: pencerede"), nullptr);
}

TEST(ArayuzDisaridan, EkranOlcegiBirBucuk) {
    XBaglantisi x;
    x.kaynaklar("Xft.dpi:\t144\n");
    // 1360 × 860 × 1.5 would be larger than the test's 1920 × 1080 screen: it takes the screen.
    Oturum o(nullptr, 1920, 1080);
    x.kaynaklar(nullptr);
    ASSERT_NE(o.pencere, 0u);
    const json t = o.bekle([](const json& j) { return gezinme(j, "Canlı") != nullptr; });
    EXPECT_FLOAT_EQ(t["ppp"].get<float>(), 1.5f);
    XWindowAttributes a;
    ASSERT_TRUE(XGetWindowAttributes(o.x.d(), o.pencere, &a));
    // Window points × ppp is the X window.
    EXPECT_FLOAT_EQ(t["pencere"][0].get<float>() * 1.5f, float(a.width));
    EXPECT_FLOAT_EQ(t["pencere"][1].get<float>() * 1.5f, float(a.height));
    EXPECT_FLOAT_EQ(yukseklik(gezinme(t, "Canlı")), 44);
    EXPECT_EQ(o.c.hata().find("YAZI TİPİ EKSİK"), std::string::npos);
}

// The show's own scale of 125 %: the same window in pixels, the points 1.25 times fewer.
TEST(ArayuzDisaridan, GosteriOlcegiYuzYirmiBes) {
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto klasor = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::create_directories(*klasor / "veri/Vavudevi");
    std::ofstream(*klasor / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nolcek\t125\n";
    Calisan c(true, klasor);
    // At 125 % the smallest window is 875 high: the main window may have grown to it already.
    std::optional<x11_fiksturu::Pencere> ana;
    ASSERT_TRUE(sinama::bekle([&] { return (ana = x.bul(1360, 860)) || (ana = x.bul(1360, 875)); }, 60s))
        << c.gunluk() << c.hata();
    json t;
    XWindowAttributes a{};
    // Window points × ppp is the X window, once the frame after the last resize is painted.
    ASSERT_TRUE(sinama::bekle([&] {
        t = c.tanik();
        return gezinme(t, "Canlı") && XGetWindowAttributes(x.d(), ana->kimlik, &a) &&
               t["pencere"][0].get<float>() * 1.25f == float(a.width) &&
               t["pencere"][1].get<float>() * 1.25f == float(a.height);
    }, 30s)) << t.dump() << " " << a.width << "×" << a.height;
    EXPECT_FLOAT_EQ(t["ppp"].get<float>(), 1.25f);
    const json* canli = gezinme(t, "Canlı");
    EXPECT_FLOAT_EQ(yukseklik(canli), 44);
    // The selected entry's fill where its points say, in window pixels.
    const auto& d = (*canli)["dikdortgen"];
    const int px = int((d[0].get<float>() + 3) * 1.25f), py = int((d[1].get<float>() + 22) * 1.25f);
    uint32_t son = 0;
    EXPECT_TRUE(sinama::bekle([&] {
        const auto v = x.pikseller(ana->kimlik, px, py, 1, 1);
        return !v.empty() && (son = v[0]) == 0x2E3135u;
    }, 10s)) << std::hex << son;
    EXPECT_EQ(c.hata().find("YAZI TİPİ EKSİK"), std::string::npos);
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

}  // namespace
