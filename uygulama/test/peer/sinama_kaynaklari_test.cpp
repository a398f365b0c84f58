// The self-test runner with video sources, a transition, a corner picture, a frame image, the
// test's sound settings and the replay with its clip, run as the program itself; what it recorded
// is measured with ffmpeg.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <iostream>
#include <regex>
#include <sstream>
#include <string>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

using sinama::calistir;
using sinama::program_yolu;

constexpr std::string_view kKartSatiri = "KAYIT_SINAMASI kart seçimi: donanım kartı yok, varsayılan kullanılıyor\n";

sinama::CocukSonucu program(const sinama::GeciciKlasor& k, std::vector<std::string> argumanlar) {
    argumanlar.insert(argumanlar.begin(), program_yolu());
    return calistir(argumanlar, sinama::program_ortami(k), 90);
}

// A run that had to drop frames was starved of processor time (a loaded machine): its sound can
// have holes and its picture falls behind, so timing and level checks judge only runs that kept up.
bool yetisti(const sinama::CocukSonucu& s) {
    if (s.cikti.find(" atilan=0 ") != std::string::npos) return true;
    std::cerr << "frames dropped; sound timing and level not judged: " << s.cikti;
    return false;
}

// `ffmpeg` with the arguments; true when it succeeded.
bool ffmpeg(std::vector<std::string> a) {
    a.insert(a.begin(), {sinama::arac_bul("ffmpeg"), "-v", "error", "-y"});
    return calistir(a, {}, 60).cikis_kodu == 0;
}

// Three 2-s segments, red / green / blue, each with its own tone (440, 880, 1320 Hz).
bool renk_videosu(const std::filesystem::path& yol) {
    std::vector<std::string> a;
    const char* renkler[] = {"red", "lime", "blue"};
    const int tonlar[] = {440, 880, 1320};
    for (int i = 0; i < 3; ++i) {
        a.insert(a.end(), {"-f", "lavfi", "-i", std::string("color=") + renkler[i] + ":s=640x360:r=30:d=2"});
        a.insert(a.end(), {"-f", "lavfi", "-i", "sine=f=" + std::to_string(tonlar[i]) + ":d=2:sample_rate=48000"});
    }
    a.insert(a.end(), {"-filter_complex", "[0][1][2][3][4][5]concat=n=3:v=1:a=1[v][a]", "-map", "[v]", "-map", "[a]",
                       "-c:v", "libx264", "-pix_fmt", "yuv420p", "-g", "30", "-c:a", "aac", yol.string()});
    return ffmpeg(a);
}

// One colour, no sound unless a tone is given.
bool duz_video(const std::filesystem::path& yol, const std::string& renk, double saniye, int ton = 0) {
    std::vector<std::string> a = {"-f", "lavfi", "-i",
                                  "color=" + renk + ":s=320x180:r=30:d=" + std::to_string(saniye)};
    if (ton) a.insert(a.end(), {"-f", "lavfi", "-i", "sine=f=" + std::to_string(ton) + ":d=" + std::to_string(saniye)});
    a.insert(a.end(), {"-c:v", "libx264", "-pix_fmt", "yuv420p"});
    if (ton) a.insert(a.end(), {"-c:a", "aac", "-shortest"});
    a.push_back(yol.string());
    return ffmpeg(a);
}

// Left half one colour, right half another, with a tone when one is given.
bool iki_renkli_video(const std::filesystem::path& yol, const std::string& sol, const std::string& sag, double saniye,
                      int ton) {
    const std::string d = std::to_string(saniye);
    return ffmpeg({"-f", "lavfi", "-i", "color=" + sol + ":s=320x360:r=30:d=" + d, "-f", "lavfi", "-i",
                   "color=" + sag + ":s=320x360:r=30:d=" + d, "-f", "lavfi", "-i",
                   "sine=f=" + std::to_string(ton) + ":d=" + d, "-filter_complex", "[0][1]hstack[v]", "-map", "[v]",
                   "-map", "2", "-c:v", "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", yol.string()});
}

// Index of the first entry at or after `bas` whose colour is `c`; none when none is.
std::optional<size_t> ilk_renk(const std::vector<sinama::Renk>& r, char c, size_t bas = 0) {
    for (size_t i = bas; i < r.size(); ++i)
        if (sinama::baskin_renk(r[i]) == c) return i;
    return std::nullopt;
}

// The first moment at or after `bas` from which the `hz` component is clearly present.
std::optional<double> ton_baslangici(const std::vector<int16_t>& o, double bas, double hz) {
    const size_t i = std::min(o.size(), size_t(bas * 48000));
    auto t = sinama::ton_baslangici(std::span(o).subspan(i), hz, -30);
    if (!t) return std::nullopt;
    return *t + double(i) / 48000.0;
}

TEST(SinamaKaynaklari, VideonunRenkleriVeSesiBirlikteKaydedilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(renk_videosu(k / "renk.mp4"));
    const auto cikis = k / "o.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--video=" + (k / "renk.mp4").string(), "--sure=6",
                         "--kalite=720p"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.hata, "");
    EXPECT_EQ(s.cikti.rfind(std::string(kKartSatiri) + "KAYIT_SINAMASI video=renk 640x360\nKAYIT_SINAMASI basladi\n", 0),
              0u)
        << s.cikti;

    const auto akislar = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                   "stream=codec_name,sample_rate,channels", "-of", "compact=nk=0", cikis.string()},
                                  {}, 30)
                             .cikti;
    EXPECT_NE(akislar.find("codec_name=h264"), std::string::npos) << akislar;
    EXPECT_NE(akislar.find("codec_name=aac|sample_rate=48000|channels=2"), std::string::npos) << akislar;

    // Colour changes, 30 samples a second.
    const auto renkler = sinama::kare_renkleri(cikis, 0.5, 0.5);
    const auto yesil = ilk_renk(renkler, 'g');
    ASSERT_TRUE(yesil) << "the green segment never showed";
    const auto mavi = ilk_renk(renkler, 'b', *yesil);
    ASSERT_TRUE(mavi) << "the blue segment never showed";
    const double t_yesil = double(*yesil) / 30.0, t_mavi = double(*mavi) / 30.0;
    if (!yetisti(s)) return;
    EXPECT_NEAR(t_mavi - t_yesil, 2.0, 0.2) << "the middle segment's length";

    // Each tone change comes with its colour change.
    const auto ses = sinama::ses_ornekleri(cikis);
    ASSERT_FALSE(ses.empty());
    const auto ton_yesil = ton_baslangici(ses, std::max(0.0, t_yesil - 0.5), 880);
    const auto ton_mavi = ton_baslangici(ses, t_yesil + 0.5, 1320);
    ASSERT_TRUE(ton_yesil && ton_mavi);
    EXPECT_NEAR(*ton_yesil, t_yesil, 0.15);
    EXPECT_NEAR(*ton_mavi, t_mavi, 0.15);
}

TEST(SinamaKaynaklari, AcilamayanVideoIkiIleBiter) {
    sinama::GeciciKlasor k;
    {
        std::ofstream(k / "metin.mp4") << "bu bir video değil\n";
        std::ofstream(k / "bozuk.vvs") << "\xff\xfe\xc3";
    }
    ASSERT_EQ(::mkfifo((k / "fifo.mp4").c_str(), 0600), 0);
    const auto cikis = k / "o.mp4";
    struct Durum {
        std::string ad;
        std::vector<std::string> argumanlar;
        std::string hata_basi;
    };
    const Durum durumlar[] = {
        {"yok", {"--video=" + (k / "yok.mp4").string()}, "KAYIT_SINAMASI hata=video açılamadı: "},
        {"metin", {"--video=" + (k / "metin.mp4").string()}, "KAYIT_SINAMASI hata=video açılamadı: "},
        {"fifo", {"--video=" + (k / "fifo.mp4").string()}, "KAYIT_SINAMASI hata=video açılamadı: "},
        {"gecis", {"--video=" + (k / "metin.mp4").string(), "--gecis", "--gecis-video=" + (k / "yok.mp4").string()},
         "KAYIT_SINAMASI hata=video açılamadı: "},
        {"pip", {"--pip-video=" + (k / "yok.mp4").string()}, "KAYIT_SINAMASI hata=video açılamadı: "},
        {"cerceve", {"--cerceve=" + (k / "metin.mp4").string()}, "KAYIT_SINAMASI hata=çerçeve görseli okunamadı\n"},
        {"cerceve yok", {"--cerceve=" + (k / "yok.png").string()}, "KAYIT_SINAMASI hata=çerçeve görseli okunamadı\n"},
        {"sablon yok", {"--sablon=" + (k / "yok.vvs").string()}, "KAYIT_SINAMASI hata=şablon dosyası okunamadı\n"},
        {"sablon utf-8 degil", {"--sablon=" + (k / "bozuk.vvs").string()}, "KAYIT_SINAMASI hata=şablon dosyası okunamadı\n"},
    };
    for (const auto& d : durumlar) {
        std::vector<std::string> a = {"--kayit-sinamasi=" + cikis.string(), "--sure=2"};
        a.insert(a.end(), d.argumanlar.begin(), d.argumanlar.end());
        auto s = program(k, a);
        EXPECT_EQ(s.cikis_kodu, 2) << d.ad;
        EXPECT_EQ(s.hata.rfind(d.hata_basi, 0), 0u) << d.ad << ": " << s.hata;
        EXPECT_EQ(std::count(s.hata.begin(), s.hata.end(), '\n'), 1) << d.ad << ": " << s.hata;
        EXPECT_EQ(s.cikti.find("basladi"), std::string::npos) << d.ad;
        EXPECT_FALSE(std::filesystem::exists(cikis)) << d.ad;
    }
}

TEST(SinamaKaynaklari, GecisIkinciVideoyaVarir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(duz_video(k / "ana.mp4", "red", 8));
    ASSERT_TRUE(duz_video(k / "ikinci.mp4", "blue", 8));
    const auto cikis = k / "g.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=3",
                         "--video=" + (k / "ana.mp4").string(), "--gecis", "--silme",
                         "--gecis-video=" + (k / "ikinci.mp4").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.cikti.rfind(std::string(kKartSatiri) + "KAYIT_SINAMASI video=ana 320x180\nKAYIT_SINAMASI video=ikinci 320x180\n", 0), 0u)
        << s.cikti;
    // The first third shows the main source, the last third (the last picture) the second one.
    const auto renkler = sinama::kare_renkleri(cikis, 0.5, 0.5);
    ASSERT_GT(renkler.size(), 30u);
    EXPECT_EQ(sinama::baskin_renk(renkler[15]), 'r');
    EXPECT_EQ(sinama::baskin_renk(renkler.back()), 'b');
    // Every recorded picture's middle row: the incoming (blue) on the left up to one edge, the
    // outgoing (red) right of it, and that edge never moves left. A few pixels of coding blur are
    // allowed at the edge.
    const auto satirlar = sinama::kare_satirlari(cikis, 0.5);
    ASSERT_GT(satirlar.size(), 30u);
    int onceki = -1, ara_kare = 0;
    for (size_t n = 0; n < satirlar.size(); ++n) {
        const auto& r = satirlar[n];
        const int w = int(r.size());
        int kenar = 0;
        while (kenar < w && sinama::baskin_renk(r[kenar]) == 'b') ++kenar;
        for (int x = std::min(w, kenar + 8); x < w; ++x)
            ASSERT_EQ(sinama::baskin_renk(r[x]), 'r') << "kare " << n << " x " << x << " kenar " << kenar;
        EXPECT_GE(kenar, onceki - 4) << "kare " << n << ": kenar sola döndü";
        onceki = std::max(onceki, kenar);
        if (kenar > 8 && kenar < w - 8) ++ara_kare;
    }
    EXPECT_EQ(onceki, int(satirlar.back().size()));
    EXPECT_GT(ara_kare, 5);
    // Halfway the wipe has reached the middle: one edge shows each source.
    if (!yetisti(s)) return;
    const auto sol = sinama::kare_rengi(cikis, 1.5, 0.05, 0.5), sag = sinama::kare_rengi(cikis, 1.5, 0.95, 0.5);
    ASSERT_TRUE(sol && sag);
    const std::string kenarlar = {sinama::baskin_renk(*sol), sinama::baskin_renk(*sag)};
    EXPECT_TRUE(kenarlar == "rb" || kenarlar == "br") << kenarlar;
}

TEST(SinamaKaynaklari, KoseResmiSagAltta) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(duz_video(k / "ana.mp4", "red", 6));
    ASSERT_TRUE(duz_video(k / "kose.mp4", "blue", 6));
    const auto cikis = k / "p.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=2",
                         "--video=" + (k / "ana.mp4").string(), "--pip-video=" + (k / "kose.mp4").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.cikti.rfind(std::string(kKartSatiri) + "KAYIT_SINAMASI video=ana 320x180\nKAYIT_SINAMASI video=kose 320x180\n", 0), 0u)
        << s.cikti;
    // 30 % of the width in the lower right corner; the rest is the main source (away from the
    // demonstration scoreboard at the top left).
    struct Nokta {
        double x, y;
        char renk;
    };
    const Nokta noktalar[] = {{0.9, 0.9, 'b'}, {0.1, 0.3, 'r'}, {0.5, 0.5, 'r'}, {0.9, 0.1, 'r'}, {0.1, 0.9, 'r'}, {0.6, 0.9, 'r'}};
    for (const auto& n : noktalar) {
        const auto r = sinama::kare_rengi(cikis, 1.0, n.x, n.y);
        ASSERT_TRUE(r);
        EXPECT_EQ(sinama::baskin_renk(*r), n.renk) << n.x << "," << n.y;
    }
}

// The frame image lies over the programme: its opaque border shows, its transparent middle lets
// the video through. (The demonstration ticker lies over its bottom edge.)
TEST(SinamaKaynaklari, CerceveProgramUstunde) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(duz_video(k / "ana.mp4", "red", 6));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=1280x720,format=rgba", "-vf",
                        "geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(lt(X,60)+lt(Y,60)+gt(X,1219)+gt(Y,659),255,0)'",
                        "-frames:v", "1", (k / "cerceve.png").string()}));
    const auto cikis = k / "c.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=2",
                         "--video=" + (k / "ana.mp4").string(), "--cerceve=" + (k / "cerceve.png").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    struct Nokta {
        double x, y;
        char renk;
    };
    for (const Nokta& n : {Nokta{0.01, 0.5, 'g'}, Nokta{0.5, 0.02, 'g'}, Nokta{0.98, 0.5, 'g'}, Nokta{0.5, 0.5, 'r'}}) {
        const auto r = sinama::kare_rengi(cikis, 1.0, n.x, n.y);
        ASSERT_TRUE(r);
        EXPECT_EQ(sinama::baskin_renk(*r), n.renk) << n.x << "," << n.y;
    }
}

// The frame image is taken by what the file holds: the same green picture written as a GIF under
// a .png name is refused before anything is recorded, written as a PNG it lies over the video.
TEST(SinamaKaynaklari, CerceveGorseliIcerigindenTaninir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(duz_video(k / "ana.mp4", "red", 6));
    std::filesystem::create_directory(k / "gif");
    std::filesystem::create_directory(k / "png");
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=1280x720", "-frames:v", "1", "-f", "gif",
                        (k / "gif" / "cerceve.png").string()}));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=1280x720", "-frames:v", "1", "-f", "image2", "-c:v", "png",
                        (k / "png" / "cerceve.png").string()}));

    const auto gif_cikis = k / "gif.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + gif_cikis.string(), "--kalite=720p", "--sure=2",
                         "--video=" + (k / "ana.mp4").string(), "--cerceve=" + (k / "gif" / "cerceve.png").string()});
    EXPECT_EQ(s.cikis_kodu, 2);
    EXPECT_EQ(s.hata, "KAYIT_SINAMASI hata=çerçeve görseli okunamadı\n");
    EXPECT_FALSE(std::filesystem::exists(gif_cikis));

    const auto png_cikis = k / "png.mp4";
    s = program(k, {"--kayit-sinamasi=" + png_cikis.string(), "--kalite=720p", "--sure=2",
                    "--video=" + (k / "ana.mp4").string(), "--cerceve=" + (k / "png" / "cerceve.png").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const auto r = sinama::kare_rengi(png_cikis, 1.0, 0.5, 0.5);
    ASSERT_TRUE(r);
    EXPECT_EQ(sinama::baskin_renk(*r), 'g') << "the opaque frame image covers the red video";
}

// A source of the recording's own size is not drawn; the graphics (the frame image, the
// demonstration scoreboard and ticker) are blended over its own picture. Every frame is in the
// file, and each decoded picture shows the border over the video and the video through the middle.
TEST(SinamaKaynaklari, TamBoyVideoGrafiklerleHerKareyiKaydeder) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=red:s=1280x720:r=30:d=4", "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", (k / "ana.mp4").string()}));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=1280x720,format=rgba", "-vf",
                        "geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(lt(X,61)+gt(X,1218),255,0)'", "-frames:v", "1",
                        (k / "cerceve.png").string()}));
    const auto cikis = k / "t.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=3",
                         "--video=" + (k / "ana.mp4").string(), "--cerceve=" + (k / "cerceve.png").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(s.cikti, m, std::regex("bitti kare=(\\d+) atilan=(\\d+)"))) << s.cikti;
    const int kare = std::stoi(m[1]), atilan = std::stoi(m[2]);
    EXPECT_EQ(kare + atilan, 90);
    const auto satirlar = sinama::kare_satirlari(cikis, 0.5);
    ASSERT_EQ(int(satirlar.size()), kare) << "every recorded frame decodes";
    for (size_t i = 0; i < satirlar.size(); ++i) {
        const auto& r = satirlar[i];
        ASSERT_EQ(r.size(), 1280u);
        EXPECT_EQ(sinama::baskin_renk(r[20]), 'g') << "frame " << i << ": the border";
        EXPECT_EQ(sinama::baskin_renk(r[1260]), 'g') << "frame " << i << ": the border";
        EXPECT_EQ(sinama::baskin_renk(r[640]), 'r') << "frame " << i << ": the video";
    }
}

// The test tone stands in for the microphone: its gain and delay are the microphone's.
TEST(SinamaKaynaklari, SesKazanciVeGecikmesiTonuKaydirir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    struct Olcum {
        double baslangic = 0, seviye = 0;
    };
    auto olc = [&](const std::string& ad, std::vector<std::string> ek) -> std::optional<Olcum> {
        const auto cikis = k / (ad + ".mp4");
        std::vector<std::string> a = {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=4", "--ses-tonu"};
        a.insert(a.end(), ek.begin(), ek.end());
        auto s = program(k, a);
        EXPECT_EQ(s.cikis_kodu, 0) << ad << ": " << s.hata;
        if (!yetisti(s)) return std::nullopt;
        const auto o = sinama::ses_ornekleri(cikis);
        const auto b = sinama::ses_baslangici(o, -40);
        EXPECT_TRUE(b) << ad << ": no tone";
        EXPECT_GE(o.size(), size_t(3.5 * 48000)) << ad;
        if (!b || o.size() < size_t(3.5 * 48000)) {
            ADD_FAILURE() << ad << ": tone or length missing";
            return std::nullopt;
        }
        return Olcum{*b, sinama::seviye_db(std::span(o).subspan(size_t(2.2 * 48000), size_t(1.2 * 48000)))};
    };
    const auto duz = olc("duz", {});
    const auto ayarli = olc("ayarli", {"--ses-kazanc=-6", "--mikrofon-gecikme=500"});
    if (!duz || !ayarli) return;
    EXPECT_NEAR(duz->baslangic, 1.0, 0.3) << "the tone starts about a second in";
    EXPECT_NEAR(ayarli->seviye - duz->seviye, -6.0, 1.5);
    EXPECT_NEAR(ayarli->baslangic - duz->baslangic, 0.5, 0.15);
}

TEST(SinamaKaynaklari, KismaVideonunSesiniTonlaIndirir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(iki_renkli_video(k / "v.mp4", "red", "blue", 8, 440));
    const auto cikis = k / "d.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=4", "--ses-tonu",
                         "--video=" + (k / "v.mp4").string(), "--donusum=ayna", "--kisma=-20"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    // Mirrored: the video's right half (blue) shows on the left.
    const auto sol = sinama::kare_rengi(cikis, 0.5, 0.1, 0.5), sag = sinama::kare_rengi(cikis, 0.5, 0.9, 0.5);
    ASSERT_TRUE(sol && sag);
    EXPECT_EQ(sinama::baskin_renk(*sol), 'b');
    EXPECT_EQ(sinama::baskin_renk(*sag), 'r');
    if (!yetisti(s)) return;
    // The video's 440 Hz alone before the tone, then under it, each measured at its own pitch.
    const auto o = sinama::ses_ornekleri(cikis);
    const auto ton = sinama::ton_baslangici(o, 1000, -30);
    ASSERT_TRUE(ton) << "the test tone never started";
    ASSERT_GT(*ton, 0.5);
    ASSERT_GT(o.size(), size_t((*ton + 1.5) * 48000));
    auto aralik = [&](double bas, double son) {
        return std::span(o).subspan(size_t(bas * 48000), size_t((son - bas) * 48000));
    };
    const double once = sinama::ton_seviyesi_db(aralik(0.1, *ton - 0.1), 440);
    const double sonra = sinama::ton_seviyesi_db(aralik(*ton + 0.4, *ton + 1.4), 440);
    EXPECT_NEAR(sonra - once, -20.0, 4.0) << once << " → " << sonra << " (tone at " << *ton << " s)";
}

// The test tone stands in for the microphone; at "Kapalı" (−60 dB) it is cut from the programme and
// must not duck the video: the video's 440 Hz keeps its level when the tone starts.
TEST(SinamaKaynaklari, KapaliMikrofonVideoyuKismaz) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(duz_video(k / "v.mp4", "red", 8, 440));
    const auto cikis = k / "d.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=4", "--ses-tonu",
                         "--video=" + (k / "v.mp4").string(), "--kisma=-20", "--ses-kazanc=-60"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    if (!yetisti(s)) return;
    const auto o = sinama::ses_ornekleri(cikis);
    ASSERT_GT(o.size(), size_t(3.5 * 48000));
    EXPECT_LT(sinama::ton_seviyesi_db(o, 1000), -60) << "the tone at Kapalı is not heard";
    // The demonstration (and the tone) begins a second in.
    auto aralik = [&](double bas, double son) {
        return std::span(o).subspan(size_t(bas * 48000), size_t((son - bas) * 48000));
    };
    const double once = sinama::ton_seviyesi_db(aralik(0.2, 0.9), 440);
    const double sonra = sinama::ton_seviyesi_db(aralik(1.6, 3.2), 440);
    EXPECT_NEAR(sonra - once, 0.0, 1.0) << once << " → " << sonra;
}

}  // namespace

namespace {

// The replay test with a clip: the replay line, the clip line whose count matches the clip file,
// the replay on air in place of the programme and its corner picture, and nothing left behind.
TEST(SinamaTekrari, TekrarKlipVeYayindakiTekrar) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(renk_videosu(k / "renk.mp4"));
    // The corner is green for its first three seconds, then blue: the replay shows the corner the
    // programme had when it was recorded (green), not the live one (blue) drawn over it.
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=320x180:r=30:d=3", "-f", "lavfi", "-i",
                        "color=blue:s=320x180:r=30:d=7", "-filter_complex", "[0][1]concat=n=2:v=1:a=0[v]", "-map",
                        "[v]", "-c:v", "libx264", "-pix_fmt", "yuv420p", (k / "kose.mp4").string()}));
    const auto kayit = k / "r.mp4", klip = k / "c.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + kayit.string(), "--kalite=720p", "--sure=7",
                         "--video=" + (k / "renk.mp4").string(), "--pip-video=" + (k / "kose.mp4").string(),
                         "--tekrar-sn=5", "--klip=" + klip.string(), "--iso"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");

    std::smatch m;
    const std::regex tekrar_satiri("\nKAYIT_SINAMASI tekrar parca=([0-9]+) an=([0-9]+\\.[0-9]{2})\n");
    ASSERT_TRUE(std::regex_search(s.cikti, m, tekrar_satiri)) << s.cikti;
    EXPECT_GE(std::stoul(m[1]), 2u);
    const double an = std::stod(m[2]);
    EXPECT_GE(an, 5.0);
    const std::regex klip_satiri(
        "\nKAYIT_SINAMASI klip parca=([0-9]+) ornek=([0-9]+) ses=([0-9]+) ofset=\\[0(, [0-9]+)*\\]\n");
    ASSERT_TRUE(std::regex_search(s.cikti, m, klip_satiri)) << s.cikti;
    const uint64_t ornek = std::stoull(m[2]);
    EXPECT_GT(std::stoull(m[3]), 48'000u * 3) << "at least three seconds of sound";
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nKAYIT_SINAMASI bitti kare=[0-9]+ atilan=[0-9]+ iso=2\n")))
        << s.cikti;
    // The video and the corner each in a file of their own, on through the replay.
    for (const auto& iso : {k / "r — Program videosu.mp4", k / "r — Köşe videosu.mp4"}) {
        auto p = calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries", "format=duration", "-of",
                           "csv=p=0", iso.string()},
                          {}, 60);
        ASSERT_EQ(p.cikis_kodu, 0) << iso << p.hata;
        EXPECT_GT(std::stod(p.cikti), 5.0) << iso;
    }

    // The clip: H.264 and AAC, at least 3.5 s, a key frame first, as many pictures as the line said,
    // and it decodes without a word from ffmpeg.
    auto probe = [&](std::vector<std::string> a) {
        a.insert(a.begin(), {sinama::arac_bul("ffprobe"), "-v", "error"});
        a.push_back(klip.string());
        return calistir(a, {}, 60).cikti;
    };
    const std::string akislar = probe({"-show_entries", "stream=codec_name", "-of", "csv=p=0"});
    EXPECT_EQ(akislar, "h264\naac\n");
    EXPECT_GE(std::stod(probe({"-show_entries", "format=duration", "-of", "csv=p=0"})), 3.5);
    const std::string bayraklar = probe({"-select_streams", "v", "-show_entries", "packet=flags", "-of", "csv=p=0"});
    EXPECT_EQ(bayraklar.substr(0, 1), "K") << bayraklar.substr(0, 20);
    EXPECT_EQ(uint64_t(std::count(bayraklar.begin(), bayraklar.end(), '\n')), ornek);
    // Each segment keeps its own frame grid, so a join may bring two pictures closer than a frame
    // apart: the clip is decoded with its own times, which must rise.
    auto cozum = calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", klip.string(), "-enc_time_base", "-1",
                           "-fps_mode", "passthrough", "-f", "null", "-"},
                          {}, 60);
    EXPECT_EQ(cozum.cikis_kodu, 0);
    EXPECT_EQ(cozum.hata, "");
    std::istringstream zamanlar(probe({"-select_streams", "v", "-show_entries", "packet=pts", "-of", "csv=p=0"}));
    std::vector<int64_t> pts;
    for (std::string satir; std::getline(zamanlar, satir);) pts.push_back(std::stoll(satir));
    std::sort(pts.begin(), pts.end());
    EXPECT_EQ(std::adjacent_find(pts.begin(), pts.end()), pts.end()) << "two pictures at one time";

    // Before the replay: the video's last segment (blue) with the live corner (blue by then); after
    // it the replay of the oldest part fills the picture: the video's red with the corner as it was
    // recorded then (green), nothing live drawn over it.
    if (yetisti(s)) {
        const auto once = sinama::kare_rengi(kayit, an - 0.5, 0.5, 0.5);
        const auto once_kose = sinama::kare_rengi(kayit, an - 0.5, 0.9, 0.9);
        const auto sonra = sinama::kare_rengi(kayit, an + 0.6, 0.5, 0.5);
        const auto sonra_kose = sinama::kare_rengi(kayit, an + 0.6, 0.9, 0.9);
        ASSERT_TRUE(once && once_kose && sonra && sonra_kose);
        EXPECT_EQ(sinama::baskin_renk(*once), 'b');
        EXPECT_EQ(sinama::baskin_renk(*once_kose), 'b');
        EXPECT_EQ(sinama::baskin_renk(*sonra), 'r');
        EXPECT_EQ(sinama::baskin_renk(*sonra_kose), 'g');
    }

    // No replay folder or copy is left in the runtime folder (where the history is kept).
    for (const auto& g : std::filesystem::directory_iterator(k.yol())) {
        const std::string ad = g.path().filename().string();
        if (g.is_directory()) {
            EXPECT_TRUE(ad == "veri" || ad == "durum" || ad == "ayar") << "left behind: " << ad;
        }
        if (g.path().extension() == ".mp4") {
            EXPECT_TRUE(ad == "renk.mp4" || ad == "kose.mp4" || ad == "r.mp4" || ad == "c.mp4" ||
                        ad == "r — Program videosu.mp4" || ad == "r — Köşe videosu.mp4")
                << "left behind: " << ad;
        }
    }
}

}  // namespace
