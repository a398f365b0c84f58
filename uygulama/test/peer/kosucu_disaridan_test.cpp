// The self-test runner seen from outside, as a script runs it: the default 1080p recording; a
// recording, two streams, the replay and a clip in one run; a mirrored, cropped picture in a
// landscape and a vertical stream; the connection test's exit codes; a stream whose server goes
// away and comes back; a stream whose path breaks while the server still holds its publish. Run as
// the program itself against ffprobe, ffmpeg, nginx-rtmp and srt-live-transmit.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "sinama/medya_olcumu.h"
#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace fs = std::filesystem;

namespace {

using sinama::calistir;
using sinama::program_yolu;

// The distinct codec names of the file's streams, sorted ("aac,h264").
std::string kodekler(const fs::path& dosya) {
    auto s = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", "stream=codec_name", "-of",
                       "csv=p=0", dosya.string()},
                      {}, 60);
    std::set<std::string> adlar;
    std::istringstream ss(s.cikti);
    for (std::string l; std::getline(ss, l);)
        if (!l.empty()) adlar.insert(l);
    std::string c;
    for (const auto& a : adlar) c += (c.empty() ? "" : ",") + a;
    return c;
}

// What ffmpeg complains about while decoding the whole file; empty for a clean decode.
std::string cozum_hatalari(const fs::path& dosya) {
    auto s = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-f", "null", "-"}, {}, 120);
    return s.cikis_kodu == 0 ? s.hata : "exit " + std::to_string(s.cikis_kodu) + ": " + s.hata;
}

struct Bitti {
    int kare = 0, atilan = 0, iso = 0;
};

std::optional<Bitti> kayit_bitti(const std::string& cikti) {
    std::smatch m;
    if (!std::regex_search(cikti, m, std::regex("\nKAYIT_SINAMASI bitti kare=([0-9]+) atilan=([0-9]+) iso=([0-9]+)\n")))
        return std::nullopt;
    return Bitti{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3])};
}

// A run that dropped frames was starved of processor time: its sound timing is not judged.
bool yetisti(const Bitti& b, const std::string& cikti) {
    if (b.atilan == 0) return true;
    std::cerr << "frames dropped; tone timing not judged: " << cikti;
    return false;
}

bool ffmpeg(std::vector<std::string> a) {
    a.insert(a.begin(), {sinama::arac_bul("ffmpeg"), "-v", "error", "-y"});
    return calistir(a, {}, 60).cikis_kodu == 0;
}

// The program's main job: `--kayit-sinamasi=… --sure=10 --ses-tonu` with no display and no quality
// given records 1080p30 H.264 with 48 kHz stereo AAC. On a small machine frames may be dropped, but
// every tick is either written or counted as dropped, and the file's length follows the ticks.
TEST(KosucuDisaridan, VarsayilanKayit1080p) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    const auto dosya = k / "k.mp4";
    auto s = calistir({program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--sure=10", "--ses-tonu"},
                      sinama::program_ortami(k), 120);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");
    EXPECT_NE(s.cikti.find("\nKAYIT_SINAMASI basladi\n"), std::string::npos) << s.cikti;
    const auto b = kayit_bitti(s.cikti);
    ASSERT_TRUE(b) << s.cikti;
    EXPECT_EQ(b->iso, 0);

    EXPECT_EQ(sinama::akis_alani(dosya, "v:0", "codec_name"), "h264");
    EXPECT_EQ(sinama::akis_alani(dosya, "v:0", "width"), "1920");
    EXPECT_EQ(sinama::akis_alani(dosya, "v:0", "height"), "1080");
    EXPECT_EQ(sinama::akis_alani(dosya, "v:0", "r_frame_rate"), "30/1");
    EXPECT_EQ(sinama::akis_alani(dosya, "a:0", "codec_name"), "aac");
    EXPECT_EQ(sinama::akis_alani(dosya, "a:0", "sample_rate"), "48000");
    EXPECT_EQ(sinama::akis_alani(dosya, "a:0", "channels"), "2");
    const double d = sinama::dosya_suresi(dosya);
    EXPECT_NEAR(d, 10.0, 1.5);
    // K pictures in the file; K written plus D dropped ticks span the video's length.
    EXPECT_EQ(sinama::akis_alani(dosya, "v:0", "nb_read_packets"), std::to_string(b->kare));
    const double video_suresi = std::stod(sinama::akis_alani(dosya, "v:0", "duration"));
    EXPECT_NEAR(double(b->kare + b->atilan), 30.0 * video_suresi, 3.0) << s.cikti;
    EXPECT_EQ(cozum_hatalari(dosya), "");

    if (!yetisti(*b, s.cikti)) return;
    const auto ornekler = sinama::ses_ornekleri(dosya);
    const auto t = sinama::ton_baslangici(ornekler, 1000, -30);
    ASSERT_TRUE(t);
    EXPECT_NEAR(*t, 1.0, 0.35);
}

// A video, a recording, an RTMP and an encrypted SRT stream, the replay and a clip in one run. The
// replay history lives in a private folder under $XDG_RUNTIME_DIR that is gone at the end, and no
// file the program writes holds the stream key or the SRT passphrase.
TEST(KosucuDisaridan, KayitIkiYayinTekrarVeKlipBirlikte) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k, es;  // the program's folders; the peers' and the test's own files
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "testsrc2=s=640x360:r=30:d=9", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                        "-g", "30", (es / "f.mp4").string()}));
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    const std::string anahtar = "gizliakisanahtari", parola = "gizli-srt-parolasi-42";
    const int kapi = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, parola), es / "o.ts", es / "dinleyici.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(kapi));

    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = anahtar;
    ortam["VAVUDEVI_SINAMA_PAROLA"] = parola;
    const auto kayit = k / "k.mp4", klip = k / "c.mp4";
    sinama::ArkaPlanSureci program(
        {program_yolu(), "--kayit-sinamasi=" + kayit.string(), "--yayin-sinamasi=" + nginx->adres(),
         "--yayin-sinamasi-2=srt://127.0.0.1:" + std::to_string(kapi), "--video=" + (es / "f.mp4").string(),
         "--kalite=720p", "--sure=6", "--ses-tonu", "--tekrar-sn=3", "--klip=" + klip.string()},
        es / "cikti.txt", es / "hata.txt", -1, ortam);

    // The replay folder shows up in the runtime folder while the test runs.
    std::optional<fs::path> tekrar_klasoru;
    auto tekrar_klasorunu_bul = [&] {
        std::error_code ec;
        for (const auto& g : fs::directory_iterator(k.yol(), ec))
            if (g.path().filename().string().rfind("dirurora-ridodi-", 0) == 0) tekrar_klasoru = g.path();
        return tekrar_klasoru.has_value();
    };
    ASSERT_TRUE(sinama::bekle(tekrar_klasorunu_bul, std::chrono::seconds(20))) << sinama::dosya_oku(es / "cikti.txt");
    struct stat st {};
    ASSERT_EQ(::lstat(tekrar_klasoru->c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);

    ASSERT_EQ(program.bitmesini_bekle(90), 0) << sinama::dosya_oku(es / "hata.txt");
    const std::string cikti = sinama::dosya_oku(es / "cikti.txt"), hata = sinama::dosya_oku(es / "hata.txt");
    EXPECT_EQ(hata, "");
    for (const char* satir : {"\nKAYIT_SINAMASI video=f 640x360\n", "\nKAYIT_SINAMASI basladi\n",
                              "\nYAYIN_SINAMASI hedef=0 Bagli\n", "\nYAYIN_SINAMASI hedef=1 Bagli\n",
                              "\nYAYIN_SINAMASI basladi\n", "\nKAYIT_SINAMASI tekrar parca=",
                              "\nKAYIT_SINAMASI klip parca=", "\nYAYIN_SINAMASI bitti kare="})
        EXPECT_NE(cikti.find(satir), std::string::npos) << satir << " missing:\n" << cikti;
    EXPECT_FALSE(fs::exists(*tekrar_klasoru));
    const auto b = kayit_bitti(cikti);
    ASSERT_TRUE(b) << cikti;
    EXPECT_EQ(b->iso, 0);

    EXPECT_EQ(kodekler(kayit), "aac,h264");
    EXPECT_EQ(sinama::akis_alani(kayit, "a:0", "sample_rate"), "48000");
    EXPECT_EQ(sinama::akis_alani(kayit, "a:0", "channels"), "2");
    // Every tick of the recording is written or counted as dropped, and no more than 6 s of them.
    const double video_suresi = std::stod(sinama::akis_alani(kayit, "v:0", "duration"));
    EXPECT_NEAR(double(b->kare + b->atilan), 30.0 * video_suresi, 3.0) << cikti;
    EXPECT_LE(b->kare + b->atilan, 183) << cikti;
    EXPECT_LE(sinama::dosya_suresi(kayit), 6.3);
    // The test's end is set before the outputs open: a starved machine (frames dropped) also opens
    // them late, and that start comes off the six seconds, so the lower bounds are judged in full
    // only on a run that kept up.
    const bool tam = b->atilan == 0;
    EXPECT_GE(b->kare + b->atilan, tam ? 177 : 150) << cikti;
    EXPECT_GE(sinama::dosya_suresi(kayit), tam ? 5.7 : 5.0);
    EXPECT_EQ(cozum_hatalari(kayit), "");
    EXPECT_EQ(kodekler(klip), "aac,h264");
    if (yetisti(*b, cikti)) {
        // From 1.5 s the tone sounds without a gap (quarter-second blocks up to the last one).
        const auto o = sinama::ses_ornekleri(kayit, 1.5);
        ASSERT_GT(o.size(), size_t(48000 * 4));
        for (size_t i = 0; i + 12000 <= o.size() - 12000; i += 12000)
            EXPECT_GT(sinama::ton_seviyesi_db(std::span(o).subspan(i, 12000), 1000), -30)
                << "1 kHz missing at " << 1.5 + double(i) / 48000 << " s";
    }

    EXPECT_EQ(dinleyici.bitmesini_bekle(10), 0) << sinama::dosya_oku(es / "dinleyici.txt");
    EXPECT_EQ(kodekler(es / "o.ts"), "aac,h264");
    EXPECT_EQ(cozum_hatalari(es / "o.ts"), "");
    nginx->durdur();
    EXPECT_EQ(kodekler(nginx->kayit_dosyasi(anahtar)), "aac,h264");
    EXPECT_EQ(cozum_hatalari(nginx->kayit_dosyasi(anahtar)), "");

    // Neither secret in the lines nor in any file the program wrote (its log, settings, recordings).
    for (const std::string& gizli : {anahtar, parola}) {
        EXPECT_EQ(cikti.find(gizli), std::string::npos) << gizli;
        size_t dosya_sayisi = 0;
        for (const auto& g : fs::recursive_directory_iterator(k.yol())) {
            if (!g.is_regular_file()) continue;
            ++dosya_sayisi;
            EXPECT_EQ(sinama::dosya_oku(g.path()).find(gizli), std::string::npos) << g.path();
        }
        EXPECT_GE(dosya_sayisi, 2u);  // the recording and the clip at least
    }
}

// The mirrored picture cropped by a tenth on both sides, to two nginx servers, the second output
// vertical. The source is red | white | blue in columns 0–240, 240–400, 400–640 of 640: mirrored
// and cropped it fills 1024 of 1280 columns between 128-px black bars (blue 128–480, white 480–800,
// red 800–1152), and the 720 × 1280 cut of columns 437.5–842.5 is blue up to x 75.6, white to
// 644.4, then red.
TEST(KosucuDisaridan, AynaVeKirpmaYatayVeDikeyYayinda) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=red:s=240x360:r=30:d=6", "-f", "lavfi", "-i",
                        "color=white:s=160x360:r=30:d=6", "-f", "lavfi", "-i", "color=blue:s=240x360:r=30:d=6",
                        "-filter_complex", "[0][1][2]hstack=inputs=3[v]", "-map", "[v]", "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", (k / "serit.mp4").string()}));
    std::string neden;
    auto yatay = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(yatay) << neden;
    auto dikey = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(dikey) << neden;
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "ayna";
    auto s = calistir({program_yolu(), "--yayin-sinamasi=" + yatay->adres(), "--yayin-sinamasi-2=" + dikey->adres(),
                       "--yayin-2-dikey", "--video=" + (k / "serit.mp4").string(), "--donusum=ayna",
                       "--kirp=10,0,10,0", "--kalite=720p", "--sure=3"},
                      ortam, 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");
    yatay->durdur();
    dikey->durdur();
    const auto y = yatay->kayit_dosyasi("ayna"), d = dikey->kayit_dosyasi("ayna");
    EXPECT_EQ(sinama::akis_alani(y, "v:0", "width") + "x" + sinama::akis_alani(y, "v:0", "height"), "1280x720");
    EXPECT_EQ(sinama::akis_alani(d, "v:0", "width") + "x" + sinama::akis_alani(d, "v:0", "height"), "720x1280");

    auto renk_adi = [](const sinama::Renk& r) {
        if (r.r < 40 && r.g < 40 && r.b < 40) return 'k';
        if (r.r > 200 && r.g > 200 && r.b > 200) return 'w';
        return sinama::baskin_renk(r);
    };
    struct Nokta {
        int x;
        char renk;
    };
    auto denetle = [&](const fs::path& flv, const std::vector<Nokta>& noktalar) {
        const auto resim = sinama::kare_resmi(flv, 1.5);
        ASSERT_TRUE(resim) << flv;
        for (double yy : {0.2, 0.5, 0.8})
            for (const auto& n : noktalar) {
                const auto r = resim->renk(n.x, int(yy * resim->yukseklik));
                EXPECT_EQ(renk_adi(r), n.renk) << flv.filename() << " x=" << n.x << " y=" << yy << " rgb " << r.r
                                               << "," << r.g << "," << r.b;
            }
    };
    denetle(y, {{16, 'k'}, {116, 'k'}, {140, 'b'}, {300, 'b'}, {640, 'w'}, {1000, 'r'}, {1140, 'r'},
                      {1164, 'k'}, {1264, 'k'}});
    denetle(d, {{40, 'b'}, {110, 'w'}, {360, 'w'}, {610, 'w'}, {680, 'r'}});
}

// `--baglanti-sinamasi=` gives 0 for a server that answers (nginx over RTMP, an SRT listener) and 1
// for a closed port (RTMP or SRT), both with their line on standard output; 3 for a text that is no
// stream address, with the usage line on standard error.
TEST(KosucuDisaridan, BaglantiSinamasiCikisKodlari) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("srt-live-transmit");
    sinama::GeciciKlasor k;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    const int srt = sinama::bos_kapi(true);
    sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(srt, ""), k / "srt.ts", k / "srt.txt");
    ASSERT_TRUE(sinama::udp_kapisi_baglanana_kadar_bekle(srt));
    const std::string ulasildi = "BAGLANTI_SINAMASI ulasildi ms=[0-9]+\n";
    struct Durum {
        std::string adres;
        int kod;
        std::string cikti, hata;  // patterns
    };
    const Durum durumlar[] = {
        {nginx->adres(), 0, ulasildi, ""},
        {"srt://127.0.0.1:" + std::to_string(srt), 0, ulasildi, ""},
        {"rtmp://127.0.0.1:" + std::to_string(sinama::bos_kapi()) + "/a/b", 1, "BAGLANTI_SINAMASI hata=[^\n]+\n", ""},
        {"srt://127.0.0.1:" + std::to_string(sinama::bos_kapi(true)), 1, "BAGLANTI_SINAMASI hata=[^\n]+\n", ""},
        {"foo", 3, "", "HATA: --baglanti-sinamasi= geçerli bir rtmp:// adresi değil\n"},
        {"ftp://x", 3, "", "HATA: --baglanti-sinamasi= geçerli bir rtmp:// adresi değil\n"},
    };
    for (const auto& d : durumlar) {
        auto s = calistir({program_yolu(), "--baglanti-sinamasi=" + d.adres}, sinama::program_ortami(k), 60);
        EXPECT_EQ(s.cikis_kodu, d.kod) << d.adres << ": " << s.cikti << s.hata;
        EXPECT_TRUE(std::regex_match(s.cikti, std::regex(d.cikti))) << d.adres << ": " << s.cikti;
        EXPECT_TRUE(std::regex_match(s.hata, std::regex(d.hata))) << d.adres << ": " << s.hata;
    }
}

// nginx stopped 2 s after the stream started and back 2.5 s later: the runner reports the retry,
// the destination connected again and the stream started again; what nginx recorded the second
// time decodes from its first frame.
TEST(KosucuDisaridan, SunucuGidipGelinceYayinSurer) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k, es;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "geri";
    // Retries 1 s and 2 s after the drop bring it back about 5 s after the start: nine seconds leave
    // a few of the second connection even on a slow machine.
    sinama::ArkaPlanSureci program({program_yolu(), "--yayin-sinamasi=" + nginx->adres(), "--kalite=720p",
                                    "--sure=9", "--ses-tonu"},
                                   es / "cikti.txt", es / "hata.txt", -1, ortam);
    auto satir_var = [&](const std::string& satir, size_t kac = 1) {
        const std::string c = sinama::dosya_oku(es / "cikti.txt");
        size_t n = 0;
        for (size_t p = c.find(satir); p != std::string::npos; p = c.find(satir, p + 1)) ++n;
        return n >= kac;
    };
    ASSERT_TRUE(sinama::bekle([&] { return satir_var("YAYIN_SINAMASI basladi\n"); }, std::chrono::seconds(20)))
        << sinama::dosya_oku(es / "cikti.txt") << sinama::dosya_oku(es / "hata.txt");
    std::this_thread::sleep_for(std::chrono::seconds(2));
    nginx->durdur();
    const auto ilk = nginx->kayit_dosyasi("geri");
    ASSERT_TRUE(fs::exists(ilk));
    fs::rename(ilk, nginx->kayit_klasoru() / "ilk.flv");
    ASSERT_TRUE(sinama::bekle([&] { return satir_var("YAYIN_SINAMASI hedef=0 YenidenBaglaniyor(1)\n"); },
                              std::chrono::seconds(15)))
        << sinama::dosya_oku(es / "cikti.txt");
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    ASSERT_TRUE(nginx->yeniden_baslat());
    ASSERT_EQ(program.bitmesini_bekle(60), 0) << sinama::dosya_oku(es / "hata.txt");
    nginx->durdur();

    const std::string c = sinama::dosya_oku(es / "cikti.txt");
    EXPECT_EQ(sinama::dosya_oku(es / "hata.txt"), "");
    // In order: started, the retry, connected again, started again, the end.
    size_t p = c.find("\nYAYIN_SINAMASI basladi\n");
    for (const char* satir : {"\nYAYIN_SINAMASI hedef=0 YenidenBaglaniyor(1)\n", "\nYAYIN_SINAMASI hedef=0 Bagli\n",
                              "\nYAYIN_SINAMASI basladi\n", "\nYAYIN_SINAMASI bitti kare="}) {
        ASSERT_NE(p, std::string::npos) << c;
        p = c.find(satir, p + 1);
        EXPECT_NE(p, std::string::npos) << satir << " missing in order:\n" << c;
    }
    const auto ikinci = nginx->kayit_dosyasi("geri");
    EXPECT_EQ(kodekler(ikinci), "aac,h264");
    EXPECT_EQ(cozum_hatalari(ikinci), "");
    auto kareler = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-show_entries",
                             "frame=key_frame", "-of", "csv=p=0", ikinci.string()},
                            {}, 60);
    EXPECT_EQ(kareler.cikti.substr(0, 1), "1") << kareler.cikti.substr(0, 40);
    EXPECT_GT(std::count(kareler.cikti.begin(), kareler.cikti.end(), '\n'), 30);
}

// A TCP proxy on a free loopback port towards `hedef_kapi`, one connection at a time. `kes` breaks
// the path the way a dead link looks to the server: the client's side is closed, the server's side
// stays open and silent, so the server still holds that publisher; `birak` closes what was held,
// as the server does once it notices.
class KopanVekil {
public:
    explicit KopanVekil(int hedef_kapi) : hedef_(hedef_kapi) {
        dinleyen_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        if (dinleyen_ < 0 || ::bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
            ::listen(dinleyen_, 4) != 0 || ::getsockname(dinleyen_, reinterpret_cast<sockaddr*>(&a), &l) != 0)
            return;
        kapi_ = ntohs(a.sin_port);
        is_ = std::thread([this] { calis(); });
    }
    ~KopanVekil() {
        dur_ = true;
        if (is_.joinable()) is_.join();
        for (int fd : tutulan_) ::close(fd);
        if (dinleyen_ >= 0) ::close(dinleyen_);
    }
    KopanVekil(const KopanVekil&) = delete;
    KopanVekil& operator=(const KopanVekil&) = delete;
    int kapi() const { return kapi_; }
    void kes() { kes_ = true; }
    void birak() { birak_ = true; }

private:
    int dinleyen_ = -1, hedef_ = 0, kapi_ = 0;
    std::atomic<bool> dur_{false}, kes_{false}, birak_{false};
    std::vector<int> tutulan_;  // the server's sides of broken paths; the proxy's thread only
    std::thread is_;

    void tutulanlari_birak() {
        if (!birak_.exchange(false)) return;
        for (int fd : tutulan_) ::close(fd);
        tutulan_.clear();
    }

    void calis() {
        while (!dur_) {
            tutulanlari_birak();
            pollfd p{dinleyen_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int istemci = ::accept4(dinleyen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (istemci < 0) continue;
            const int sunucu = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(hedef_));
            if (::connect(sunucu, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 && aktar(istemci, sunucu)) {
                tutulan_.push_back(sunucu);
            } else {
                ::close(sunucu);
            }
            ::close(istemci);
        }
    }

    // Passes bytes both ways until one side closes (false) or the path is broken (true).
    bool aktar(int istemci, int sunucu) {
        char b[64 * 1024];
        while (!dur_) {
            tutulanlari_birak();
            if (kes_.exchange(false)) return true;
            pollfd p[2] = {{istemci, POLLIN, 0}, {sunucu, POLLIN, 0}};
            if (::poll(p, 2, 10) < 0) return false;
            for (int i = 0; i < 2; ++i) {
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t n = ::recv(p[i].fd, b, sizeof b, 0);
                if (n <= 0) return false;
                for (ssize_t k = 0; k < n;) {
                    const ssize_t w = ::send(p[1 - i].fd, b + k, size_t(n - k), MSG_NOSIGNAL);
                    if (w <= 0) return false;
                    k += w;
                }
            }
        }
        return false;
    }
};

// The path to nginx breaks while the stream is live; nginx still holds the old publisher, so the
// reconnect's publish is refused ("already publishing"). A key accepted a moment ago is not wrong:
// the refusal is tried again with a text that says so, and once nginx lets the old connection go
// the stream goes on, and what nginx records of it decodes.
TEST(KosucuDisaridan, YolKopuncaReddedilenYayinYenidenDenenir) {
    SINAMA_NGINX_GEREKLI();
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k, es;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    ASSERT_TRUE(nginx) << neden;
    KopanVekil vekil(nginx->kapi());
    ASSERT_NE(vekil.kapi(), 0);
    auto ortam = sinama::program_ortami(k);
    ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "kopan";
    // The break comes right after the start; the refused retry 1 s later, the next 2 s after that:
    // fourteen seconds leave several of the stream that goes on.
    sinama::ArkaPlanSureci program({program_yolu(), "--yayin-sinamasi=rtmp://127.0.0.1:" + std::to_string(vekil.kapi()) +
                                                        "/live",
                                    "--kalite=720p", "--sure=14", "--ses-tonu"},
                                   es / "cikti.txt", es / "hata.txt", -1, ortam);
    const auto cikti = [&] { return sinama::dosya_oku(es / "cikti.txt"); };
    ASSERT_TRUE(sinama::bekle([&] { return cikti().find("YAYIN_SINAMASI basladi\n") != std::string::npos; },
                              std::chrono::seconds(20)))
        << cikti() << sinama::dosya_oku(es / "hata.txt");
    vekil.kes();
    const std::string yeniden = "\nYAYIN_SINAMASI hedef=0 YenidenBaglaniyor(2, \"Sunucu yeni yayını henüz almadı, eski "
                                "bağlantıyı bırakmamış olabilir: yeniden deneniyor (NetStream.Publish.BadName)\")\n";
    ASSERT_TRUE(sinama::bekle([&] { return cikti().find(yeniden) != std::string::npos; }, std::chrono::seconds(20)))
        << cikti() << sinama::dosya_oku(es / "hata.txt");
    EXPECT_NE(nginx->hata_gunlugu().find("already publishing"), std::string::npos);
    vekil.birak();
    ASSERT_EQ(program.bitmesini_bekle(60), 0) << cikti() << sinama::dosya_oku(es / "hata.txt");
    nginx->durdur();

    const std::string c = cikti();
    EXPECT_EQ(sinama::dosya_oku(es / "hata.txt"), "");
    // In order: started, the break's retry, the refusal's retry, connected again, started again, the end.
    size_t p = c.find("\nYAYIN_SINAMASI basladi\n");
    for (const std::string& satir : {std::string("\nYAYIN_SINAMASI hedef=0 YenidenBaglaniyor(1)\n"), yeniden,
                                     std::string("\nYAYIN_SINAMASI hedef=0 Bagli\n"),
                                     std::string("\nYAYIN_SINAMASI basladi\n"), std::string("\nYAYIN_SINAMASI bitti kare=")}) {
        ASSERT_NE(p, std::string::npos) << c;
        p = c.find(satir, p + 1);
        EXPECT_NE(p, std::string::npos) << satir << " missing in order:\n" << c;
    }
    EXPECT_EQ(c.find("Dustu("), std::string::npos) << c;
    // What nginx recorded last is the publish that went on after the refusal.
    const auto kayit = nginx->kayit_dosyasi("kopan");
    EXPECT_EQ(kodekler(kayit), "aac,h264");
    EXPECT_EQ(cozum_hatalari(kayit), "");
}

}  // namespace
