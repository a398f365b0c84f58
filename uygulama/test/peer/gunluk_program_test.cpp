// The built program writes its log where the folders say, with the opening line first.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <regex>

#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

std::string ilk_satir(const fs::path& p) {
    std::ifstream f(p);
    std::string s;
    std::getline(f, s);
    return s;
}

TEST(ProgramGunlugu, GeciciEvdeAcilisSatiriYazilir) {
    sinama::GeciciKlasor ev;
    sinama::calistir({sinama::program_yolu()},
                     {{"HOME", ev.yol().string()}, {"XDG_STATE_HOME", std::nullopt}, {"DISPLAY", std::nullopt},
                      {"WAYLAND_DISPLAY", std::nullopt}},
                     60);
    const fs::path dosya = ev.yol() / ".local/state/Vavudevi/Logs/vavudevi.log";
    struct stat st{};
    ASSERT_EQ(::stat(dosya.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const std::string s = ilk_satir(dosya);
    EXPECT_TRUE(std::regex_match(s, std::regex("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d BİLGİ uygulama: açıldı · .*")))
        << s;
}

TEST(ProgramGunlugu, YalnizVeskVarsaGunlukOrada) {
    sinama::GeciciKlasor ev;
    fs::create_directories(ev.yol() / "durum/Vesk");
    sinama::calistir({sinama::program_yolu()},
                     {{"HOME", ev.yol().string()}, {"XDG_STATE_HOME", (ev.yol() / "durum").string()},
                      {"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
                     60);
    EXPECT_TRUE(fs::exists(ev.yol() / "durum/Vesk/Logs/vavudevi.log"));
    EXPECT_FALSE(fs::exists(ev.yol() / "durum/Vavudevi"));
}

TEST(ProgramGunlugu, EvVeXdgYoksaHicbirSeyYazilmaz) {
    sinama::GeciciKlasor calisma;
    sinama::calistir({"/bin/sh", "-c", "cd \"$1\" && exec \"$2\"", "sh", calisma.yol().string(), sinama::program_yolu()},
                     {{"HOME", std::nullopt}, {"XDG_STATE_HOME", std::nullopt}, {"DISPLAY", std::nullopt},
                      {"WAYLAND_DISPLAY", std::nullopt}},
                     60);
    EXPECT_TRUE(fs::is_empty(calisma.yol()));
}

}  // namespace
