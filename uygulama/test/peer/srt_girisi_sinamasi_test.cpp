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

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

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

// ---- A sender on a real network: stalls, sound stamped apart from its pictures, coarse packets ----

// The flash clip of these tests: quiet for 3 s, then every second a white flash (3 pictures) and a
// 1 kHz beep over a noise bed; the top quarter carries each picture's number (mod 256) in eight
// black or white cells. The sound is made `ses_kaydirma` seconds ahead of its pictures, so that
// stamps shifted that much later put each beep on its flash again (the sound runs 2 s longer, so
// that the last flashes have their beeps whichever way it is shifted). Stamps start past 3 s, so
// that none shifted back falls below zero.
std::string flas_klibi(const sinama::GeciciKlasor& k, const std::string& ad, double sure, double ses_kaydirma) {
    std::string goruntu =
        "color=c=black:size=320x180:rate=25,"
        "drawbox=x=0:y=0:w=iw:h=ih:color=white:t=fill:enable='gte(t,3)*lt(mod(t,1),0.12)',"
        "drawbox=x=0:y=0:w=iw:h=45:color=black:t=fill";
    for (int i = 0; i < 8; ++i)
        goruntu += ",drawbox=x=" + std::to_string(i * 40) + ":y=0:w=40:h=45:color=white:t=fill:enable='eq(mod(floor(n/" +
                   std::to_string(1 << i) + "),2),1)'";
    char t[32];
    std::snprintf(t, sizeof t, "(t%+.3f)", ses_kaydirma);
    const std::string yol = (k / ad).string();
    auto yap = sinama::calistir(
        {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-t", std::to_string(sure), "-i", goruntu, "-f", "lavfi", "-t",
         std::to_string(sure + 2), "-i",
         "aevalsrc='if(gte(" + std::string(t) + ",3),0.05*(2*random(0)-1)+if(lt(mod(" + t +
             ",1),0.1),0.5*sin(2*PI*1000*" + t + "),0),0)':s=48000",
         "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "25", "-pix_fmt",
         "yuv420p", "-c:a", "aac", "-b:a", "128k", "-output_ts_offset", "3", "-f", "mpegts", yol},
        {}, 60);
    EXPECT_EQ(yap.cikis_kodu, 0) << yap.hata;
    return yol;
}

// A transport stream cut into datagrams of seven packets, each with the time it goes out (seconds
// from the first picture, by the latest picture stamp before it), with the sound's time stamps moved
// by `ses_kaydirma_90k` ticks in place: the sound then travels that far from the pictures stamped
// with it, as an encoder that stamps its sound with an offset sends it. (ffmpeg itself always sends
// them by their stamps.)
struct TsParcasi {
    double an;
    std::string veri;
};
std::vector<TsParcasi> kaydirilmis_ts(const std::string& yol, int64_t ses_kaydirma_90k) {
    std::string ts = oku(yol);
    const auto damga_oku = [](const uint8_t* b) {
        return int64_t(b[0] >> 1 & 7) << 30 | int64_t(b[1]) << 22 | int64_t(b[2] >> 1) << 15 | int64_t(b[3]) << 7 |
               int64_t(b[4] >> 1);
    };
    const auto damga_yaz = [](uint8_t* b, int64_t v) {
        v &= (int64_t(1) << 33) - 1;
        b[0] = uint8_t((b[0] & 0xF1) | (v >> 29 & 0x0E));
        b[1] = uint8_t(v >> 22);
        b[2] = uint8_t((v >> 14 & 0xFE) | 1);
        b[3] = uint8_t(v >> 7);
        b[4] = uint8_t((v << 1 & 0xFE) | 1);
    };
    std::vector<TsParcasi> parcalar;
    std::optional<int64_t> ilk_resim;
    int64_t son_resim = 0;
    for (size_t bas = 0; bas + 188 <= ts.size(); bas += 188) {
        auto* p = reinterpret_cast<uint8_t*>(ts.data() + bas);
        const int uyarlama = p[3] >> 4 & 3;
        const size_t yuk = 4 + ((uyarlama & 2) ? 1 + size_t(p[4]) : 0);
        if (p[0] == 0x47 && (p[1] & 0x40) && (uyarlama & 1) && yuk + 19 <= 188 && p[yuk] == 0 && p[yuk + 1] == 0 &&
            p[yuk + 2] == 1) {
            uint8_t* pes = p + yuk;
            const bool ses = (pes[3] & 0xE0) == 0xC0, resim = (pes[3] & 0xF0) == 0xE0;
            if (pes[7] & 0x80) {
                if (ses) {
                    damga_yaz(pes + 9, damga_oku(pes + 9) + ses_kaydirma_90k);
                    if (pes[7] & 0x40) damga_yaz(pes + 14, damga_oku(pes + 14) + ses_kaydirma_90k);
                } else if (resim) {
                    son_resim = damga_oku(pes + 9);
                    if (!ilk_resim) ilk_resim = son_resim;
                }
            }
        }
        if (bas % (7 * 188) == 0) parcalar.push_back({0, {}});
        parcalar.back().veri.append(ts, bas, 188);
        parcalar.back().an = ilk_resim ? double(son_resim - *ilk_resim) / 90'000 : 0;
    }
    return parcalar;
}

// Sends the datagrams to 127.0.0.1:`kapi` each at its time.
void zamaninda_gonder(const std::vector<TsParcasi>& parcalar, int kapi) {
    const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(uint16_t(kapi));
    const auto bas = Saat::now();
    for (const auto& p : parcalar) {
        std::this_thread::sleep_until(bas + std::chrono::microseconds(int64_t(p.an * 1e6)));
        ::sendto(s, p.veri.data(), p.veri.size(), 0, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    ::close(s);
}

// What a recording of the flash clip shows, from its first flash to its last.
struct FlasOlcumu {
    std::vector<double> flaslar;
    std::string bip_farklari;  // beeps off their flashes by more than 0.1 s, from the fifth flash on
    std::string tutmalar;      // pictures held (where: for how long)
    int tutma = 0;
    int kayit_boslugu = 0;         // places the recorder left frames out (not the input's doing)
    int yargilanmayan = 0;         // long stays and flashes not judged, beside those
    int yargilanan_bip = 0;
    double en_uzun_sessizlik = 0;  // the longest run of 1-ms blocks below -50 dB, seconds
    double sessizlik_yeri = 0;     // where it ends
    double ses_orani = 0;          // the share of 10-ms blocks above -50 dB
};

FlasOlcumu flaslari_olc(const std::filesystem::path& kayit) {
    FlasOlcumu o;
    const auto renkler = sinama::kare_renkleri(kayit, 0.5, 0.6);
    for (size_t i = 1; i < renkler.size(); ++i) {
        auto beyaz = [&](size_t j) { return renkler[j].r > 200 && renkler[j].g > 200 && renkler[j].b > 200; };
        if (beyaz(i) && !beyaz(i - 1)) o.flaslar.push_back(double(i) / 30.0);
    }
    if (o.flaslar.size() < 2) return o;
    const double bas = o.flaslar.front(), son = o.flaslar.back() + 0.3;

    // The pictures' numbers in the recorded frames (by their time stamps) between the first flash
    // and the last: a picture (shown for 40 ms) is held when it stays longer than that and two
    // recorded frames (one for the sampling, one for a busy machine's scheduling). Where the
    // recorder itself left frames out (a machine too loaded to keep its own pace), a quarter second
    // either side is not judged: the input's own holds were 0.17 s and more, at every stall.
    const auto satirlar = sinama::kare_satirlari(kayit, 0.2);  // below the scoreboard
    const auto zamanlar = sinama::goruntu_paket_zamanlari(kayit);
    if (satirlar.size() < 2 || zamanlar.size() != satirlar.size()) return o;
    const double kare = 1.0 / 30;
    std::vector<double> bosluklar;
    for (size_t i = 1; i < zamanlar.size(); ++i)
        if (zamanlar[i] - zamanlar[i - 1] > 1.5 * kare) bosluklar.push_back(zamanlar[i] - zamanlar[0]);
    const auto bosluga_yakin = [&](double t) {
        for (double b : bosluklar)
            if (std::fabs(b - t) < 0.25) return true;
        return false;
    };
    int onceki = -1;
    size_t ilk_gorulen = 0;
    for (size_t i = 0; i < satirlar.size() && zamanlar[i] - zamanlar[0] < son; ++i) {
        const auto& r = satirlar[i];
        int no = 0;
        for (int b = 0; b < 8; ++b)
            if (r[size_t((b * 40 + 20) * r.size() / 320)].r > 128) no |= 1 << b;
        if (no == onceki) continue;
        const double t = zamanlar[ilk_gorulen] - zamanlar[0], kalis = zamanlar[i] - zamanlar[ilk_gorulen];
        if (onceki >= 0 && t >= bas && kalis > 0.040 + 2 * kare + 0.005) {
            if (bosluga_yakin(t) || bosluga_yakin(t + kalis)) {
                ++o.yargilanmayan;
            } else {
                ++o.tutma;
                o.tutmalar += " " + std::to_string(t).substr(0, 5) + "s+" + std::to_string(kalis).substr(0, 5);
            }
        }
        onceki = no;
        ilk_gorulen = i;
    }
    o.kayit_boslugu = int(bosluklar.size());

    const auto ses = sinama::ses_ornekleri(kayit);
    const size_t ilk = size_t(bas * 48'000), sonu = std::min(ses.size(), size_t(son * 48'000));
    size_t sessiz = 0, en_uzun = 0, dolu = 0, blok = 0;
    for (size_t i = ilk; i + 48 <= sonu; i += 48) {
        sessiz = sinama::seviye_db(std::span<const int16_t>(ses.data() + i, 48)) < -50 ? sessiz + 1 : 0;
        if (sessiz > en_uzun) o.sessizlik_yeri = double(i) / 48'000;
        en_uzun = std::max(en_uzun, sessiz);
    }
    for (size_t i = ilk; i + 480 <= sonu; i += 480, ++blok)
        if (sinama::seviye_db(std::span<const int16_t>(ses.data() + i, 480)) > -50) ++dolu;
    o.en_uzun_sessizlik = double(en_uzun) / 1000;
    o.ses_orani = blok ? double(dolu) / double(blok) : 0;
    for (size_t f = 4; f < o.flaslar.size(); ++f) {
        // A flash whose first frames the recorder left out is seen late: not judged.
        if (bosluga_yakin(o.flaslar[f])) {
            ++o.yargilanmayan;
            continue;
        }
        const size_t b = size_t(std::max(0.0, o.flaslar[f] - 0.5) * 48'000);
        if (b >= ses.size()) break;
        ++o.yargilanan_bip;
        const auto t = sinama::ton_baslangici(std::span(ses).subspan(b), 1000, -30);
        const double fark = t ? *t + double(b) / 48'000 - o.flaslar[f] : 9;
        if (std::fabs(fark) > 0.1)
            o.bip_farklari += " " + std::to_string(o.flaslar[f]).substr(0, 5) + "s:" + std::to_string(fark).substr(0, 5);
    }
    return o;
}

// The recording self-test with the SRT input, until `gonder` has sent its clip.
void srt_kaydi(const sinama::GeciciKlasor& k, const std::filesystem::path& kayit, int sure,
               const std::function<void(int kapi)>& gonder) {
    const int kapi = sinama::bos_kapi(true);
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_PAROLA"] = kParola;
    sinama::ArkaPlanSureci program({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(),
                                    "--sure=" + std::to_string(sure), "--kalite=720p",
                                    "--srt-girisi=" + std::to_string(kapi) + ":kimlik2345"},
                                   k / "cikti", k / "hata", -1, ortam);
    ASSERT_TRUE(bekle([&] { return oku(k / "cikti").find("KAYIT_SINAMASI basladi\n") != std::string::npos; }, 30s))
        << oku(k / "cikti") << oku(k / "hata");
    gonder(kapi);
    ASSERT_EQ(program.bitmesini_bekle(60), 0) << oku(k / "hata");
}

// A sender at latency 500 ms behind a network that stalls its packets for 300 ms every 4 s (and
// then delivers them at once), its sound stamped with its pictures or 1.5 s after or before them:
// the input is as late as its latency, so no stall costs a silent hole, a held picture or a skip,
// and each beep is heard with its flash. ffmpeg sends the clip as it is; an encoder whose sound is
// stamped apart from its pictures is libsrt's own caller fed the clip with its sound's stamps moved.
void takilan_agda_kaydet(double kayma) {
    sinama::GeciciKlasor k;
    const auto klip = flas_klibi(k, "flas.ts", 15, kayma);
    const auto kayit = k / "s.mp4";
    uint64_t takilma = 0;
    srt_kaydi(k, kayit, 22, [&](int kapi) {
        sinama_srt::KayipliVekil vekil(kapi, 0, 1);
        vekil.takil(300, 4000);
        // ffmpeg takes the latency in microseconds, libsrt's own caller in milliseconds.
        const std::string hedef = "srt://127.0.0.1:" + std::to_string(vekil.kapi()) +
                                  "?streamid=kimlik2345&passphrase=" + kParola + "&latency=";
        if (kayma == 0) {
            auto g = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", klip,
                                       "-map", "0", "-c", "copy", "-f", "mpegts", hedef + "500000"},
                                      {}, 40);
            EXPECT_EQ(g.cikis_kodu, 0) << g.hata;
        } else {
            const int udp_kapi = sinama::bos_kapi(true);
            sinama::ArkaPlanSureci slt({sinama::arac_bul("srt-live-transmit"), "-q", "-a:no", "-t:20", "-chunk:1316",
                                        "udp://127.0.0.1:" + std::to_string(udp_kapi), hedef + "500"},
                                       k / "slt.out", k / "slt.err");
            ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(udp_kapi, 10));
            zamaninda_gonder(kaydirilmis_ts(klip, int64_t(kayma * 90'000)), udp_kapi);
            // What the caller still holds goes out within its latency; then it is stopped.
            std::this_thread::sleep_for(1s);
            slt.durdur(SIGINT);
        }
        takilma = vekil.takilma_sayisi();
    });
    EXPECT_GE(takilma, 3u) << "the network stalled";
    const auto o = flaslari_olc(kayit);
    // (12 sent; a loaded machine may drop a short flash from the recording)
    ASSERT_GE(o.flaslar.size(), 8u) << "the sender's flashes in the recording";
    EXPECT_EQ(o.tutma, 0) << "pictures held beyond their time:" << o.tutmalar << " (the recorder left frames out at "
                          << o.kayit_boslugu << " places; " << o.yargilanmayan << " long stays beside them not judged)";
    EXPECT_LE(o.en_uzun_sessizlik, 0.03) << "a silent run once the sound began, to " << o.sessizlik_yeri << " s";
    EXPECT_EQ(o.bip_farklari, "") << "beeps off their flashes (flash: seconds off)";
    EXPECT_GE(o.yargilanan_bip, 4) << "beeps judged (" << o.yargilanmayan << " stays and flashes left unjudged)";
}

TEST(SrtGirisiAgi, TakilmalarDelikTutmaAtlamaYapmaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    takilan_agda_kaydet(0);
}

TEST(SrtGirisiAgi, SesiResimlerden15SaniyeSonraDamgalanan) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    takilan_agda_kaydet(1.5);
}

TEST(SrtGirisiAgi, SesiResimlerden15SaniyeOnceDamgalanan) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    takilan_agda_kaydet(-1.5);
}

// ffmpeg asked to pack two seconds of sound into each PES (a long mux delay): every packet is heard
// whole, the input as late as the packing, and each beep with its flash.
TEST(SrtGirisiSinamasi, IkiSaniyelikSesPaketleriTamDuyulur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto klip = flas_klibi(k, "flas.ts", 15, 0);
    const auto kayit = k / "s.mp4";
    srt_kaydi(k, kayit, 23, [&](int kapi) {
        auto g = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", klip, "-map",
                                   "0", "-c", "copy", "-muxdelay", "4", "-pes_payload_size", "60000", "-f", "mpegts",
                                   "srt://127.0.0.1:" + std::to_string(kapi) +
                                       "?latency=300&streamid=kimlik2345&passphrase=" + kParola},
                                  {}, 40);
        EXPECT_EQ(g.cikis_kodu, 0) << g.hata;
    });
    const auto o = flaslari_olc(kayit);
    ASSERT_GE(o.flaslar.size(), 10u) << "the sender's flashes in the recording";
    EXPECT_GT(o.ses_orani, 0.95) << "sound in the 10-ms blocks from the first flash to the last";
    EXPECT_EQ(o.bip_farklari, "") << "beeps off their flashes (flash: seconds off)";
}

}  // namespace
