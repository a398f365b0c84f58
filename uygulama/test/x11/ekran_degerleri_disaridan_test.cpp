// What the frame fills for the screens, seen from outside on the real window: a library video whose
// file goes away while it is on PROGRAM is told in the error banners, and a destination included
// with its key stored makes the readiness "Yayın" row ready.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;
using x11_fiksturu::oge;
using x11_fiksturu::Oturum;

// A solid red second of video, no sound.
void kirmizi_video(const fs::path& yol) {
    fs::create_directories(yol.parent_path());
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                               "color=c=red:size=320x180:rate=30:duration=1", "-c:v", "libx264", "-pix_fmt",
                               "yuv420p", "-f", "mp4", yol.string()},
                              {}, 60);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
}

// The witness element whose text begins with `bas`; null when none.
const json* basliyan(const json& t, std::string_view bas) {
    if (!t.contains("ogeler")) return nullptr;
    for (const auto& o : t["ogeler"])
        if (o.value("metin", "").starts_with(bas)) return &o;
    return nullptr;
}

TEST(EkranDegerleriDisaridan, ProgramdakiVideonunDosyasiSilinince) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = *k / "veri/Vavudevi";
    const fs::path dosya = veri / "varliklar/medya-1.mp4";
    kirmizi_video(dosya);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tKırmızı\t1\nsihirbaz\t1\n";

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    json t = o.bekle([](const json& j) {
        const auto v = x11_fiksturu::metinler(j, "kaynak-karosu");
        return !v.empty() && v[0] == "video:medya-1.mp4";
    }, 60s);
    ASSERT_EQ(x11_fiksturu::metinler(t, "kaynak-karosu").at(0), "video:medya-1.mp4") << t.dump();

    // Key 1 to preview, Enter to PROGRAM, as the operator does.
    const auto oturum = [&] { return sinama::dosya_oku(veri / "oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);
    ASSERT_TRUE(o.x.tus("1"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\tvideo:medya-1.mp4"); }, 30s)) << oturum();
    ASSERT_TRUE(o.x.tus("Return"));
    ASSERT_TRUE(sinama::bekle([&] { return var("program\tvideo:medya-1.mp4"); }, 30s)) << oturum();
    t = o.c.tanik();
    EXPECT_EQ(basliyan(t, "❌ 'Kırmızı' açılamadı"), nullptr) << "nothing to tell while it plays";

    // The library copy goes; at its loop the video cannot be opened again, and the live page's
    // error panel says so.
    fs::remove(dosya);
    const std::string bas = "❌ 'Kırmızı' açılamadı — dosya açılamadı";
    t = o.bekle([&](const json& j) { return basliyan(j, bas) != nullptr; }, 30s);
    const json* bant = basliyan(t, bas);
    ASSERT_NE(bant, nullptr) << t.dump() << o.c.gunluk();
    EXPECT_EQ((*bant)["panel"], "canli-hata-paneli");

    // Off the live page the same text is a banner of its own.
    t = o.tikla_bekle("Hazırlık", [&](const json& j) { return x11_fiksturu::panel(j, "hata-bandi-0") != nullptr; });
    bant = basliyan(t, bas);
    ASSERT_NE(bant, nullptr) << t.dump();
    EXPECT_EQ((*bant)["panel"], "hata-bandi-0");
}

TEST(EkranDegerleriDisaridan, AnahtarliHedefleYayinSatiriHazir) {
    auto k = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nsihirbaz\t1\n";
    // Included, its key stored by an earlier run (the key itself is the keyring's).
    std::ofstream(veri / "hedefler.tsv") << "vavudevi-hedefleri\t1\noturum\tsinama\nsonraki\t2\n"
                                            "hedef\t1\trtmp\t1\t1\trtmp://127.0.0.1:1935/canli\tAna\n";

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    const std::string hazir = "Yayın Ana hedefine gider.";
    json t = o.tikla_bekle("Hazırlık", [&](const json& j) { return oge(j, hazir) != nullptr; });
    ASSERT_NE(oge(t, hazir), nullptr) << t.dump();
    EXPECT_EQ((*oge(t, hazir))["panel"], "hazirlik-paneli");
    EXPECT_EQ(basliyan(t, "Yayın hedefi yok"), nullptr);
}

}  // namespace
