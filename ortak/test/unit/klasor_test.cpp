#include "ortak/klasor.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sinama/sinama.h"

namespace fs = std::filesystem;
using namespace klasorler;

namespace {

TEST(Klasorler, UrunKlasoruSecimi) {
    sinama::GeciciKlasor g;
    const fs::path t = g.yol();
    // Neither exists: the product folder.
    EXPECT_EQ(urun_klasoru_sec(t, "Vavudevi", "Vesk"), t / "Vavudevi");
    // Only "Vesk" as a file: still the product folder.
    std::ofstream(t / "Vesk") << "dosya";
    EXPECT_EQ(urun_klasoru_sec(t, "Vavudevi", "Vesk"), t / "Vavudevi");
    fs::remove(t / "Vesk");
    // "Vesk" as a link to a directory: the older folder.
    fs::create_directory(t / "gercek");
    fs::create_directory_symlink(t / "gercek", t / "Vesk");
    EXPECT_EQ(urun_klasoru_sec(t, "Vavudevi", "Vesk"), t / "Vesk");
    fs::remove(t / "Vesk");
    fs::create_directory(t / "Vesk");
    EXPECT_EQ(urun_klasoru_sec(t, "Vavudevi", "Vesk"), t / "Vesk");
    // "Vavudevi" exists, even as a file: taken.
    std::ofstream(t / "Vavudevi") << "dosya";
    EXPECT_EQ(urun_klasoru_sec(t, "Vavudevi", "Vesk"), t / "Vavudevi");
    // Same names: the product folder without looking.
    EXPECT_EQ(urun_klasoru_sec(t, "Vesk", "Vesk"), t / "Vesk");
}

TEST(Klasorler, TabanlarOrtamdan) {
    sinama::GeciciKlasor g;
    const std::string ev = (g.yol() / "ev").string();
    {
        sinama::OrtamDegistir o{{{"HOME", ev}, {"XDG_DATA_HOME", "/veri"}, {"XDG_STATE_HOME", "/durum"}}};
        EXPECT_EQ(uygulama_verisi_tabani(), fs::path("/veri"));
        EXPECT_EQ(yerel_veri_tabani(), fs::path("/durum"));
        EXPECT_EQ(uygulama_klasoru(), fs::path("/veri/Vavudevi"));
    }
    {
        sinama::OrtamDegistir o{{{"HOME", ev}, {"XDG_DATA_HOME", "goreli"}, {"XDG_STATE_HOME", ""}}};
        EXPECT_EQ(uygulama_verisi_tabani(), fs::path(ev) / ".local/share");
        EXPECT_EQ(yerel_veri_tabani(), fs::path(ev) / ".local/state");
    }
    {
        sinama::OrtamDegistir o{{{"HOME", std::nullopt}, {"XDG_DATA_HOME", std::nullopt}, {"XDG_STATE_HOME", std::nullopt}}};
        EXPECT_FALSE(uygulama_verisi_tabani());
        EXPECT_FALSE(yerel_veri_tabani());
        EXPECT_FALSE(uygulama_klasoru());
        EXPECT_FALSE(bilinen_klasor(BilinenKlasor::Masaustu));
    }
}

TEST(Klasorler, BilinenKlasorlerKullaniciDosyasindanYaDaVarsayilan) {
    sinama::GeciciKlasor g;
    const fs::path ev = g.yol() / "ev";
    const fs::path ayar = g.yol() / "ayar";
    fs::create_directories(ayar);
    sinama::OrtamDegistir o{{{"HOME", ev.string()}, {"XDG_CONFIG_HOME", ayar.string()}}};
    EXPECT_EQ(bilinen_klasor(BilinenKlasor::Masaustu), ev / "Desktop");
    EXPECT_EQ(bilinen_klasor(BilinenKlasor::Videolar), ev / "Videos");
    std::ofstream(ayar / "user-dirs.dirs") << "# yorum\n"
                                              "XDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n"
                                              "XDG_VIDEOS_DIR=\"/mnt/videolar\"\n";
    EXPECT_EQ(bilinen_klasor(BilinenKlasor::Masaustu), ev / "Masaüstü");
    EXPECT_EQ(bilinen_klasor(BilinenKlasor::Videolar), fs::path("/mnt/videolar"));
}

TEST(Klasorler, PaketliYolDegismez) {
    for (const char* p : {"/a/b/yayin.tsv", "goreli", ""}) EXPECT_EQ(paketli_yol(p), fs::path(p));
}

TEST(Klasorler, DuzenAdiniTemizle) {
    struct Durum {
        std::string girdi, beklenen;
    };
    for (const auto& d : std::initializer_list<Durum>{
             {"  Maç  önü   düzen ", "Maç önü düzen"},
             {std::string(30, 'a'), std::string(24, 'a')},
             {"ğüşiöçĞÜŞİÖÇğüşiöçĞÜŞİÖÇxyz", "ğüşiöçĞÜŞİÖÇğüşiöçĞÜŞİÖÇ"},
             {"   \t  ", ""},
             {"iki\tsözcük", "iki sözcük"},
             {"bi\x01r", "bir"},
             {"u\u3000zak\u00a0lar", "u zak lar"},
         })
        EXPECT_EQ(duzen_adini_temizle(d.girdi), d.beklenen) << d.girdi;
}

}  // namespace
