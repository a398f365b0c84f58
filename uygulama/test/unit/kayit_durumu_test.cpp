// The operator's recording state under the media line's events, and the recording-file rules:
// disk time, the recordings folder and the warning.
#include <gtest/gtest.h>

#include <fstream>

#include "sinama/sinama.h"
#include "uygulama/src/canli/kayit_durumu.h"

namespace {

using namespace std::chrono_literals;
using hat::KayitOlayi;
namespace fs = std::filesystem;
const kayit::Ani T0 = kayit::Ani{} + 50s;

TEST(KayitDurumu, OlaylarAsamayaGore) {
    kayit::KayitDurumu d;
    d.asama = kayit::Bekliyor{};
    d.dosya = "/k/a.mp4";
    d.olayi_isle({KayitOlayi::Ilerleme, 0, 5, 1, {}}, T0);  // before started: ignored
    d.olayi_isle({KayitOlayi::Basladi}, T0);
    ASSERT_TRUE(std::holds_alternative<kayit::Kayitta>(d.asama));
    d.olayi_isle({KayitOlayi::Basladi}, T0 + 5s);  // does not restart the clock
    EXPECT_EQ(std::get<kayit::Kayitta>(d.asama).baslangic, T0);
    d.olayi_isle({KayitOlayi::Ilerleme, 0, 30, 2, {}}, T0 + 1s);
    EXPECT_EQ(std::get<kayit::Kayitta>(d.asama).kare, 30u);
    d.asama = kayit::Bitiriliyor{};
    d.olayi_isle({KayitOlayi::Basladi}, T0);
    d.olayi_isle({KayitOlayi::Ilerleme, 0, 99, 2, {}}, T0);
    EXPECT_TRUE(std::holds_alternative<kayit::Bitiriliyor>(d.asama));
    d.olayi_isle({KayitOlayi::Bitti, 2, 900, 3, {}}, T0);
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.asama));
    EXPECT_FALSE(d.dosya);
    ASSERT_TRUE(d.son);
    const auto& s = std::get<kayit::SonKayit>(*d.son);
    EXPECT_EQ(s.yol, "/k/a.mp4");
    EXPECT_EQ(s.kare, 900u);
    EXPECT_EQ(s.atilan, 3u);
    EXPECT_EQ(s.iso, 2u);
    // Finished without a file: the outcome stays.
    d.olayi_isle({KayitOlayi::Bitti, 0, 1, 0, {}}, T0);
    EXPECT_EQ(std::get<kayit::SonKayit>(*d.son).kare, 900u);
    d.asama = kayit::Bekliyor{};
    d.dosya = "/k/b.mp4";
    d.olayi_isle({KayitOlayi::Basarisiz, 0, 0, 0, "kayıt çok kısa sürdü, hiç kare yazılmadı"}, T0);
    EXPECT_EQ(std::get<std::string>(*d.son), "kayıt çok kısa sürdü, hiç kare yazılmadı");
    EXPECT_FALSE(d.dosya);
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.asama));
}

// A failure the line reported before it took the start command (a picture failed while only the
// stream ran) brings the phase back to idle; the recording the line then begins is shown, with the
// file it writes, and its end is the last recording. A start heard of while finishing stays ignored.
TEST(KayitDurumu, BostaykenBaslayanKayitGosterilir) {
    kayit::KayitDurumu d;
    d.asama = kayit::Bekliyor{};
    d.dosya = "/k/ikinci.mp4";
    d.olayi_isle({KayitOlayi::Basarisiz, 0, 0, 0, "kayıt tamponu çizim hedefi olarak sarılamadı"}, T0);
    ASSERT_TRUE(std::holds_alternative<kayit::Bosta>(d.asama));
    KayitOlayi basladi;
    basladi.yol = "/k/ilk.mp4";
    d.olayi_isle(basladi, T0 + 1s);
    ASSERT_TRUE(std::holds_alternative<kayit::Kayitta>(d.asama));
    EXPECT_EQ(std::get<kayit::Kayitta>(d.asama).baslangic, T0 + 1s);
    EXPECT_EQ(d.dosya, fs::path("/k/ilk.mp4"));
    d.asama = kayit::Bitiriliyor{};
    d.olayi_isle(basladi, T0 + 2s);
    EXPECT_TRUE(std::holds_alternative<kayit::Bitiriliyor>(d.asama));
    d.olayi_isle({KayitOlayi::Bitti, 0, 30, 0, {}}, T0 + 3s);
    EXPECT_TRUE(std::holds_alternative<kayit::Bosta>(d.asama));
    ASSERT_TRUE(d.son);
    EXPECT_EQ(std::get<kayit::SonKayit>(*d.son).yol, fs::path("/k/ilk.mp4"));
}

TEST(KayitDurumu, DiskSuresiMetni) {
    const std::vector<std::pair<uint64_t, std::string>> durumlar = {
        {0, "disk doluyor"},        {59, "disk doluyor"},         {60, "disk 1 dk"},
        {3599, "disk 59 dk"},       {3600, "disk 1 sa 0 dk"},     {359'999, "disk 99 sa 59 dk"},
        {360'000, "disk 99+ sa"},   {UINT64_MAX, "disk 99+ sa"},
    };
    for (const auto& [s, m] : durumlar) EXPECT_EQ(kayit::disk_suresi_metni(s), m) << s;
}

TEST(KayitDurumu, KayitUyarisi) {
    EXPECT_EQ(kayit::kayit_uyarisi(true, true), std::nullopt);
    EXPECT_EQ(kayit::kayit_uyarisi(false, true), "PROGRAM'da görüntü kaynağı yok — yine de kaydetmek için yeniden bas");
    EXPECT_EQ(kayit::kayit_uyarisi(true, false), "mikrofon kapalı — yine de kaydetmek için yeniden bas");
    EXPECT_EQ(kayit::kayit_uyarisi(false, false),
              "PROGRAM'da görüntü kaynağı yok · mikrofon kapalı — yine de kaydetmek için yeniden bas");
}

TEST(KayitDurumu, KayitKlasoru) {
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir o({{"HOME", "/baska/ev"}, {"XDG_CONFIG_HOME", std::nullopt}});
    // Another home than HOME: <ev>/Videos, the product folder in it, an older "Vesk" when only it exists.
    EXPECT_EQ(kayit::kayit_klasoru(k.yol()), k / "Videos" / "Vavudevi");
    fs::create_directories(k / "Videos" / "Vesk");
    EXPECT_EQ(kayit::kayit_klasoru(k.yol()), k / "Videos" / "Vesk");
    fs::create_directories(k / "Videos" / "Vavudevi");
    EXPECT_EQ(kayit::kayit_klasoru(k.yol()), k / "Videos" / "Vavudevi");
    // The home folder itself: the Videos folder named in user-dirs.dirs.
    sinama::OrtamDegistir ev({{"HOME", k.yol().string()}});
    fs::create_directories(k / ".config");
    std::ofstream(k / ".config" / "user-dirs.dirs") << "XDG_VIDEOS_DIR=\"$HOME/Filmler\"\n";
    EXPECT_EQ(kayit::kayit_klasoru(k.yol()), k / "Filmler" / "Vavudevi");
}

}  // namespace
