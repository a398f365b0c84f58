// The live page from outside, as a user sees and clicks it under the test's X server at
// 1360 × 1000, read back through the program's widget log and show file: the two monitors and
// their enlarged views, the transition styles reaching the show file, a refused cut's notice until
// "Tamam", and the picture tab of the right-hand panel.
#include <gtest/gtest.h>

#include <cmath>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;
using x11_fiksturu::panel;

// The element of kind `tur` showing `metin`; null when absent.
const json* ogesi(const json& t, std::string_view tur, std::string_view metin) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["tur"] == tur && o["metin"] == metin) return &o;
    return nullptr;
}
float x_(const json& o) { return o["dikdortgen"][0].get<float>(); }
float y_(const json& o) { return o["dikdortgen"][1].get<float>(); }
float w_(const json& o) { return o["dikdortgen"][2].get<float>(); }
float h_(const json& o) { return o["dikdortgen"][3].get<float>(); }

bool iki_monitor(const json& t) { return ogesi(t, "monitor", "ÖNİZLEME") && ogesi(t, "monitor", "PROGRAM"); }

TEST(CanliDisaridan, MonitorlerSeritVeGoruntuSekmesi) {
    Oturum o;
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    o.x.boyutlandir(o.pencere, 1360, 1000);
    json t = o.bekle([](const json& j) { return j["pencere"][1] == 1000 && iki_monitor(j); });
    ASSERT_TRUE(iki_monitor(t)) << t.dump();

    // Preview left, programme right, equal halves of the area 8 apart, in their accents.
    const json* alan = panel(t, "monitorler");
    ASSERT_NE(alan, nullptr);
    const float U = std::floor(((*alan)["dikdortgen"][2].get<float>() - 16 - 8) / 2);
    const json on = *ogesi(t, "monitor", "ÖNİZLEME"), pr = *ogesi(t, "monitor", "PROGRAM");
    EXPECT_FLOAT_EQ(w_(on), U);
    EXPECT_FLOAT_EQ(w_(pr), U);
    EXPECT_FLOAT_EQ(h_(on), h_(pr));
    EXPECT_FLOAT_EQ(x_(pr) - (x_(on) + w_(on)), 8);
    EXPECT_EQ(o.piksel(x_(on) + 1, y_(on) + h_(on) / 2), 0x46A758u);
    EXPECT_EQ(o.piksel(x_(pr) + 1, y_(pr) + h_(pr) / 2), 0xE5484Du);

    // A double-click leaves the preview alone at the full width, without the broadcast panel. The
    // two clicks are judged by when they came, not by how fast the loaded window draws: one try.
    const auto tek_onizleme = [](const json& j) { return !ogesi(j, "monitor", "PROGRAM") && ogesi(j, "monitor", "ÖNİZLEME"); };
    ASSERT_TRUE(o.x.cift_tikla(o.pencere, int(x_(on) + w_(on) / 2), int(y_(on) + h_(on) / 2)));
    t = o.bekle(tek_onizleme);
    ASSERT_EQ(ogesi(t, "monitor", "PROGRAM"), nullptr) << o.c.gunluk();
    EXPECT_EQ(panel(t, "yayin-paneli"), nullptr);
    EXPECT_FLOAT_EQ(w_(*ogesi(t, "monitor", "ÖNİZLEME")), (*panel(t, "monitorler"))["dikdortgen"][2].get<float>() - 16);
    ASSERT_TRUE(o.tikla("Küçült · Esc"));
    t = o.bekle(iki_monitor);
    EXPECT_TRUE(iki_monitor(t));

    // The programme's "Büyüt", then Esc.
    const json* buyut = nullptr;
    for (const auto& e : t["ogeler"])
        if (e["metin"] == "Büyüt" && (!buyut || x_(e) > x_(*buyut))) buyut = &e;
    ASSERT_NE(buyut, nullptr);
    ASSERT_TRUE(o.x.tikla(o.pencere, int(x_(*buyut) + w_(*buyut) / 2), int(y_(*buyut) + h_(*buyut) / 2)));
    t = o.bekle([](const json& j) { return !ogesi(j, "monitor", "ÖNİZLEME") && ogesi(j, "monitor", "PROGRAM"); });
    ASSERT_NE(ogesi(t, "monitor", "PROGRAM"), nullptr);
    ASSERT_TRUE(o.x.tus("Escape"));
    EXPECT_TRUE(iki_monitor(o.bekle(iki_monitor)));

    // The styles reach the show file; cross-fade is the default and writes no line.
    EXPECT_NE(oge(o.bekle_oge("0,5 sn"), "0,5 sn"), nullptr);
    // The broadcast panel came back with the two monitors: the tile is pressed once its place has
    // settled.
    ASSERT_TRUE(o.tikla("Silme"));
    EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("gecisbicimi\tsilme\n") != std::string::npos; }, 30s))
        << o.c.yayin();
    ASSERT_TRUE(o.tikla("Kayma"));
    EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("gecisbicimi\tkayma\n") != std::string::npos; }, 30s));
    ASSERT_TRUE(o.tikla("Çapraz"));
    EXPECT_TRUE(sinama::bekle([&] { return o.c.yayin().find("gecisbicimi") == std::string::npos; }, 30s));

    // KES with nothing on preview: the notice in its bar until "Tamam".
    const std::string bildirim = "❌ KES olmadı — önizlemede kaynak yok.";
    ASSERT_TRUE(o.tikla("KESEnter"));
    t = o.bekle_oge(bildirim);
    ASSERT_NE(oge(t, bildirim), nullptr) << o.c.gunluk();
    EXPECT_EQ((*oge(t, bildirim))["panel"], "islem-bildirimi");
    ASSERT_TRUE(o.tikla("Tamam"));
    t = o.bekle([&](const json& j) { return panel(j, "islem-bildirimi") == nullptr; });
    EXPECT_EQ(oge(t, bildirim), nullptr);

    // Replay is off: no TEKRAR. The picture tab holds its notes and the corner-picture card.
    EXPECT_EQ(oge(t, "TEKRAR"), nullptr);
    ASSERT_TRUE(o.tikla("Görüntü"));
    t = o.bekle_oge("RESİM İÇİNDE RESİM");
    EXPECT_NE(oge(t, "RESİM İÇİNDE RESİM"), nullptr);
    EXPECT_NE(oge(t, "Görüntü ayarı (aynalama, döndürme, kırpma, renk) için önce bir kaynak aç."), nullptr);
    EXPECT_NE(oge(t, "Köşede ikinci bir görüntü için en az iki kaynak aç (ör. ikinci kamera ya da video)."), nullptr);
}

}  // namespace
