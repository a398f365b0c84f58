// Instant replay from outside: the program under the test's X server, switched to replay on its
// card. The media line's replay folder comes and goes with the switch and the program; an F-key clip
// rule while nothing records leaves no file; during a recording "Klibi kaydet" writes a clip ffprobe
// reads and TEKRAR puts the replay on program; the switch survives in the show file.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::Oturum;
using x11_fiksturu::oge;
using x11_fiksturu::oge_basliyor;
using x11_fiksturu::satirlar;

// The entries of `klasor` whose name starts with `onek`: the media line's replay folders
// ("dirurora-ridodi-…" under the runtime folder, the program's HOME here) and the clips ("Klip …"
// beside the recording in the recordings folder).
std::vector<fs::path> adi_baslayanlar(const fs::path& klasor, std::string_view onek) {
    std::vector<fs::path> v;
    std::error_code e;
    for (const auto& g : fs::directory_iterator(klasor, e))
        if (g.path().filename().string().starts_with(onek)) v.push_back(g.path());
    return v;
}

TEST(TekrarDisaridan, KlasorKlipVeTekrarProgramda) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    fs::create_directories(*ev / "veri/Vavudevi");
    // Replay off; F1 saves a clip.
    std::ofstream(*ev / "veri/Vavudevi/yayin.tsv") << "vavudevi-yayin\t1\nkural\ttus:0\tklip\t0\t0\t1\n";
    const fs::path videolar = *ev / "Videos/Vavudevi";
    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();

    // Off: a few frames go by and no replay folder appears.
    const uint64_t ilk = o.bekle([](const json& t) { return t.value("kare", uint64_t(0)) > 0; }).value("kare", uint64_t(0));
    o.bekle([&](const json& t) { return t.value("kare", uint64_t(0)) > ilk + 3; }, 10s);
    EXPECT_EQ(adi_baslayanlar(ev->yol(), "dirurora-ridodi-"), std::vector<fs::path>{});

    // The card's switch: the folder appears, private to the user, and the show file keeps the switch.
    json t = o.tikla_bekle("Grafik", [](const json& j) { return oge(j, "Tekrar") != nullptr; });
    t = o.tikla_bekle("Tekrar", [](const json& j) { return oge(j, "ANLIK TEKRAR") != nullptr; });
    ASSERT_NE(oge(t, "ANLIK TEKRAR"), nullptr) << o.c.gunluk();
    t = o.tikla_bekle("Son anları tut (TEKRAR düğmesi görünür)", [](const json& j) { return oge(j, "Son 8 sn") != nullptr; });
    ASSERT_NE(oge(t, "Son 8 sn"), nullptr);
    ASSERT_TRUE(sinama::bekle([&] { return adi_baslayanlar(ev->yol(), "dirurora-ridodi-").size() == 1; }, 30s)) << o.c.gunluk();
    const fs::path klasor = adi_baslayanlar(ev->yol(), "dirurora-ridodi-")[0];
    EXPECT_TRUE(klasor.filename().string().starts_with("dirurora-ridodi-" + std::to_string(o.c.surec->pid()) + "-"))
        << klasor;
    struct stat st {};
    ASSERT_EQ(::stat(klasor.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_TRUE(sinama::bekle([&] { return satirlar(o.c.yayin(), "tekrar") == std::vector<std::string>{"tekrar\t1\t8\t50"}; }))
        << o.c.yayin();

    // F1's clip rule while nothing records: refused on the clip card, no file.
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()), 0);
    ASSERT_TRUE(o.x.tus("F1"));
    t = o.bekle([](const json& j) { return oge_basliyor(j, "Klip kaydedilemedi — Tekrar için kayıt ya da yayın sürmeli"); });
    EXPECT_TRUE(oge_basliyor(t, "Klip kaydedilemedi — Tekrar için kayıt ya da yayın sürmeli")) << t.dump();
    EXPECT_EQ(adi_baslayanlar(videolar, "Klip "), std::vector<fs::path>{});
    // "Tamam" dismisses the clip status.
    t = o.tikla_bekle("Tamam", [](const json& j) { return !oge_basliyor(j, "Klip kaydedilemedi"); });
    EXPECT_FALSE(oge_basliyor(t, "Klip kaydedilemedi"));

    // Recording: a clip of the last seconds, then the replay on program.
    o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return oge(j, "KAYITTA") != nullptr; });
    t = o.bekle([](const json& j) { return oge(j, "KAYITTA") != nullptr; }, 60s);
    ASSERT_NE(oge(t, "KAYITTA"), nullptr) << o.c.gunluk();
    o.bekle([](const json& j) { return oge(j, "00:04") != nullptr; });
    ASSERT_TRUE(o.yeniden_deneyerek("Klibi kaydet", [&] { return oge_basliyor(o.c.tanik(), "Klip kaydedildi: Klip "); }))
        << o.c.gunluk();
    const auto yazilan = adi_baslayanlar(videolar, "Klip ");
    ASSERT_EQ(yazilan.size(), 1u);
    const auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                     "stream=codec_name:format=duration", "-of", "default=nw=1", yazilan[0].string()});
    EXPECT_EQ(p.cikis_kodu, 0) << p.hata;
    EXPECT_NE(p.cikti.find("codec_name=h264"), std::string::npos) << p.cikti;

    // TEKRAR puts the replay on program.
    const fs::path oturum = o.c.veri() / "oturum.tsv";
    const auto tekrarda = [&] {
        return satirlar(sinama::dosya_oku(oturum), "program") == std::vector<std::string>{"program\ttekrar:"};
    };
    EXPECT_TRUE(o.yeniden_deneyerek("TEKRAR", tekrarda)) << sinama::dosya_oku(oturum) << o.c.gunluk();
    t = o.tikla_bekle("Kaydı durdur", [](const json& j) { return oge(j, "Kaydı başlat") != nullptr; });

    // The orderly end removes the folder.
    o.x.kapat(o.pencere);
    o.pencere = 0;
    EXPECT_EQ(o.c.surec->bitmesini_bekle(60), 0) << o.c.hata();
    EXPECT_EQ(adi_baslayanlar(ev->yol(), "dirurora-ridodi-"), std::vector<fs::path>{});
    EXPECT_NE(o.c.gunluk().find("düzgün kapandı"), std::string::npos);
}

}  // namespace
