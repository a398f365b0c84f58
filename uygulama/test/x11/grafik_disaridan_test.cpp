// The graphics screens from outside: the program started on a seeded show (two lower thirds, one
// library image, stored templates), the design page's "Marka ve düzen" reached by clicks, its
// layers list and library seen in the witness, a library item deleted with two presses and gone
// from the show file; the seeded lines and template files survive the run unchanged.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;
namespace fs = std::filesystem;

// The first element whose text is `metin` (in the panel `panel` when given).
const nlohmann::json* bul(const nlohmann::json& t, std::string_view metin, std::string_view panel = {}) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o["metin"] == metin && (panel.empty() || o["panel"] == panel)) return &o;
    return nullptr;
}

struct Program {
    XBaglantisi x;
    std::shared_ptr<sinama::GeciciKlasor> k = std::make_shared<sinama::GeciciKlasor>();
    std::unique_ptr<Calisan> c;
    x11_fiksturu::Pencere ana;

    fs::path veri() const { return *k / "veri/Vavudevi"; }
    bool baslat() {
        c = std::make_unique<Calisan>(true, k);
        auto p = x.bekle(1360, 860);
        if (!p) return false;
        ana = *p;
        // Clicks go to the focused window only (the first click on another merely focuses it).
        return std::system(("xdotool windowfocus --sync " + std::to_string(ana.kimlik)).c_str()) == 0;
    }
    // Waits for the element in the witness, then clicks its centre.
    bool tikla(std::string_view metin, std::string_view panel = {}) {
        nlohmann::json t;
        const nlohmann::json* o = nullptr;
        if (!sinama::bekle([&] { return (o = bul(t = c->tanik(), metin, panel)) != nullptr; }, 30s)) return false;
        const float ppp = t["ppp"].get<float>();
        const auto& d = (*o)["dikdortgen"];
        const float cx = d[0].get<float>() + d[2].get<float>() / 2, cy = d[1].get<float>() + d[3].get<float>() / 2;
        return x.tikla(ana.kimlik, int(cx * ppp), int(cy * ppp));
    }
    // Clicks until the witness shows `sonra` (a click may land before the window takes input).
    bool tikla_ve_bekle(std::string_view metin, std::string_view sonra, std::string_view panel = {}) {
        for (int i = 0; i < 5; ++i) {
            if (!tikla(metin, panel)) return false;
            if (sinama::bekle([&] { return bul(c->tanik(), sonra) != nullptr; }, 3s)) return true;
        }
        return false;
    }
    bool gorunur(std::string_view metin, std::string_view panel = {}) {
        return sinama::bekle([&] { return bul(c->tanik(), metin, panel) != nullptr; }, 30s);
    }
};

TEST(GrafikDisaridan, MarkaVeDuzenKatmanlarVeIkiBasisliSilme) {
    Program p;
    ASSERT_NE(p.x.d(), nullptr);
    const std::string sablon = "vavudevitema\t1\tSkor\t0\noge\t40\t40\t340\t100\t0,0,0,200\tkutu\t80\n";
    const std::string bozuk = "vavudevitema\t1\tBozuk\t0\noge\tx\n";
    fs::create_directories(p.veri() / "sablonlar");
    fs::create_directories(p.veri() / "varliklar");
    std::ofstream(p.veri() / "sablonlar/Skor.vavudevitema", std::ios::binary) << sablon;
    std::ofstream(p.veri() / "sablonlar/Bozuk.vavudevitema", std::ios::binary) << bozuk;
    std::ofstream(p.veri() / "varliklar/sponsor.png", std::ios::binary) << "\x89PNG\r\n\x1a\n";
    std::ofstream(p.veri() / "yayin.tsv", std::ios::binary)
        << "vavudevi-yayin\t1\naltbant\tAyşe Kaya\tSpiker\naltbant\tBora Tan\t-\nmedya\t1\tsponsor.png\tSponsor\n";
    ASSERT_TRUE(p.baslat()) << p.c->gunluk() << p.c->hata();

    ASSERT_TRUE(p.tikla_ve_bekle("Kurulum", "Marka ve düzen")) << p.c->tanik().dump();
    ASSERT_TRUE(p.tikla_ve_bekle("Marka ve düzen", "Zemin")) << p.c->tanik().dump();
    ASSERT_TRUE(p.gorunur("Zemin", "sayfa")) << p.c->tanik().dump();
    EXPECT_TRUE(p.gorunur("1 ÇİZİLEN · 0 ATLANAN", "sayfa"));
    EXPECT_TRUE(p.gorunur("Çiziliyor.", "sayfa"));
    EXPECT_TRUE(p.gorunur("MEDYA KÜTÜPHANESİ", "marka-ve-duzen"));
    ASSERT_TRUE(p.gorunur("Sponsor", "marka-ve-duzen"));

    // The first press only arms; the second deletes, and the show file follows.
    ASSERT_TRUE(p.tikla("Sil", "marka-ve-duzen"));
    ASSERT_TRUE(p.gorunur("Emin misin? Sil", "marka-ve-duzen"));
    EXPECT_NE(p.c->yayin().find("medya\t1\tsponsor.png"), std::string::npos);
    ASSERT_TRUE(p.tikla("Emin misin? Sil", "marka-ve-duzen"));
    EXPECT_TRUE(sinama::bekle([&] { return p.c->yayin().find("medya\t") == std::string::npos; }, 30s)) << p.c->yayin();
    EXPECT_TRUE(fs::exists(p.veri() / "varliklar/sponsor.png"));  // an image's file stays

    p.x.kapat(p.ana.kimlik);
    EXPECT_EQ(p.c->surec->bitmesini_bekle(60), 0) << p.c->hata();
    const std::string yayin = p.c->yayin();
    EXPECT_NE(yayin.find("altbant\tAyşe Kaya\tSpiker\n"), std::string::npos) << yayin;
    EXPECT_NE(yayin.find("altbant\tBora Tan\t-\n"), std::string::npos) << yayin;
    EXPECT_EQ(sinama::dosya_oku(p.veri() / "sablonlar/Skor.vavudevitema"), sablon);
    EXPECT_EQ(sinama::dosya_oku(p.veri() / "sablonlar/Bozuk.vavudevitema"), bozuk);
}

}  // namespace
