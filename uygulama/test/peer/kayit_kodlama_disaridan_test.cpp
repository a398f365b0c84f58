// The encoders and writers seen from outside through the self-test: the live stream's picture as
// an ffmpeg RTMP listener receives it, a recording killed mid-way, and a path that is already taken.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

using sinama::calistir;

std::string oku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// 720p streams at 4,000,000 bit/s, 30 frames a second: High, no B-frames, a key frame every 60,
// and frames of 16,667 bytes on average.
TEST(KodlamaDisaridan, FfmpegDinleyicisiYayiniAlir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const int kapi = sinama::bos_kapi();
    const auto flv = k / "l.flv";
    sinama::ArkaPlanSureci dinleyici({sinama::arac_bul("ffmpeg"), "-v", "error", "-listen", "1", "-i",
                                      "rtmp://127.0.0.1:" + std::to_string(kapi) + "/live/anahtar", "-c", "copy", "-f",
                                      "flv", flv.string()},
                                     k / "d.txt", k / "dh.txt");
    ASSERT_TRUE(sinama::dinleniyor_mu(kapi));
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "anahtar";
    auto s = calistir({sinama::program_yolu(), "--yayin-sinamasi=rtmp://127.0.0.1:" + std::to_string(kapi) + "/live",
                       "--kalite=720p", "--sure=5"},
                      ortam, 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    dinleyici.bitmesini_bekle(10);

    const auto akis = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v", "-show_entries",
                                "stream=profile,has_b_frames,width,height", "-of", "csv=p=0", flv.string()},
                               {}, 30);
    EXPECT_EQ(akis.cikti, "High,1280,720,0\n");
    const auto paketler = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v",
                                    "-show_entries", "packet=size,flags", "-of", "csv=p=0", flv.string()},
                                   {}, 30);
    std::istringstream satirlar(paketler.cikti);
    uint64_t n = 0, toplam = 0;
    for (std::string satir; std::getline(satirlar, satir); ++n) {
        const auto virgul = satir.find(',');
        ASSERT_NE(virgul, std::string::npos) << satir;
        toplam += std::stoull(satir.substr(0, virgul));
        const bool anahtar = satir.find('K', virgul) != std::string::npos;
        EXPECT_EQ(anahtar, n % 60 == 0) << "frame " << n;
    }
    ASSERT_GE(n, 90u);
    EXPECT_NEAR(double(toplam) / double(n), 16'667.0, 16'667.0 * 0.2);
}

// Killed 5 s into a recording, the fragmented file still plays its first 60 frames cleanly.
TEST(KodlamaDisaridan, OldurulenKayitOkunurKalir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto dosya = k / "o.mp4";
    std::vector<std::string> argv = {"/usr/bin/env"};
    for (const auto& [ad, deger] : sinama::program_ortami(k)) {
        if (deger) argv.push_back(ad + "=" + *deger);
        else argv.insert(argv.begin() + 1, {"-u", ad});
    }
    argv.insert(argv.end(), {sinama::program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--kalite=720p", "--sure=30",
                             "--ses-tonu"});
    sinama::ArkaPlanSureci p(argv, k / "cikti.txt", k / "hata.txt");
    // Wait for the recording to start (bounded), then let it run 5 s.
    for (int i = 0; i < 3000 && oku(k / "cikti.txt").find("KAYIT_SINAMASI basladi\n") == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_NE(oku(k / "cikti.txt").find("KAYIT_SINAMASI basladi\n"), std::string::npos) << oku(k / "hata.txt");
    ASSERT_EQ(p.bitmesini_bekle(5), -1) << "the 30-s recording ended early";
    EXPECT_EQ(p.durdur(SIGKILL), 128 + SIGKILL);

    const auto sayim = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-count_frames", "-select_streams", "v",
                                 "-show_entries", "stream=nb_read_frames", "-of", "csv=p=0", dosya.string()},
                                {}, 30);
    ASSERT_FALSE(sayim.cikti.empty()) << sayim.hata;
    EXPECT_GE(std::stoul(sayim.cikti), 60u);
    const auto cozum = calistir(
        {sinama::arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-frames:v", "60", "-f", "null", "-"}, {}, 30);
    EXPECT_EQ(cozum.cikis_kodu, 0);
    EXPECT_EQ(cozum.hata, "");
}

// A path that exists, or a symbolic link to nothing, is never written over.
TEST(KodlamaDisaridan, AyniAdliDosyaDokunulmaz) {
    sinama::GeciciKlasor k;
    {
        std::ofstream(k / "var.mp4") << "eski kayit";
    }
    std::filesystem::create_symlink(k / "hedef.mp4", k / "bag.mp4");
    for (const std::string ad : {"var.mp4", "bag.mp4"}) {
        auto s = calistir({sinama::program_yolu(), "--kayit-sinamasi=" + (k / ad).string(), "--kalite=720p", "--sure=1"},
                          sinama::program_ortami(k), 60);
        EXPECT_EQ(s.cikis_kodu, 1) << ad;
        EXPECT_EQ(s.hata, "KAYIT_SINAMASI hata=aynı adlı dosya zaten var\n") << ad;
    }
    EXPECT_EQ(oku(k / "var.mp4"), "eski kayit");
    EXPECT_TRUE(std::filesystem::is_symlink(k / "bag.mp4"));
    EXPECT_FALSE(std::filesystem::exists(k / "hedef.mp4"));
}

}  // namespace
