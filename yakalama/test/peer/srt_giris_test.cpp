// The SRT input as a source, fed by ffmpeg as a real caller: its sound arrives in the source's
// buffer as 48 kHz stereo at the right speed whatever the sender's rate and channels, its picture
// in the frame slot, and each refused sender leaves its own message.
#include "yakalama/srt_giris.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

#include "ortak/ceviri.h"
#include "sinama/dil.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yayin/srt_alici.h"

namespace {

using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

const std::string kParola = "abcdefghjkmnpqrstuvw";  // 20 letters of the input-code alphabet

using sinama::bekle;

struct Giris {
    yakalama::telefon::AcilanGiris a;
    yakalama::telefon::SrtGirisi* g = nullptr;
};

Giris baslat(const std::string& kimlik, std::optional<std::string> parola) {
    auto r = yakalama::telefon::srt_girisini_baslat(0, kimlik, std::move(parola), true);
    EXPECT_TRUE(r) << (r ? "" : r.hata());
    Giris g{std::move(*r), nullptr};
    g.g = dynamic_cast<yakalama::telefon::SrtGirisi*>(g.a.yakalayici.get());
    return g;
}

std::string adres(uint16_t kapi, const std::string& kimlik, const std::string& parola) {
    std::string a = "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=200";
    if (!kimlik.empty()) a += "&streamid=" + kimlik;
    if (!parola.empty()) a += "&passphrase=" + parola;
    return a;
}

// A transport stream of `sn` seconds: small H.264 colour bars and a tone (440 Hz unless asked) in AAC.
std::string ts_yap(const sinama::GeciciKlasor& k, const std::string& ad, double sn, int hiz, int kanal,
                   const std::string& boyut = "320x180", int frekans = 440) {
    const std::string yol = (k / ad).string();
    auto s = sinama::calistir(
        {"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "smptebars=size=" + boyut + ":rate=25", "-f", "lavfi",
         "-i", "sine=frequency=" + std::to_string(frekans) + ":sample_rate=" + std::to_string(hiz), "-t",
         std::to_string(sn), "-c:v", "libx264", "-bf", "0", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac",
         std::to_string(kanal), "-f", "mpegts", yol},
        {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

sinama::CocukSonucu gonder(const std::string& dosya, const std::string& hedef) {
    return sinama::calistir({"ffmpeg", "-nostdin", "-v", "error", "-re", "-i", dosya, "-map", "0", "-c", "copy", "-f",
                             "mpegts", hedef},
                            {}, 30);
}

// Periods of a tone in one channel of interleaved stereo: upward swings from below −e to above +e
// (e a tenth of the peak), so that coding noise near zero counts no extra period.
int yukari_gecis(const std::vector<float>& s, size_t kanal) {
    float tepe = 0;
    for (size_t i = kanal; i < s.size(); i += 2) tepe = std::max(tepe, std::fabs(s[i]));
    const float e = tepe / 10;
    int n = 0;
    bool altta = false;
    for (size_t i = kanal; i < s.size(); i += 2) {
        if (s[i] < -e) altta = true;
        else if (altta && s[i] > e) {
            altta = false;
            ++n;
        }
    }
    return n;
}

// A quarter second that was due a moment ago (the input plays its sound at its time line, a little
// after it comes), read again until it holds the 440 Hz tone whole on both sides: on a loaded
// machine a window can take in a packet the listener had to let go, which shortens the tone there
// but never changes its pitch, so a wrong speed still never passes.
template <class Tampon>
std::vector<float> tonlu_pencere(Tampon& tampon) {
    std::vector<float> orta;
    bekle([&] {
        orta = tampon.oku(0, 24'000, yakalama::simdi() - 400ms);
        return std::abs(yukari_gecis(orta, 0) - 110) <= 3 && std::abs(yukari_gecis(orta, 1) - 110) <= 3;
    }, 1500ms);
    return orta;
}

TEST(SrtGirisi, SesDogruHizdaIkiKanalOlarakGelir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    struct Durum {
        const char* ad;
        int hiz;
        int kanal;
    };
    // Mono played as stereo would fill at half speed an octave up; 5.1 kept as its first two
    // channels would lose the centre, where ffmpeg puts a mono tone upmixed to 5.1.
    const Durum durumlar[] = {{"mono 44.1 kHz", 44100, 1}, {"stereo 48 kHz", 48000, 2}, {"5.1 48 kHz", 48000, 6}};
    constexpr double kSure = 4.0;
    sinama::GeciciKlasor k;
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        const auto dosya = ts_yap(k, "ses.ts", kSure, d.hiz, d.kanal);
        auto g = baslat("kimlik2345", kParola);
        ASSERT_NE(g.g, nullptr);
        EXPECT_EQ(g.a.ad, "SRT girişi");
        EXPECT_EQ(g.g->ses_tamponu(), nullptr);  // no sound yet: the media line takes none
        std::vector<std::string> argv = {"ffmpeg", "-nostdin", "-v", "error", "-re", "-i", dosya, "-map", "0",
                                         "-c", "copy", "-f", "mpegts", adres(g.g->kapi(), "kimlik2345", kParola)};
        sinama::ArkaPlanSureci gonderen(argv, k / "g.out", k / "g.err");
        // Mid-stream (the tail of a stream that arrives whole ends in the encoder's padding), a
        // quarter second just played holds the tone at 440 Hz on both sides.
        auto& tampon = *g.g->tampon();
        ASSERT_TRUE(bekle([&] { return tampon.son() >= 192'000; }, 15s)) << sinama::dosya_oku(k / "g.err");
        EXPECT_NE(g.g->ses_tamponu(), nullptr);  // sound flows: the media line may take it
        const auto orta = tonlu_pencere(tampon);
        for (size_t kanal : {0, 1}) {
            SCOPED_TRACE(kanal);
            EXPECT_NEAR(yukari_gecis(orta, kanal), 110, 3);
            float tepe = 0;
            for (size_t i = kanal; i < orta.size(); i += 2) tepe = std::max(tepe, std::fabs(orta[i]));
            EXPECT_GT(tepe, 0.05f);
        }
        EXPECT_EQ(gonderen.bitmesini_bekle(20), 0) << sinama::dosya_oku(k / "g.err");
        // The sender's SHUTDOWN completes the last PES.
        EXPECT_TRUE(bekle([&] { return g.g->durum()->bagli.load() == 0; }, 7s));
        const auto durum = g.g->durum();
        EXPECT_FALSE(durum->mesaj_al().has_value()) << durum->mesaj_al().value_or("");
        // The sender is gone: its sound is withdrawn once the line has had time to play out what
        // it held (a second after).
        EXPECT_TRUE(bekle([&] { return durum->ses.load() == 0; }, 10s));
        EXPECT_EQ(g.g->ses_tamponu(), nullptr);
        // Every sample that arrived: at 96,000 per second of the sender's sound. The sender closes
        // without waiting for its last acknowledgements, so the end may be cut short.
        const double saniye = double(tampon.son()) / 96'000;
        EXPECT_GT(saniye, kSure * 0.88);
        EXPECT_LT(saniye, kSure * 1.03);
    }
}

// Level in dB of the `hz` component of one channel of interleaved stereo at 48 kHz, under a Hann
// window (so that a strong tone leaks nothing measurable kilohertz away).
double ton_db(const std::vector<float>& s, size_t kanal, double hz) {
    const size_t n = s.size() / 2;
    const double w = 2 * std::numbers::pi * hz / 48'000;
    double re = 0, im = 0, pencere_toplami = 0;
    for (size_t i = 0; i < n; ++i) {
        const double h = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(n - 1));
        re += h * s[2 * i + kanal] * std::cos(w * double(i));
        im -= h * s[2 * i + kanal] * std::sin(w * double(i));
        pencere_toplami += h;
    }
    const double genlik = 2 * std::hypot(re, im) / pencere_toplami;
    return genlik > 0 ? 20 * std::log10(genlik) : -200;
}

// A 10 kHz tone sent at 44.1 kHz reaches the buffer at the level it has from a 48 kHz sender, and
// the rate change leaves no images of it (where a linear resampler puts them: 44.1 ± 10 kHz and
// 88.2 ± 10 kHz folded into the 48 kHz band).
TEST(SrtGirisi, KirkBirKilohertzSesSuzgectenGecer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    double seviye[2] = {};
    for (int i = 0; i < 2; ++i) {
        const int hiz = i == 0 ? 48'000 : 44'100;
        SCOPED_TRACE(hiz);
        const auto dosya = ts_yap(k, "ton.ts", 5, hiz, 1, "320x180", 10'000);
        auto g = baslat("kimlik2345", kParola);
        ASSERT_NE(g.g, nullptr);
        sinama::ArkaPlanSureci gonderen({"ffmpeg", "-nostdin", "-v", "error", "-re", "-i", dosya, "-map", "0", "-c",
                                         "copy", "-f", "mpegts", adres(g.g->kapi(), "kimlik2345", kParola)},
                                        k / "g.out", k / "g.err");
        auto& tampon = *g.g->tampon();
        ASSERT_TRUE(bekle([&] { return tampon.son() >= 3 * 96'000; }, 15s)) << sinama::dosya_oku(k / "g.err");
        // Half a second that was due a moment ago, mid-stream, whole (a window taking in a packet a
        // loaded machine let go is read again).
        std::vector<float> orta;
        bekle([&] {
            orta = tampon.oku(0, 96'000, yakalama::simdi() - 700ms);
            return std::count(orta.begin(), orta.end(), 0.0f) == 0;
        }, 1500ms);
        ASSERT_EQ(std::count(orta.begin(), orta.end(), 0.0f), 0) << "the tone has holes";
        seviye[i] = ton_db(orta, 0, 10'000);
        EXPECT_NEAR(ton_db(orta, 1, 10'000), seviye[i], 0.01) << "both sides alike";
        for (double imge : {13'900.0, 6'100.0, 17'800.0, 2'200.0})
            EXPECT_LT(ton_db(orta, 0, imge), seviye[i] - 60) << "image at " << imge << " Hz";
        EXPECT_EQ(gonderen.bitmesini_bekle(20), 0) << sinama::dosya_oku(k / "g.err");
    }
    EXPECT_GT(seviye[0], -20) << "ffmpeg's sine is at -18 dBFS";
    EXPECT_NEAR(seviye[1], seviye[0], 0.3) << "44.1 kHz against 48 kHz";
}

TEST(SrtGirisi, RetMesajiDurumdaKalirKapaninceKapiBosalir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    struct Durum {
        const char* ad;
        std::string kimlik;
        std::string parola;
        uint8_t mesaj;
    };
    const Durum durumlar[] = {
        {"akis kimligi yanlis", "yanlis2345", kParola, 3},
        {"parola yanlis", "dogru23456", "zyxwvutsrqpnmkjhgfed", 2},
        {"gonderen parolasiz", "dogru23456", "", 1},
    };
    sinama::GeciciKlasor k;
    const auto dosya = ts_yap(k, "kisa.ts", 1, 48000, 2);
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        auto g = baslat("dogru23456", kParola);
        ASSERT_NE(g.g, nullptr);
        const uint16_t kapi = g.g->kapi();
        auto r = sinama::calistir({"ffmpeg", "-nostdin", "-v", "error", "-i", dosya, "-map", "0", "-c", "copy", "-f",
                                   "mpegts", adres(kapi, d.kimlik, d.parola) + "&connect_timeout=3000"},
                                  {}, 20);
        EXPECT_NE(r.cikis_kodu, 0);
        EXPECT_EQ(g.g->durum()->mesaj_al().value_or(""), srt_alici::kRetMesajlari[d.mesaj]);
        EXPECT_EQ(g.g->durum()->bagli.load(), 0);
        EXPECT_EQ(g.a.yuva->teslim.load(), 0u);
        // Closing the source ends the thread and frees the port at once.
        g.a.yakalayici.reset();
        auto yeniden = yakalama::telefon::srt_girisini_baslat(kapi, "", std::nullopt, true);
        EXPECT_TRUE(yeniden) << (yeniden ? "" : yeniden.hata());
    }
}

// In an English show the refusal reaches the source notice in English.
TEST(SrtGirisi, RetMesajiIngilizce) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::DilKoru ingilizce(1);
    sinama::GeciciKlasor k;
    const auto dosya = ts_yap(k, "kisa.ts", 1, 48000, 2);
    auto g = baslat("dogru23456", kParola);
    ASSERT_NE(g.g, nullptr);
    auto r = sinama::calistir({"ffmpeg", "-nostdin", "-v", "error", "-i", dosya, "-map", "0", "-c", "copy", "-f", "mpegts",
                               adres(g.g->kapi(), "yanlis2345", kParola) + "&connect_timeout=3000"},
                              {}, 20);
    EXPECT_NE(r.cikis_kodu, 0);
    EXPECT_EQ(g.g->durum()->mesaj_al().value_or(""),
              "The sender's stream id (streamid) doesn't match — enter this id on the sender");
}

TEST(SrtGirisi, KapiDoluysaKendiMetniyleAcilmaz) {
    auto ilk = yakalama::telefon::srt_girisini_baslat(0, "", std::nullopt, true);
    ASSERT_TRUE(ilk);
    const uint16_t kapi = dynamic_cast<yakalama::telefon::SrtGirisi&>(*ilk->yakalayici).kapi();
    auto ikinci = yakalama::telefon::srt_girisini_baslat(kapi, "", std::nullopt, true);
    ASSERT_FALSE(ikinci);
    EXPECT_EQ(ikinci.hata().rfind(std::to_string(kapi) + " kapısı açılamadı (", 0), 0u) << ikinci.hata();
}

TEST(SrtGirisi, RenkCubuklariSiraylaYuvayaGelir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    const auto dosya = ts_yap(k, "bar.ts", 2, 48000, 2, "1280x720");
    auto g = baslat("kimlik2345", kParola);
    ASSERT_NE(g.g, nullptr);
    auto r = gonder(dosya, adres(g.g->kapi(), "kimlik2345", kParola));
    EXPECT_EQ(r.cikis_kodu, 0) << r.hata;
    EXPECT_TRUE(bekle([&] { return g.g->durum()->bagli.load() == 0; }, 7s));
    // 50 pictures sent; the sender's last few may be cut when it closes. Those its time line still
    // held when it left go out at their time.
    EXPECT_GE(g.g->durum()->cozulen_erisim_birimi.load(), 40u);
    EXPECT_TRUE(bekle([&] { return g.a.yuva->teslim.load() >= 40u; }, 3s)) << g.a.yuva->teslim.load();
    auto alim = g.a.yuva->kareyi_al();
    ASSERT_TRUE(alim.kare);
    const auto& kare = *alim.kare;
    ASSERT_EQ(kare.genislik, 1280u);
    ASSERT_EQ(kare.yukseklik, 720u);
    // The seven bars of the upper part, left to right, each darker than the one before.
    const size_t satir = 720 / 3;
    int onceki = 256;
    for (int bar = 0; bar < 7; ++bar) {
        SCOPED_TRACE(bar);
        const size_t x = size_t(1280 * (2 * bar + 1) / 14);
        const int y = kare.baytlar[satir * 1280 + x];
        EXPECT_LT(y, onceki - 8);
        onceki = y;
    }
}

TEST(SrtGirisi, SrtLiveTransmitArayanOlarakTeslimEder) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    const auto dosya = ts_yap(k, "slt.ts", 3, 44100, 1, "1280x720");
    auto g = baslat("kimlik2345", kParola);
    ASSERT_NE(g.g, nullptr);
    // libsrt's own caller relays a live UDP transport stream, as a hardware encoder's gateway would.
    const int udp_kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci slt({sinama::arac_bul("srt-live-transmit"), "-q", "-a:no", "-t:6",
                                "udp://127.0.0.1:" + std::to_string(udp_kapi),
                                adres(g.g->kapi(), "kimlik2345", kParola)},
                               k / "slt.out", k / "slt.err");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(udp_kapi, 10));
    sinama::ArkaPlanSureci ffmpeg({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", dosya, "-map",
                                   "0", "-c", "copy", "-f", "mpegts",
                                   "udp://127.0.0.1:" + std::to_string(udp_kapi) + "?pkt_size=1316"},
                                  k / "ff.out", k / "ff.err");
    // Mid-stream, a quarter second just played holds the tone at its own pitch on both sides.
    auto& tampon = *g.g->tampon();
    ASSERT_TRUE(bekle([&] { return tampon.son() >= 144'000; }, 10s))
        << g.g->durum()->mesaj_al().value_or("") << sinama::dosya_oku(k / "slt.err") << sinama::dosya_oku(k / "ff.err");
    const auto orta = tonlu_pencere(tampon);
    EXPECT_NEAR(yukari_gecis(orta, 0), 110, 3);
    EXPECT_NEAR(yukari_gecis(orta, 1), 110, 3);
    EXPECT_EQ(ffmpeg.bitmesini_bekle(20), 0);
    EXPECT_EQ(slt.bitmesini_bekle(20), 0);
    EXPECT_TRUE(bekle([&] { return g.g->durum()->bagli.load() == 0; }, 7s));
    EXPECT_FALSE(g.g->durum()->mesaj_al().has_value());
    EXPECT_GE(g.g->durum()->cozulen_erisim_birimi.load(), 60u);
    auto alim = g.a.yuva->kareyi_al();
    ASSERT_TRUE(alim.kare);
    EXPECT_EQ(alim.kare->genislik, 1280u);
    EXPECT_EQ(alim.kare->yukseklik, 720u);
    // The whole stream arrived: three seconds of sound.
    const double saniye = double(tampon.son()) / 96'000;
    EXPECT_GT(saniye, 3 * 0.97);
    EXPECT_LT(saniye, 3 * 1.03);
}

// Judges pacing by the clock: run alone, since a loaded machine holds the receiving thread off and
// makes a paced input look bursty.
TEST(SrtGirisiTekBasina, DuzensizGondereninResimleriAyriAyriGorunur) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    // Moving 720p pictures of about 34 kB, gathered into 100 kB blocks on their way to
    // srt-live-transmit: it gets and sends about three pictures at a time, every ~120 ms, as a
    // sender with a buffering pipe does.
    const std::string dosya = (k / "hareket.ts").string();
    auto u = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1280x720:rate=25",
                               "-t", "4", "-c:v", "libx264", "-preset", "ultrafast", "-bf", "0", "-g", "25",
                               "-pix_fmt", "yuv420p", "-f", "mpegts", dosya},
                              {}, 60);
    ASSERT_EQ(u.cikis_kodu, 0) << u.hata;
    auto g = baslat("kimlik2345", kParola);
    ASSERT_NE(g.g, nullptr);
    // Read as the media line reads a source, only faster than the pictures come. A reader on a busy
    // machine can be held off for longer than a picture lasts and miss pictures through no fault of
    // the input, so only looks that follow the previous one closely count: between two such looks
    // a paced input hands over at most one picture, an input handing a burst over as it came three.
    std::atomic<bool> bitti{false};
    uint64_t yakin_bakis = 0, yigin = 0;
    std::thread okuyucu([&] {
        auto onceki_an = std::chrono::steady_clock::now();
        uint64_t onceki_teslim = g.a.yuva->teslim.load();
        while (!bitti.load()) {
            const auto an = std::chrono::steady_clock::now();
            const uint64_t teslim = g.a.yuva->teslim.load();
            if (an - onceki_an < 12ms) {
                ++yakin_bakis;
                yigin += teslim - onceki_teslim >= 2;
            }
            onceki_an = an;
            onceki_teslim = teslim;
            std::this_thread::sleep_for(4ms);
        }
    });
    auto r = sinama::calistir({"sh", "-c",
                               "\"$0\" -nostdin -v error -re -i \"$2\" -map 0 -c copy -f mpegts - | "
                               "dd bs=102400 iflag=fullblock status=none | "
                               "\"$1\" -q -a:no -t:8 -chunk:1316 file://con \"$3\"",
                               sinama::arac_bul("ffmpeg"), sinama::arac_bul("srt-live-transmit"), dosya,
                               adres(g.g->kapi(), "kimlik2345", kParola)},
                              {}, 30);
    EXPECT_EQ(r.cikis_kodu, 0) << r.hata;
    EXPECT_TRUE(bekle([&] { return g.g->durum()->bagli.load() == 0; }, 7s));
    bitti.store(true);
    okuyucu.join();
    const uint64_t cozulen = g.g->durum()->cozulen_erisim_birimi.load();
    EXPECT_GE(cozulen, 80u);
    // Handed over as they came, a burst of about three pictures lands between two close looks some
    // thirty times in these four seconds; paced by presentation time, hardly ever (a few times, or
    // up to about fifteen when the receiving thread itself is held off and releases what fell due).
    EXPECT_GE(yakin_bakis, 100u);
    EXPECT_LE(yigin, cozulen / 5) << yigin << " bursts in " << yakin_bakis << " close looks, " << cozulen << " pictures";
}

}  // namespace
