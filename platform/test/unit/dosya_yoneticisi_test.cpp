#include "platform/dosya_yoneticisi.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "ortak/dosya.h"
#include "platform/test/dosya_yoneticisi_bekleme.h"
#include "sinama/sinama.h"

namespace fs = std::filesystem;

namespace {

// A stand-in xdg-open that records its arguments, one per line.
struct SahteAcici {
    sinama::OrtamDegistir ortam;
    explicit SahteAcici(const sinama::GeciciKlasor& kk)
        : ortam({{"PATH", (kk.yol() / "bin").string() + ":/usr/bin:/bin"},
                 {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vavudevi-yok"}}) {}
};

void sahte_xdg_open_kur(const fs::path& bin, const fs::path& kayit) {
    fs::create_directories(bin);
    const fs::path betik = bin / "xdg-open";
    std::ofstream(betik) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" << kayit.string() << "'\n";
    ::chmod(betik.c_str(), 0755);
}

using dosya_yoneticisi_bekleme::hepsi_bitti;
using dosya_yoneticisi_bekleme::okunan;

std::string bekle_ve_oku(pid_t pid, const fs::path& kayit) {
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    auto s = dosya::oku(kayit);
    return s ? *s : "";
}

TEST(DosyaYoneticisi, KlasorKabuksuzTekArgumanlaAcilir) {
    sinama::GeciciKlasor g;
    const fs::path kayit = g.yol() / "kayit.txt";
    sahte_xdg_open_kur(g.yol() / "bin", kayit);
    SahteAcici s(g);
    const fs::path tuhaf = g.yol() / "boşluk $(touch yapildi) ; ad";
    fs::create_directories(tuhaf);
    auto r = dosya_yoneticisi::klasoru_ac(tuhaf);
    ASSERT_TRUE(r) << r.hata();
    ASSERT_GT(r->pid, 0);
    EXPECT_EQ(bekle_ve_oku(r->pid, kayit), tuhaf.string() + "\n");
    EXPECT_FALSE(fs::exists(g.yol() / "yapildi"));
}

TEST(DosyaYoneticisi, DosyaYoneticisiYoksaKlasoruAcar) {
    sinama::GeciciKlasor g;
    const fs::path kayit = g.yol() / "kayit.txt";
    sahte_xdg_open_kur(g.yol() / "bin", kayit);
    SahteAcici s(g);
    fs::create_directories(g.yol() / "raporlar");
    std::ofstream(g.yol() / "raporlar" / "cihaz-raporu-1.txt") << "x";
    auto r = dosya_yoneticisi::dosyayi_klasorde_goster(g.yol() / "raporlar" / "cihaz-raporu-1.txt");
    ASSERT_TRUE(r) << r.hata();
    // Asked on a thread of its own: the folder opens once no bus has answered.
    EXPECT_EQ(r->pid, 0);
    ASSERT_TRUE(hepsi_bitti());
    EXPECT_EQ(okunan(kayit), (g.yol() / "raporlar").string() + "\n");
}

TEST(DosyaYoneticisi, BitenCocuklarToplanir) {
    sinama::GeciciKlasor g;
    sahte_xdg_open_kur(g.yol() / "bin", g.yol() / "k.txt");
    SahteAcici s(g);
    auto r = dosya_yoneticisi::klasoru_ac(g.yol());
    ASSERT_TRUE(r);
    for (int i = 0; i < 500 && dosya_yoneticisi::biten_cocuklari_topla() > 0; ++i) ::usleep(10'000);
    EXPECT_EQ(dosya_yoneticisi::biten_cocuklari_topla(), 0u);
    // Reaped by us: no zombie is left for this pid.
    EXPECT_EQ(::waitpid(r->pid, nullptr, WNOHANG), -1);
}

// Without xdg-open each call fails with the system's text alone: the caller's notice or log line
// says what could not be opened. Showing a file learns it on its own thread, and logs it.
TEST(DosyaYoneticisi, XdgOpenYoksaHata) {
    sinama::GeciciKlasor g;
    sinama::OrtamDegistir o{{{"PATH", (g.yol() / "bos").string()},
                             {"XDG_STATE_HOME", (g.yol() / "durum").string()},
                             {"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/vavudevi-yok"}}};
    const std::string sistem = std::strerror(ENOENT);
    auto r = dosya_yoneticisi::klasoru_ac(g.yol());
    ASSERT_FALSE(r);
    EXPECT_EQ(r.hata(), sistem);
    auto a = dosya_yoneticisi::adresi_ac("https://ornek.com/destek.html");
    ASSERT_FALSE(a);
    EXPECT_EQ(a.hata(), sistem);
    auto d = dosya_yoneticisi::dosyayi_ac(g.yol() / "UCUNCU-TARAF-LISANSLARI.txt");
    ASSERT_FALSE(d);
    EXPECT_EQ(d.hata(), sistem);
    auto k = dosya_yoneticisi::dosyayi_klasorde_goster(g.yol() / "klip.mp4");
    ASSERT_TRUE(k) << k.hata();
    ASSERT_TRUE(hepsi_bitti());
    const auto gunluk = dosya::oku(g.yol() / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
    ASSERT_TRUE(gunluk);
    EXPECT_NE(gunluk->find("dosya yöneticisi: xdg-open başlatılamadı: " + sistem), std::string::npos) << *gunluk;
}

}  // namespace

TEST(DosyaYoneticisi, WebAdresiTekArgumanOlarakGiderYalnizcaHttp) {
    sinama::GeciciKlasor g;
    const fs::path kayit = g.yol() / "kayit.txt";
    sahte_xdg_open_kur(g.yol() / "bin", kayit);
    SahteAcici s(g);
    const std::string adres = "https://ornek.com/destek.html?a=1&b=$(id)";
    auto r = dosya_yoneticisi::adresi_ac(adres);
    ASSERT_TRUE(r) << r.hata();
    EXPECT_EQ(bekle_ve_oku(r->pid, kayit), adres + "\n");
    for (const char* kotu : {"file:///etc/passwd", "-h", "javascript:alert(1)", "https://a b", "https://a\nb", ""})
        EXPECT_FALSE(dosya_yoneticisi::adresi_ac(kotu)) << kotu;
}
