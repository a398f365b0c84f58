// A video file's sound as the recording self-test records it, run as the program itself: a 5.1
// file's centre and surrounds reach both sides, and a 44.1 kHz tone keeps its level and brings no
// images, each side measured on its own.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

using sinama::calistir;

// A grey 4-s video whose sound an lavfi source makes, in the given sound codec.
bool video(const std::filesystem::path& yol, const std::string& ses, const std::string& kodek) {
    return calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                     "color=c=gray:s=320x180:r=30:d=4", "-f", "lavfi", "-i", ses, "-c:v", "libx264", "-pix_fmt",
                     "yuv420p", "-c:a", kodek, "-b:a", "384k", "-shortest", yol.string()},
                    {}, 60)
               .cikis_kodu == 0;
}

// Records the video for 3 s and gives the recording's left and right sound from 1.0 s to 2.5 s.
std::array<std::vector<int16_t>, 2> kaydet(const sinama::GeciciKlasor& k, const std::filesystem::path& video) {
    const auto cikis = k / (video.stem().string() + "-kayit.mp4");
    auto s = calistir({sinama::program_yolu(), "--kayit-sinamasi=" + cikis.string(), "--video=" + video.string(),
                       "--sure=3", "--kalite=720p"},
                      sinama::program_ortami(k), 90);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    auto d = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-ss", "1.0", "-t", "1.5", "-i", cikis.string(),
                       "-vn", "-ac", "2", "-ar", "48000", "-f", "s16le", "-"},
                      {}, 60);
    EXPECT_EQ(d.cikis_kodu, 0) << d.hata;
    std::array<std::vector<int16_t>, 2> yanlar;
    const size_t n = d.cikti.size() / 4;
    for (auto& y : yanlar) y.resize(n);
    for (size_t i = 0; i < n; ++i) {
        std::memcpy(&yanlar[0][i], d.cikti.data() + 4 * i, 2);
        std::memcpy(&yanlar[1][i], d.cikti.data() + 4 * i + 2, 2);
    }
    EXPECT_GE(n, size_t(48'000)) << "the recording's sound is shorter than a second";
    return yanlar;
}

// A trailer mastered in 5.1 keeps its voice in the centre: 1 kHz there, 2 kHz in both surrounds,
// the front pair silent. Each reaches both sides of the recording at −3 dB (0.5 → −9 dBFS).
TEST(VideoSesi, BesNoktaBirinMerkeziVeCevresiIkiYandaDuyulur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(video(k / "bes.mp4",
                      "aevalsrc=0|0|0.5*sin(2*PI*1000*t)|0|0.5*sin(2*PI*2000*t)|0.5*sin(2*PI*2000*t):c=5.1:s=48000:d=4",
                      "aac"));
    const auto yanlar = kaydet(k, k / "bes.mp4");
    for (size_t y = 0; y < 2; ++y)
        for (double hz : {1000.0, 2000.0})
            EXPECT_NEAR(sinama::ton_seviyesi_db(yanlar[y], hz), -9.0, 1.5) << (y ? "right" : "left") << ", " << hz << " Hz";
}

// A 10 kHz tone at 44.1 kHz, in FLAC so that only the program's road can change it: against the same
// tone at 48 kHz it keeps its level within a fraction of a decibel, and its images at 6.1 and
// 13.9 kHz (what a rate change without a filter leaves) stay far below it.
TEST(VideoSesi, Hiz44100TonSeviyesiniKorurAynasizdir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(video(k / "k44.mkv", "sine=f=10000:sample_rate=44100:d=4,volume=0.5", "flac"));
    ASSERT_TRUE(video(k / "k48.mkv", "sine=f=10000:sample_rate=48000:d=4,volume=0.5", "flac"));
    const auto yanlar = kaydet(k, k / "k44.mkv");
    const auto olcu = kaydet(k, k / "k48.mkv");
    for (size_t y = 0; y < 2; ++y) {
        const double ton = sinama::ton_seviyesi_db(yanlar[y], 10'000);
        EXPECT_NEAR(ton, sinama::ton_seviyesi_db(olcu[y], 10'000), 0.3) << (y ? "right" : "left");
        for (double ayna : {6'100.0, 13'900.0})
            EXPECT_LT(sinama::ton_seviyesi_db(yanlar[y], ayna), ton - 60) << (y ? "right" : "left") << ", " << ayna << " Hz";
    }
}

}  // namespace
