// The on-air graphics and their controls from outside: the program started under the test's X
// server on a show with two lower thirds, a library image with its file and a ticker text. The
// lines survive the start; putting the ticker on air from the Grafik tab paints its strip over the
// programme monitor (the #0090FF accent where the base size puts it), and taking it off clears
// it; a picture dropped through XDND opens Tasarım → "Marka ve düzen" with the question block and
// the drawn "Zemin" layer, and the program keeps running. A show whose home team's name ends with
// a left-to-right mark opens with its scoreboard on the programme monitor.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;

struct Kutu {
    int x = 0, y = 0, w = 0, h = 0;
};
Kutu kutu(const nlohmann::json& t, const nlohmann::json& o) {
    const float ppp = t["ppp"].get<float>();
    const auto& d = o["dikdortgen"];
    return {int(d[0].get<float>() * ppp), int(d[1].get<float>() * ppp), int(d[2].get<float>() * ppp),
            int(d[3].get<float>() * ppp)};
}

// The programme monitor's body: the second monitor body of the frame.
std::optional<Kutu> program_govdesi(const nlohmann::json& t) {
    if (!t.contains("ogeler")) return std::nullopt;
    std::vector<const nlohmann::json*> govdeler;
    for (const auto& o : t["ogeler"])
        if (o.value("tur", "") == "monitor-govdesi") govdeler.push_back(&o);
    if (govdeler.size() != 2) return std::nullopt;
    return kutu(t, *govdeler[1]);
}

// The first element shown with `metin` after the one shown with `sonra`, in drawing order.
const nlohmann::json* sonraki(const nlohmann::json& t, std::string_view sonra, std::string_view metin) {
    if (!t.contains("ogeler")) return nullptr;
    bool gecti = false;
    for (const auto& o : t["ogeler"]) {
        if (gecti && o["metin"] == metin) return &o;
        gecti = gecti || o["metin"] == sonra;
    }
    return nullptr;
}

bool yakin(uint32_t p, uint32_t beklenen, int tol = 2) {
    for (int k = 0; k < 24; k += 8)
        if (std::abs(int((p >> k) & 0xFF) - int((beklenen >> k) & 0xFF)) > tol) return false;
    return true;
}

size_t say(const std::vector<uint32_t>& p, uint32_t renk) {
    return size_t(std::count_if(p.begin(), p.end(), [&](uint32_t v) { return yakin(v, renk, 4); }));
}

// The 1-point #0090FF stroke, which lands on the pixel grid at partial cover over the dark page:
// the accent's hue (green to blue as 144 to 255, red near nothing) at least half strong.
size_t vurgu_cizgisi(const std::vector<uint32_t>& p) {
    return size_t(std::count_if(p.begin(), p.end(), [](uint32_t v) {
        const int r = int(v >> 16 & 0xFF), g = int(v >> 8 & 0xFF), b = int(v & 0xFF);
        return r <= 40 && b >= 128 && std::abs(g * 255 - b * 144) <= 16 * 255;
    }));
}

fs::path png(const fs::path& yol, const char* renk) {
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                               std::string("color=c=") + renk + ":s=64x32", "-frames:v", "1", yol.string()},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

TEST(YayinGrafigiDisaridan, DuyuruProgramMonitorundeBirakilanGorselTasarimda) {
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    png(veri / "varliklar/sponsor.png", "red");
    const std::string altbantlar = "altbant\tAyşe Kaya\tSpiker\naltbant\tBora Tan\t-\n";
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tmacsiz\nonizle\t0\nduyuru\tSon dakika\n"
                                      << altbantlar << "medya\t1\tsponsor.png\tSponsor\nsihirbaz\tkucuk\n";
    sinama::GeciciKlasor disari;
    const fs::path birakilan = png(disari / "Afiş.png", "green");

    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    auto t = o.bekle([](const nlohmann::json& j) { return program_govdesi(j).has_value(); });
    ASSERT_TRUE(program_govdesi(t)) << t.dump();
    EXPECT_NE(o.c.yayin().find(altbantlar), std::string::npos) << o.c.yayin();
    EXPECT_NE(o.c.yayin().find("medya\t1\tsponsor.png\tSponsor\n"), std::string::npos) << o.c.yayin();

    // The strip's accent, 0.3 s wide at the left end and 1.1 s high at the bottom of the body, read
    // where the last painted frame placed the body.
    const auto vurgu = [&]() -> uint32_t {
        const nlohmann::json j = o.c.tanik();
        const auto g = program_govdesi(j);
        if (!g) return 0;
        const float ppp = j["ppp"].get<float>();
        const float s = std::clamp(float(g->h) / ppp / 13.0f, 12.0f, 36.0f) * ppp;
        const auto p = o.x.pikseller(o.pencere, g->x + int(0.15f * s), g->y + g->h - int(0.5f * s), 1, 1);
        return p.empty() ? 0 : p[0];
    };
    EXPECT_FALSE(yakin(vurgu(), 0x0090FF));

    if (!oge(t, "DUYURU ŞERİDİ"))
        t = o.tikla_bekle("Bantlar", [](const nlohmann::json& j) { return oge(j, "DUYURU ŞERİDİ") != nullptr; });
    // The ticker's own button, after its heading (each lower third has one before it).
    ASSERT_NE(sonraki(t, "DUYURU ŞERİDİ", "Yayına al"), nullptr) << t.dump();
    t = o.bulup_tikla([&](const nlohmann::json& j) { return sonraki(j, "DUYURU ŞERİDİ", "Yayına al"); },
                      [](const nlohmann::json& j) { return oge(j, "Yayından kaldır") != nullptr; });
    ASSERT_TRUE(oge(t, "Yayından kaldır")) << o.c.gunluk();
    EXPECT_TRUE(sinama::bekle([&] { return yakin(vurgu(), 0x0090FF); }, 10s)) << std::hex << vurgu();
    t = o.tikla_bekle("Yayından kaldır", [](const nlohmann::json& j) { return oge(j, "Yayından kaldır") == nullptr; });
    EXPECT_TRUE(sinama::bekle([&] { return !yakin(vurgu(), 0x0090FF); }, 10s)) << std::hex << vurgu();

    // A picture dropped on the window: the question in its block, the ground layer drawn.
    ASSERT_TRUE(x11_fiksturu::xdnd_birak(o.x.d(), o.pencere, {birakilan}));
    t = o.bekle([](const nlohmann::json& j) { return oge(j, "Bıraktığın görsel ne olsun?") && oge(j, "Zemin"); });
    const nlohmann::json* soru = oge(t, "Bıraktığın görsel ne olsun?");
    const nlohmann::json* zemin = oge(t, "Zemin");
    ASSERT_TRUE(soru && zemin) << t.dump();
    const Kutu sk = kutu(t, *soru), zk = kutu(t, *zemin);
    // The block's frame reaches 12 points left and 9 above its text; the layer's row holds the
    // name, and under it the state dot with "Çiziliyor.".
    const auto cevre = [&](const Kutu& k, int sag, int alt) {
        return o.x.pikseller(o.pencere, std::max(k.x - 24, 0), std::max(k.y - 20, 0), k.w + 24 + sag, k.h + 20 + alt);
    };
    const auto soru_cevresi = cevre(sk, 24, 20), zemin_cevresi = cevre(zk, 300, 60);
    EXPECT_GT(say(soru_cevresi, 0x2E3135), 200u);
    EXPECT_GT(vurgu_cizgisi(soru_cevresi), 10u);
    EXPECT_GT(say(zemin_cevresi, 0x2E3135), 200u);
    EXPECT_GT(vurgu_cizgisi(zemin_cevresi), 10u);
    EXPECT_GT(say(zemin_cevresi, 0x71D083), 4u);
    // Still painting after the drop.
    const uint64_t kare = o.c.tanik().value("kare", uint64_t(0));
    o.x.imlec(o.pencere, 5, 5);
    EXPECT_TRUE(sinama::bekle([&] { return o.c.tanik().value("kare", uint64_t(0)) > kare; }, 10s));

    o.x.kapat(o.pencere);
    o.pencere = 0;
    EXPECT_EQ(o.c.surec->bitmesini_bekle(60), 0) << o.c.hata();
    EXPECT_NE(o.c.yayin().find(altbantlar), std::string::npos) << o.c.yayin();
}

// A football show whose home team's name ends with a left-to-right mark, as a name copied from a
// web page brings it: the scoreboard is on air from the first frame, so the mark reaches the
// programme monitor's painter at once. The program opens, paints the scoreboard's white names on
// the programme monitor frame after frame, keeps the name as it was given, and ends cleanly.
TEST(YayinGrafigiDisaridan, SoldanSagaIsaretliTakimAdiylaAcilir) {
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    fs::create_directories(veri);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tfutbol\nveri\telle\nturnuva\tSüper Lig\n"
                                         "devre\t45\ntakim\tev\t-\tGalatasaray\u200E\ntakim\tdep\t-\tFenerbahçe\n";
    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    auto t = o.bekle([](const nlohmann::json& j) { return program_govdesi(j).has_value(); });
    ASSERT_TRUE(program_govdesi(t)) << t.dump() << o.c.gunluk();

    // The scoreboard's names, white over its dark boxes, in the top left of the programme monitor
    // (within 9 s across and 2 s down of its corner; the monitor is some 450 pixels wide, so the
    // two names are about a hundred white pixels, and nothing there is white without them).
    const auto beyazlar = [&]() -> size_t {
        const nlohmann::json j = o.c.tanik();
        const auto g = program_govdesi(j);
        if (!g) return 0;
        const float ppp = j["ppp"].get<float>();
        const float s = std::clamp(float(g->h) / ppp / 13.0f, 12.0f, 36.0f) * ppp;
        const auto p = o.x.pikseller(o.pencere, g->x, g->y, std::min(g->w, int(9 * s)), int(2 * s));
        return size_t(std::count_if(p.begin(), p.end(), [](uint32_t v) {
            return (v >> 16 & 0xFF) > 200 && (v >> 8 & 0xFF) > 200 && (v & 0xFF) > 200;
        }));
    };
    EXPECT_TRUE(sinama::bekle([&] { return beyazlar() > 40; }, 20s)) << beyazlar() << o.c.gunluk();
    const uint64_t kare = o.c.tanik().value("kare", uint64_t(0));
    o.x.imlec(o.pencere, 5, 5);
    EXPECT_TRUE(sinama::bekle([&] { return o.c.tanik().value("kare", uint64_t(0)) > kare + 2; }, 20s));
    EXPECT_GT(beyazlar(), 40u);
    EXPECT_NE(o.c.yayin().find("takim\tev\t-\tGalatasaray\u200E\n"), std::string::npos) << o.c.yayin();

    o.x.kapat(o.pencere);
    o.pencere = 0;
    EXPECT_EQ(o.c.surec->bitmesini_bekle(60), 0) << o.c.hata() << o.c.gunluk();
}

}  // namespace
