// The headless recording and streaming self-test, run as the program itself and checked with
// ffprobe and ffmpeg.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>
#include <regex>
#include <string>

#include "ortak/gunluk.h"
#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

using sinama::calistir;
using sinama::program_yolu;

using sinama::program_ortami;

std::string ffprobe(const std::vector<std::string>& argv) {
    std::vector<std::string> a = {sinama::arac_bul("ffprobe"), "-v", "error"};
    a.insert(a.end(), argv.begin(), argv.end());
    return calistir(a, {}, 60).cikti;
}

TEST(KayitSinamasi, TonluKayitOynayanBirMp4Birakir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto dosya = k / "k.mp4";
    auto s = calistir({program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--sure=3", "--ses-tonu",
                       "--kalite=720p"},
                      program_ortami(k), 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    // No hardware card here: the one card line, and a fresh card cache.
    EXPECT_EQ(s.cikti.rfind("KAYIT_SINAMASI kart seçimi: donanım kartı yok, varsayılan kullanılıyor\nKAYIT_SINAMASI basladi\n", 0),
              0u)
        << s.cikti;
    auto bitti = s.cikti.find("KAYIT_SINAMASI bitti kare=");
    ASSERT_NE(bitti, std::string::npos) << s.cikti;
    EXPECT_NE(s.cikti.find(" iso=0\n", bitti), std::string::npos);

    const std::string akislar =
        ffprobe({"-show_entries", "stream=codec_name,profile,width,height,sample_rate,channels,has_b_frames",
                 "-of", "compact=nk=0", dosya.string()});
    EXPECT_NE(akislar.find("codec_name=h264|profile=High|width=1280|height=720|has_b_frames=0"), std::string::npos)
        << akislar;
    EXPECT_NE(akislar.find("codec_name=aac|profile=LC|sample_rate=48000|channels=2"), std::string::npos) << akislar;
    const std::string sure = ffprobe({"-show_entries", "format=duration", "-of", "csv=p=0", dosya.string()});
    EXPECT_NEAR(std::stod(sure), 3.0, 0.5);

    // Decodes cleanly, and the tone sounds from about one second on.
    auto cozum = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-f", "null", "-"}, {}, 60);
    // Nothing at all on stderr: a frame stamped by its wake-up instant instead of its tick would
    // come within one frame of the next and ffmpeg would warn about non-monotonic dts.
    EXPECT_EQ(cozum.hata, "");
    EXPECT_EQ(cozum.cikis_kodu, 0);
    auto ses = calistir({sinama::arac_bul("ffmpeg"), "-hide_banner", "-ss", "1.5", "-i", dosya.string(), "-vn", "-af",
                         "volumedetect", "-f", "null", "-"},
                        {}, 60);
    auto p = ses.hata.find("mean_volume: ");
    ASSERT_NE(p, std::string::npos) << ses.hata;
    EXPECT_GT(std::stod(ses.hata.substr(p + 13)), -30.0);
}

// Where a steady 1 kHz tone breaks: the start (seconds) of each 10-ms window (ten whole periods, so
// an unbroken tone has the same phase in every one) whose phase differs from the window before it
// by more than `esik_derece`. One frame of silence put into the tone moves it by 7.5 degrees.
std::vector<double> ton_kirilmalari(std::span<const int16_t> o, double esik_derece) {
    constexpr size_t kPencere = 480;
    std::vector<double> kirilmalar;
    std::optional<double> onceki;
    for (size_t b = 0; b + kPencere <= o.size(); b += kPencere) {
        double re = 0, im = 0;
        for (size_t i = 0; i < kPencere; ++i) {
            const double a = 2 * std::numbers::pi * 1000.0 * double(i) / 48'000.0;
            re += o[b + i] * std::cos(a);
            im -= o[b + i] * std::sin(a);
        }
        const double faz = std::atan2(im, re) * 180 / std::numbers::pi;
        if (onceki) {
            double fark = std::fabs(faz - *onceki);
            fark = std::min(fark, 360 - fark);
            if (fark > esik_derece) kirilmalar.push_back(double(b) / 48'000.0);
        }
        onceki = faz;
    }
    return kirilmalar;
}

// A clip cut from the replay history after it has been full for a quarter of a minute carries the
// tone as the programme had it: no sample dropped or put in anywhere (the history's start once fell
// behind by a fraction of a microsecond a frame, and every 40 µs a frame of silence went in).
TEST(KayitSinamasi, KlibinSesiKesintisiz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto dosya = k / "k.mp4", klip = k / "c.mp4";
    auto s = calistir({program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--sure=31", "--ses-tonu",
                       "--kalite=720p", "--tekrar-sn=30", "--klip=" + klip.string()},
                      program_ortami(k), 180);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    ASSERT_NE(s.cikti.find("\nKAYIT_SINAMASI klip parca="), std::string::npos) << s.cikti;
    const auto ornekler = sinama::ses_ornekleri(klip);
    ASSERT_GT(ornekler.size(), size_t(48'000 * 3)) << "at least three seconds of sound";
    EXPECT_GT(sinama::ton_seviyesi_db(ornekler, 1000), -10.0) << "the tone sounds throughout";
    // The coder's first and last blocks fade in and out; everything between is one tone.
    const auto ic = std::span(ornekler).subspan(4'800, ornekler.size() - 9'600);
    const auto kirilmalar = ton_kirilmalari(ic, 3.0);
    EXPECT_TRUE(kirilmalar.empty()) << kirilmalar.size() << " breaks, the first at "
                                    << 0.1 + kirilmalar.front() << " s of the clip";
}

TEST(KayitSinamasi, KullanimHatalariUcIleBiter) {
    sinama::GeciciKlasor k;
    const std::string dosya = (k / "x.mp4").string();
    struct Durum {
        std::vector<std::string> argumanlar;
        std::string hata;
    };
    const Durum durumlar[] = {
        {{"--kayit-sinamasi=" + dosya, "--kalite=4K"}, "HATA: tanınmayan kalite: 4K\n"},
        {{"--yayin-sinamasi=http://h/a"}, "HATA: --yayin-sinamasi= geçerli bir rtmp:// ya da srt:// adresi değil\n"},
        {{"--yayin-sinamasi=rtmp://127.0.0.1/a", "--yayin-sinamasi-2=rtmp//h"},
         "HATA: --yayin-sinamasi-2= geçerli bir rtmp:// ya da srt:// adresi değil\n"},
        {{"--yayin-sinamasi=rtmp://127.0.0.1/a", "--yayin-sinamasi-2=rtmp://127.0.0.1/b", "--kalite=720p",
          "--yayin-2-kalite=1080p"},
         "HATA: --yayin-2-kalite tanınmıyor ya da ana kaliteden yüksek\n"},
    };
    for (const auto& d : durumlar) {
        std::vector<std::string> argv = {program_yolu()};
        argv.insert(argv.end(), d.argumanlar.begin(), d.argumanlar.end());
        auto s = calistir(argv, program_ortami(k), 60);
        EXPECT_EQ(s.cikis_kodu, 3) << d.argumanlar.back();
        EXPECT_EQ(s.hata, d.hata);
        // Only the card summary, which comes before the options are judged.
        EXPECT_EQ(s.cikti, "KAYIT_SINAMASI kart seçimi: donanım kartı yok, varsayılan kullanılıyor\n");
    }
    EXPECT_FALSE(std::filesystem::exists(dosya));
}

// A damaged video on air: FFmpeg reports nearly every picture ("error while decoding MB ..."), but
// the log keeps within its pace for that one source, a few lines a second, and says how many it
// left out; the log's own time stamps give the span.
TEST(KayitSinamasi, BozukVideonunFfmpegSatirlariGunluguDoldurmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto temiz = k / "temiz.mp4", video = k / "bozuk.mp4";
    auto v = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                       "testsrc2=s=1280x720:r=30:d=9", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "30",
                       temiz.string()},
                      {}, 120);
    ASSERT_EQ(v.cikis_kodu, 0) << v.hata;
    // Bytes of the pictures damaged here and there, the boxes that describe them left whole.
    v = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-i", temiz.string(), "-c", "copy", "-bsf:v",
                  "noise=amount=20000", video.string()},
                 {}, 120);
    ASSERT_EQ(v.cikis_kodu, 0) << v.hata;

    auto s = calistir({program_yolu(), "--kayit-sinamasi=" + (k / "k.mp4").string(), "--kalite=720p", "--sure=8",
                       "--video=" + video.string()},
                      program_ortami(k), 120);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;

    std::ifstream f(k / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
    const std::regex satir("\\d{4}-\\d\\d-\\d\\d (\\d\\d):(\\d\\d):(\\d\\d) (UYARI|HATA ) ffmpeg: (.*)");
    size_t yazilan = 0, ozet = 0;
    long ilk = -1, son_an = -1;
    for (std::string l; std::getline(f, l);) {
        std::smatch m;
        if (!std::regex_match(l, m, satir)) continue;
        if (m[5].str().find(" satır daha yazılmadı: aynı yerden ") != std::string::npos) {
            ++ozet;
            continue;
        }
        const long an = std::stol(m[1]) * 3600 + std::stol(m[2]) * 60 + std::stol(m[3]);
        if (ilk < 0) ilk = an;
        son_an = an;
        ++yazilan;
    }
    ASSERT_GT(yazilan, 0u) << "the damaged video gave FFmpeg nothing to say";
    EXPECT_GE(ozet, 1u) << "nothing was left out, or its count is missing";
    // Each span writes its few lines at most; the stamps are whole seconds, so the run may have
    // lasted up to one second longer than they show.
    const long spanlar = (son_an - ilk + 1) / long(gunluk::kKaynakSuresiNs / 1'000'000'000) + 1;
    EXPECT_LE(yazilan, size_t(gunluk::kKaynakSatirSiniri * spanlar)) << (son_an - ilk) << " s";
}

}  // namespace
