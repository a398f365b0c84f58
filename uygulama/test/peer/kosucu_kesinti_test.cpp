// The self-test runner interrupted as an impatient operator or a careless script would: files that
// never end or never open named as its pictures, a kill -9 in the first second of a recording, and
// the stop signals of a terminal or a service manager. Run as the program itself, read by ffprobe.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace fs = std::filesystem;

namespace {

using sinama::calistir;
using sinama::program_yolu;

// Video pictures ffprobe reads from the file, and its length in seconds (-1 when unreadable).
std::pair<int, double> okunan(const fs::path& dosya) {
    auto s = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_frames",
                       "-show_entries", "stream=nb_read_frames:format=duration", "-of", "default=nw=1:nk=1",
                       dosya.string()},
                      {}, 60);
    int kare = -1;
    double sure = -1;
    if (std::sscanf(s.cikti.c_str(), "%d\n%lf", &kare, &sure) < 1) return {-1, -1};
    return {kare, sure};
}

uint64_t boyut(const fs::path& p) {
    std::error_code ec;
    const auto b = fs::file_size(p, ec);
    return ec ? 0 : b;
}

// A device that never ends, a FIFO nobody writes to, a folder: each named as the frame image or the
// template ends the run at once with exit 2 and one line, and no recording is left.
TEST(KosucuKesinti, AdiVerilenDosyaSiradanVeSinirli) {
    sinama::GeciciKlasor k;
    ASSERT_EQ(::mkfifo((k / "fifo").c_str(), 0600), 0);
    const struct {
        std::string bayrak;
        const char* satir;
    } durumlar[] = {
        {"--cerceve=/dev/zero", "KAYIT_SINAMASI hata=çerçeve görseli okunamadı\n"},
        {"--cerceve=" + (k / "fifo").string(), "KAYIT_SINAMASI hata=çerçeve görseli okunamadı\n"},
        {"--sablon=/dev/zero", "KAYIT_SINAMASI hata=şablon dosyası okunamadı\n"},
        {"--sablon=" + k.yol().string(), "KAYIT_SINAMASI hata=şablon dosyası okunamadı\n"},
    };
    const auto kayit = k / "k.mp4";
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.bayrak);
        auto s = calistir({program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=2", d.bayrak},
                          sinama::program_ortami(k), 60);
        EXPECT_EQ(s.cikis_kodu, 2) << s.hata;
        EXPECT_EQ(s.hata, d.satir);
        EXPECT_FALSE(fs::exists(kayit));
    }
}

// kill -9 once the recording's first fragment is on disk, well inside the first key-frame
// interval: the file decodes, and holds about a second of pictures, not nothing.
TEST(KosucuKesinti, Kill9IlkSaniyedenSonraOkunurDosyaBirakir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto kayit = k / "k.mp4", cikti = k / "cikti.txt";
    sinama::ArkaPlanSureci p({program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=60", "--kalite=720p"},
                             cikti, k / "hata.txt", -1, sinama::program_ortami(k));
    ASSERT_TRUE(sinama::bekle([&] { return sinama::dosya_oku(cikti).find("KAYIT_SINAMASI basladi\n") != std::string::npos; },
                              std::chrono::seconds(60)));
    const uint64_t baslik = boyut(kayit);
    ASSERT_TRUE(sinama::bekle([&] { return boyut(kayit) > baslik + 4096; }, std::chrono::seconds(20)))
        << "no fragment written; size " << boyut(kayit);
    EXPECT_EQ(p.durdur(SIGKILL), 128 + SIGKILL);
    const auto [kare, sure] = okunan(kayit);
    // A busy machine drops pictures but not time: the fragment is judged by its length.
    EXPECT_GE(kare, 1) << boyut(kayit);
    EXPECT_GE(sure, 0.5) << boyut(kayit);
    // One fragment: at most a little over a second, not a whole key-frame interval.
    EXPECT_LE(kare, 45);
}

// Ctrl+C, a service manager's SIGTERM and a closed terminal's SIGHUP each finish the recording as
// the end of the test time does: its "bitti" line, exit 0, a whole file.
TEST(KosucuKesinti, DurdurmaSinyalleriKaydiBitirir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    for (int sinyal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(sinyal);
        sinama::GeciciKlasor k;
        const auto kayit = k / "k.mp4", cikti = k / "cikti.txt";
        sinama::ArkaPlanSureci p({program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=60", "--kalite=720p"},
                                 cikti, k / "hata.txt", -1, sinama::program_ortami(k));
        ASSERT_TRUE(sinama::bekle(
            [&] { return sinama::dosya_oku(cikti).find("KAYIT_SINAMASI basladi\n") != std::string::npos; },
            std::chrono::seconds(60)));
        const uint64_t baslik = boyut(kayit);
        ASSERT_TRUE(sinama::bekle([&] { return boyut(kayit) > baslik + 4096; }, std::chrono::seconds(20)));
        EXPECT_EQ(p.durdur(sinyal, 30), 0) << sinama::dosya_oku(k / "hata.txt");
        const std::string c = sinama::dosya_oku(cikti);
        EXPECT_NE(c.find("\nKAYIT_SINAMASI bitti kare="), std::string::npos) << c;
        EXPECT_EQ(sinama::dosya_oku(k / "hata.txt"), "");
        const auto [kare, sure] = okunan(kayit);
        EXPECT_GE(kare, 10);
        EXPECT_GT(sure, 0.3);
        EXPECT_LT(sure, 30);
    }
}

}  // namespace
