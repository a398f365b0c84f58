// The recording self-test with the SRT input as its main source, run as the program itself with
// real ffmpeg senders: a refused one (wrong stream id), a mono 44.1 kHz one, a second one while
// that is connected (refused as busy), then a stereo 48 kHz one through a lossy proxy. The
// recording must hold each sender's picture and tone at its own pitch; the log the two refusals
// and never the passphrase. With port 0 asked for, the port line names the one it listens on.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <thread>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/srt_alici.h"
#include "yayin/test/srt_betik.h"

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

const std::string kParola = "hjkmnpqrstuvwxyz2345";

std::string oku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

using sinama::bekle;

std::string ts_yap(const sinama::GeciciKlasor& k, const std::string& ad, const std::string& goruntu, int frekans,
                   int hiz, int kanal, double sn) {
    const std::string yol = (k / ad).string();
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", goruntu + "size=640x360:rate=25",
                               "-f", "lavfi", "-i",
                               "sine=frequency=" + std::to_string(frekans) + ":sample_rate=" + std::to_string(hiz),
                               "-t", std::to_string(sn), "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25", "-pix_fmt",
                               "yuv420p", "-c:a", "aac", "-b:a", "128k", "-ac", std::to_string(kanal), "-f", "mpegts", yol},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

std::vector<std::string> gonderen(const std::string& dosya, int kapi, const std::string& kimlik,
                                  const std::string& ek = {}) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", dosya, "-map", "0", "-c", "copy",
            "-f", "mpegts",
            "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=300&connect_timeout=3000&streamid=" + kimlik +
                "&passphrase=" + kParola + ek};
}

// Periods per second of a mono float signal over `n` samples from `bas` (upward swings through a
// tenth of the peak).
double frekans(const std::vector<float>& s, size_t bas, size_t n, double hiz) {
    float tepe = 0;
    for (size_t i = bas; i < bas + n; ++i) tepe = std::max(tepe, std::fabs(s[i]));
    if (tepe < 0.02f) return 0;
    int sayi = 0;
    bool altta = false;
    for (size_t i = bas; i < bas + n; ++i) {
        if (s[i] < -tepe / 10) altta = true;
        else if (altta && s[i] > tepe / 10) {
            altta = false;
            ++sayi;
        }
    }
    return sayi * hiz / double(n);
}

TEST(SrtGirisiSinamasi, KayitHerGondereninGoruntusunuVeTonunuTutar) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto cubuklar = ts_yap(k, "a.ts", "smptebars=", 440, 44100, 1, 5);
    const auto kirmizi = ts_yap(k, "c.ts", "color=c=red:", 660, 48000, 2, 2.5);
    const int kapi = sinama::bos_kapi(true);
    const auto kayit = k / "s.mp4";
    sinama::ArkaPlanSureci program(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "HOME=" + k.yol().string(), "XDG_RUNTIME_DIR=" + k.yol().string(),
         "XDG_DATA_HOME=" + (k / "veri").string(), "XDG_STATE_HOME=" + (k / "durum").string(), "VAVUDEVI_SINAMA_PAROLA=" + kParola, sinama::program_yolu(),
         "--kayit-sinamasi=" + kayit.string(), "--sure=20", "--kalite=720p",
         "--srt-girisi=" + std::to_string(kapi) + ":kimlik2345"},
        k / "cikti", k / "hata");
    ASSERT_TRUE(bekle([&] { return oku(k / "cikti").find("KAYIT_SINAMASI basladi\n") != std::string::npos; }, 30s))
        << oku(k / "cikti") << oku(k / "hata");
    EXPECT_NE(oku(k / "cikti").find("KAYIT_SINAMASI srt kapı=" + std::to_string(kapi) + "\n"), std::string::npos);

    // A wrong stream id is refused.
    auto yanlis = sinama::calistir(gonderen(cubuklar, kapi, "yanlis2345"), {}, 20);
    EXPECT_NE(yanlis.cikis_kodu, 0);
    {
        // The mono sender; a second sender while it is connected is refused as busy (the first
        // sends for 5 s, long enough for a second ffmpeg to start on a loaded machine).
        std::vector<std::string> a = gonderen(cubuklar, kapi, "kimlik2345");
        a.insert(a.begin() + 4, {"-progress", (k / "ilerleme").string()});
        sinama::ArkaPlanSureci ilk(a, k / "a.out", k / "a.err");
        EXPECT_TRUE(bekle([&] { return oku(k / "ilerleme").find("frame=1") != std::string::npos; }, 10s));
        auto ikinci = sinama::calistir(gonderen(kirmizi, kapi, "kimlik2345"), {}, 20);
        EXPECT_NE(ikinci.cikis_kodu, 0) << oku(k / "ilerleme") << oku(k / "a.err");
        EXPECT_EQ(ilk.bitmesini_bekle(15), 0) << oku(k / "a.err");
    }
    {
        // The stereo sender through a proxy that drops 5 % of the packets each way.
        sinama_srt::KayipliVekil vekil(kapi, 0.05, 11);
        auto c = sinama::calistir(gonderen(kirmizi, vekil.kapi(), "kimlik2345"), {}, 20);
        EXPECT_EQ(c.cikis_kodu, 0) << c.hata;
        EXPECT_GT(vekil.dusen(), 0u);
    }
    ASSERT_EQ(program.bitmesini_bekle(40), 0) << oku(k / "hata");
    if (::testing::Test::HasFailure())
        std::fprintf(stderr, "%s\n%s\n", oku(k / "cikti").c_str(),
                     oku(k / "durum" / "Vavudevi" / "Logs" / "vavudevi.log").c_str());
    EXPECT_NE(oku(k / "cikti").find("KAYIT_SINAMASI bitti kare="), std::string::npos) << oku(k / "cikti");

    // The pictures, two per second at 64×36 grey: colour bars (seven columns, each darker than the
    // one before) and plain red (luma about 63) must both be there.
    auto g = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", kayit.string(), "-vf",
                               "fps=2,scale=64:36:flags=area", "-pix_fmt", "gray", "-f", "rawvideo", "-"},
                              {}, 60);
    ASSERT_EQ(g.cikis_kodu, 0) << g.hata;
    int cubuklu = 0, kirmizili = 0;
    for (size_t bas = 0; bas + 64 * 36 <= g.cikti.size(); bas += 64 * 36) {
        auto y = [&](int x, int sat) { return int(uint8_t(g.cikti[bas + size_t(sat) * 64 + size_t(x)])); };
        bool sirali = true;
        for (int b = 1; b < 7; ++b) sirali = sirali && y(64 * (2 * b + 1) / 14, 10) < y(64 * (2 * b - 1) / 14, 10) - 8;
        if (sirali) ++cubuklu;
        if (std::abs(y(10, 10) - 63) < 10 && std::abs(y(50, 30) - 63) < 10) ++kirmizili;
    }
    EXPECT_GE(cubuklu, 3);
    EXPECT_GE(kirmizili, 3);

    // The sound, in quarter-second windows: the mono sender's 440 Hz and the stereo sender's
    // 660 Hz, each at its own pitch (sound at double speed would be an octave up).
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", kayit.string(), "-vn", "-ac", "1",
                               "-ar", "48000", "-f", "f32le", "-"},
                              {}, 60);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    std::vector<float> ses(s.cikti.size() / 4);
    std::memcpy(ses.data(), s.cikti.data(), ses.size() * 4);
    int kirk = 0, altmis = 0, iki_kat = 0;
    for (size_t bas = 0; bas + 12'000 <= ses.size(); bas += 12'000) {
        const double f = frekans(ses, bas, 12'000, 48'000);
        if (f == 0) continue;
        if (std::fabs(f - 440) < 12) ++kirk;
        else if (std::fabs(f - 660) < 12) ++altmis;
        else if (std::fabs(f - 880) < 12 || std::fabs(f - 1320) < 12) ++iki_kat;
    }
    EXPECT_GE(kirk, 4);
    EXPECT_GE(altmis, 4);
    EXPECT_EQ(iki_kat, 0);

    // The log holds both refusals and never the passphrase.
    const std::string gunluk = oku(k / "durum" / "Vavudevi" / "Logs" / "vavudevi.log");
    EXPECT_NE(gunluk.find(srt_alici::kRetMesajlari[3]), std::string::npos) << gunluk;
    EXPECT_NE(gunluk.find(srt_alici::kRetMesajlari[4]), std::string::npos) << gunluk;
    EXPECT_EQ(gunluk.find(kParola), std::string::npos);
}

// Port 0 lets the system choose: the port line names the port the input listens on, which a plain
// sender reaches, and its picture is recorded. The recording's own progress is not a line of the run.
TEST(SrtGirisiSinamasi, SifirKapiDinlenenKapiyiYazar) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto kirmizi = ts_yap(k, "c.ts", "color=c=red:", 660, 48000, 2, 3);
    const auto kayit = k / "s.mp4";
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_PAROLA"] = std::nullopt;
    sinama::ArkaPlanSureci program({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=8",
                                    "--kalite=720p", "--srt-girisi=0"},
                                   k / "cikti", k / "hata", -1, ortam);
    const std::regex kapi_satiri("(^|\n)KAYIT_SINAMASI srt kapı=([0-9]+)\n");
    std::smatch m;
    std::string cikti;
    ASSERT_TRUE(bekle([&] { return std::regex_search(cikti = oku(k / "cikti"), m, kapi_satiri); }, 30s))
        << cikti << oku(k / "hata");
    const int kapi = std::stoi(m[2]);
    ASSERT_GT(kapi, 0) << cikti;
    ASSERT_LT(kapi, 65536);
    ASSERT_TRUE(bekle([&] { return oku(k / "cikti").find("KAYIT_SINAMASI basladi\n") != std::string::npos; }, 30s))
        << oku(k / "cikti") << oku(k / "hata");

    // A sender without passphrase or stream id reaches the input on exactly that port.
    auto g = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", kirmizi, "-map",
                               "0", "-c", "copy", "-f", "mpegts",
                               "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=300&connect_timeout=3000"},
                              {}, 30);
    EXPECT_EQ(g.cikis_kodu, 0) << g.hata;
    ASSERT_EQ(program.bitmesini_bekle(40), 0) << oku(k / "hata");
    cikti = oku(k / "cikti");
    EXPECT_NE(cikti.find("KAYIT_SINAMASI bitti kare="), std::string::npos) << cikti;
    EXPECT_EQ(cikti.find("KAYIT_SINAMASI ilerleme"), std::string::npos) << cikti;
    int kirmizili = 0;
    for (const auto& r : sinama::kare_renkleri(kayit, 0.5, 0.5))
        if (sinama::baskin_renk(r) == 'r') ++kirmizili;
    EXPECT_GE(kirmizili, 45) << "the sender's red for at least 1.5 s";
}

// At 64 kbit/s ffmpeg's TS muxer packs about a third of a second of AAC into one packet, so the
// sound arrives in bursts with nothing in between. The recorded tone must still run without a gap.
TEST(SrtGirisiSinamasi, KabaPaketliSesKesintisizKaydedilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const std::string ts = (k / "ton.ts").string();
    auto yap = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=blue:size=320x180:rate=25",
                                 "-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000", "-t", "6", "-c:v",
                                 "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-c:a",
                                 "aac", "-b:a", "64k", "-f", "mpegts", ts},
                                {}, 60);
    ASSERT_EQ(yap.cikis_kodu, 0) << yap.hata;
    const int kapi = sinama::bos_kapi(true);
    const auto kayit = k / "s.mp4";
    sinama::ArkaPlanSureci program(
        {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "HOME=" + k.yol().string(), "XDG_RUNTIME_DIR=" + k.yol().string(),
         "XDG_DATA_HOME=" + (k / "veri").string(), "XDG_STATE_HOME=" + (k / "durum").string(), "VAVUDEVI_SINAMA_PAROLA=" + kParola, sinama::program_yolu(),
         "--kayit-sinamasi=" + kayit.string(), "--sure=11", "--kalite=720p",
         "--srt-girisi=" + std::to_string(kapi) + ":kimlik2345"},
        k / "cikti", k / "hata");
    ASSERT_TRUE(bekle([&] { return oku(k / "cikti").find("KAYIT_SINAMASI basladi\n") != std::string::npos; }, 30s))
        << oku(k / "cikti") << oku(k / "hata");
    auto g = sinama::calistir(gonderen(ts, kapi, "kimlik2345"), {}, 30);
    EXPECT_EQ(g.cikis_kodu, 0) << g.hata;
    ASSERT_EQ(program.bitmesini_bekle(40), 0) << oku(k / "hata");

    const auto ses = sinama::ses_ornekleri(kayit);
    ASSERT_FALSE(ses.empty());
    const auto bas = sinama::ton_baslangici(ses, 1000, -40);
    ASSERT_TRUE(bas) << "no 1 kHz tone in the recording";
    // From a tenth of a second after the tone begins to 0.3 s before its 6 s are over, every
    // 10-ms block carries the tone (ffmpeg's sine is at -18 dBFS peak): what the line still held
    // when the sender left is played out too.
    const size_t ilk = size_t((*bas + 0.1) * 48'000), son = std::min(ses.size(), size_t((*bas + 5.7) * 48'000));
    ASSERT_GT(son, ilk + 48'000 * 5) << "the tone is shorter than 5 s";
    int sessiz = 0;
    std::string yerler;  // runs of silent blocks, "start+count"
    bool onceki = false;
    for (size_t i = ilk; i + 480 <= son; i += 480) {
        const bool bos = sinama::seviye_db(std::span<const int16_t>(ses.data() + i, 480)) < -40;
        if (bos && !onceki) yerler += " " + std::to_string(double(i) / 48'000).substr(0, 5) + "s";
        if (bos) ++sessiz;
        onceki = bos;
    }
    EXPECT_EQ(sessiz, 0) << "silent 10-ms blocks from the tone at " << *bas << " s:" << yerler;
}

// A camera connected before the action sends silence first: ffmpeg's TS muxer packs its tiny AAC
// frames a third of a second to a packet, while its pictures come as they are filmed. Timed by
// their arrival, the sound trailed its pictures by 0.2 to 0.8 s and its first second after the quiet
// went missing. Here the sender is quiet for 3 s, then a white flash and a 1 kHz beep come every
// second over a noise bed. In each of three runs the sound is there from the first flash on, and
// once the input has followed the sender's smaller packets (from the fifth flash) every beep is
// within 0.1 s of its flash. It judges the line's own pace (a loaded machine drops the short
// flashes), so it runs alone.
TEST(SrtGirisiSinamasiTekBasina, SessizBaslayanGonderenSesiGoruntuyleGider) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const std::string ts = (k / "flas.ts").string();
    auto yap = sinama::calistir(
        {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
         "color=c=black:size=320x180:rate=25,drawbox=x=0:y=0:w=iw:h=ih:color=white:t=fill:enable='gte(t,3)*lt(mod(t,1),0.08)'",
         "-f", "lavfi", "-i",
         "aevalsrc='if(gte(t,3),0.05*(2*random(0)-1)+if(lt(mod(t,1),0.1),0.5*sin(2*PI*1000*t),0),0)':s=48000:c=stereo",
         "-t", "12", "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-c:a",
         "aac", "-b:a", "192k", "-f", "mpegts", ts},
        {}, 60);
    ASSERT_EQ(yap.cikis_kodu, 0) << yap.hata;
    for (int tur = 0; tur < 3; ++tur) {
        SCOPED_TRACE("run " + std::to_string(tur));
        const int kapi = sinama::bos_kapi(true);
        const auto kayit = k / ("s" + std::to_string(tur) + ".mp4");
        auto ortam = sinama::program_ortami(k);
        ortam["VAVUDEVI_SINAMA_PAROLA"] = kParola;
        sinama::ArkaPlanSureci program({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--sure=17",
                                        "--kalite=720p", "--srt-girisi=" + std::to_string(kapi) + ":kimlik2345"},
                                       k / ("cikti" + std::to_string(tur)), k / ("hata" + std::to_string(tur)), -1, ortam);
        ASSERT_TRUE(bekle([&] { return oku(k / ("cikti" + std::to_string(tur))).find("KAYIT_SINAMASI basladi\n") != std::string::npos; }, 30s))
            << oku(k / ("cikti" + std::to_string(tur))) << oku(k / ("hata" + std::to_string(tur)));
        auto g = sinama::calistir(gonderen(ts, kapi, "kimlik2345"), {}, 30);
        EXPECT_EQ(g.cikis_kodu, 0) << g.hata;
        ASSERT_EQ(program.bitmesini_bekle(40), 0) << oku(k / ("hata" + std::to_string(tur)));

        // The flashes, 30 looks a second at the picture's centre; the beeps where each one begins.
        const auto renkler = sinama::kare_renkleri(kayit, 0.5, 0.5);
        std::vector<double> flaslar;
        for (size_t i = 1; i < renkler.size(); ++i) {
            auto beyaz = [&](size_t j) { return renkler[j].r > 200 && renkler[j].g > 200 && renkler[j].b > 200; };
            if (beyaz(i) && !beyaz(i - 1)) flaslar.push_back(double(i) / 30.0);
        }
        ASSERT_GE(flaslar.size(), 6u) << "the sender's flashes in the recording";
        const auto ses = sinama::ses_ornekleri(kayit);
        ASSERT_FALSE(ses.empty());
        ASSERT_TRUE(sinama::ton_baslangici(ses, 1000, -30)) << "no beep: the recording's sound is missing";
        const size_t ilk = size_t(flaslar[0] * 48'000);
        ASSERT_LT(ilk + 12'000, ses.size());
        EXPECT_GT(sinama::seviye_db(std::span(ses).subspan(ilk, 12'000)), -40)
            << "no sound in the quarter second from the first flash at " << flaslar[0] << " s";
        for (size_t f = 4; f < flaslar.size(); ++f) {
            const size_t bas = size_t(std::max(0.0, flaslar[f] - 0.5) * 48'000);
            if (bas >= ses.size()) break;
            const auto b = sinama::ton_baslangici(std::span(ses).subspan(bas), 1000, -30);
            ASSERT_TRUE(b) << "no beep after the flash at " << flaslar[f] << " s";
            EXPECT_NEAR(*b + double(bas) / 48'000, flaslar[f], 0.1) << "the flash at " << flaslar[f] << " s";
        }
    }
}

}  // namespace
