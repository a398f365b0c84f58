// The self-test with per-source files (`--iso`), run as the program itself: the programme file
// holds the bars, the corner picture and the frame image; "Program videosu" the bars alone and
// "Köşe videosu" the corner video over the whole frame. Pictures are compared in Y, Cb and Cr with
// ffmpeg's own decoding of the sources.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>

#include "sinama/sinama.h"

namespace {

namespace fs = std::filesystem;
constexpr int W = 1280, H = 720;

bool ffmpeg(std::vector<std::string> a) {
    a.insert(a.begin(), {sinama::arac_bul("ffmpeg"), "-v", "error", "-y"});
    return sinama::calistir(a, {}, 60).cikis_kodu == 0;
}

// One decoded picture as three full-size planes (Y, Cb, Cr).
struct Resim {
    std::vector<uint8_t> v;
    int genislik = 0, yukseklik = 0;
    // Mean of a 5 × 5 block around (x, y) in plane p.
    double ort(int p, int x, int y) const {
        double t = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                t += v[size_t(p) * genislik * yukseklik + size_t(y + dy) * genislik + size_t(x + dx)];
        return t / 25;
    }
    std::array<double, 3> yuv(int x, int y) const { return {ort(0, x, y), ort(1, x, y), ort(2, x, y)}; }
    // No edge within 4 px of (x, y): every plane's values there lie within 2 of each other.
    bool duz(int x, int y) const {
        for (int p = 0; p < 3; ++p) {
            int en_az = 255, en_cok = 0;
            for (int dy = -4; dy <= 4; ++dy)
                for (int dx = -4; dx <= 4; ++dx) {
                    const int d = v[size_t(p) * genislik * yukseklik + size_t(y + dy) * genislik + size_t(x + dx)];
                    en_az = std::min(en_az, d), en_cok = std::max(en_cok, d);
                }
            if (en_cok - en_az > 2) return false;
        }
        return true;
    }
};

std::optional<Resim> coz(const fs::path& dosya, double saniye) {
    const fs::path ham = dosya.parent_path() / (dosya.stem().string() + ".yuv");
    if (!ffmpeg({"-ss", std::to_string(saniye), "-i", dosya.string(), "-frames:v", "1", "-vf", "scale=1280:720",
                 "-f", "rawvideo", "-pix_fmt", "yuv444p", ham.string()}))
        return std::nullopt;
    std::ifstream f(ham, std::ios::binary);
    Resim r{std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>()), W, H};
    if (r.v.size() != size_t(W) * H * 3) return std::nullopt;
    return r;
}

::testing::AssertionResult yakin(std::array<double, 3> a, std::array<double, 3> b, double tolerans) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > tolerans)
            return ::testing::AssertionFailure() << "YCbCr (" << a[0] << ", " << a[1] << ", " << a[2] << ") vs ("
                                                 << b[0] << ", " << b[1] << ", " << b[2] << ")";
    return ::testing::AssertionSuccess();
}

// The colour of a BT.709 video-range value lies inside the RGB cube (within rounding).
bool rgb_icinde(std::array<double, 3> yuv) {
    const double y = 1.164 * (yuv[0] - 16), cb = yuv[1] - 128, cr = yuv[2] - 128;
    for (double c : {y + 1.793 * cr, y - 0.213 * cb - 0.533 * cr, y + 2.112 * cb})
        if (c < -2 || c > 257) return false;
    return true;
}

// The corner picture: 30 % of 1280 in the lower right, 3 % from the edges.
constexpr double kKoseSol = 857.6, kKoseSag = 1241.6, kKoseUst = 465.6, kKoseAlt = 681.6;
constexpr int kKenar = 20;  // the frame image's opaque border

bool kosede(int x, int y) { return x - 4 > kKoseSol && x + 4 < kKoseSag && y - 4 > kKoseUst && y + 4 < kKoseAlt; }
bool kose_kiyisinda(int x, int y) {
    return x + 4 > kKoseSol && x - 4 < kKoseSag && y + 4 > kKoseUst && y - 4 < kKoseAlt && !kosede(x, y);
}
bool kenarda(int x, int y) { return x + 4 < kKenar || y + 4 < kKenar || x - 4 >= W - kKenar || y - 4 >= H - kKenar; }
// The demonstration graphics over the programme: the scoreboard top left (three boxes 1.15 s high a
// margin from the corner) and the ticker strip 1.1 s high at the bottom; s = 36 × 720 ÷ 468 pixels.
constexpr double kS = 36.0 * H / 468;
constexpr int kSeritUstu = int(H - 1.1 * kS);
bool grafikte(int x, int y) {
    return (y + 4 > 0.5 * kS && y - 4 < 1.65 * kS && x - 4 < W / 2) || y + 4 > kSeritUstu;
}

TEST(IsoSinamasi, ProgramVeKaynakDosyalari) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "smptehdbars=s=1280x720:r=30:d=8", "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", "-crf", "10", (k / "bars.mp4").string()}));
    // An orange that the bars do not hold, so the corner's edges can be found by its colour. Named
    // BT.709, so its values go on air as they are (a file of this size naming nothing is BT.601).
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=0xE07020:s=640x360:r=30:d=8", "-c:v", "libx264", "-pix_fmt",
                        "yuv420p", "-colorspace", "bt709", (k / "g.mp4").string()}));
    ASSERT_TRUE(ffmpeg({"-f", "lavfi", "-i", "color=lime:s=1280x720,format=rgba", "-vf",
                        "geq=r='r(X,Y)':g='g(X,Y)':b='b(X,Y)':a='if(lt(X,20)+lt(Y,20)+gt(X,1259)+gt(Y,699),255,0)'",
                        "-frames:v", "1", (k / "frame.png").string()}));
    const fs::path kayit = k / "k.mp4", program = k / "k — Program videosu.mp4", kose = k / "k — Köşe videosu.mp4";
    auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + kayit.string(),
                               "--video=" + (k / "bars.mp4").string(), "--pip-video=" + (k / "g.mp4").string(),
                               "--cerceve=" + (k / "frame.png").string(), "--iso", "--kalite=720p", "--sure=3"},
                              sinama::program_ortami(k), 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
    EXPECT_EQ(s.hata, "");
    EXPECT_TRUE(std::regex_search(s.cikti, std::regex("\nKAYIT_SINAMASI bitti kare=[0-9]+ atilan=[0-9]+ iso=2\n")))
        << s.cikti;

    for (const auto& f : {kayit, program, kose}) {
        SCOPED_TRACE(f.filename().string());
        auto p = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-show_entries",
                                   "stream=codec_type,codec_name,width,height", "-of", "default=nw=1", f.string()},
                                  {}, 30);
        ASSERT_EQ(p.cikis_kodu, 0) << p.hata;
        EXPECT_NE(p.cikti.find("codec_name=h264\ncodec_type=video\nwidth=1280\nheight=720\n"), std::string::npos)
            << p.cikti;
        auto c = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", f.string(), "-f", "null", "-"}, {},
                                  60);
        EXPECT_EQ(c.cikis_kodu, 0);
        EXPECT_EQ(c.hata, "");
    }

    const auto bars = coz(k / "bars.mp4", 0.5), turuncu = coz(k / "g.mp4", 0.5);
    const auto r_kayit = coz(kayit, 1.5), r_program = coz(program, 1.5), r_kose = coz(kose, 1.5);
    ASSERT_TRUE(bars && turuncu && r_kayit && r_program && r_kose);
    const auto kose_rengi = turuncu->yuv(W / 2, H / 2);
    const std::array<double, 3> yesil = {173, 42, 26};  // lime in BT.709 video range
    int bars_sayisi = 0, kose_sayisi = 0, kenar_sayisi = 0;
    for (int y = 10; y < H - 5; y += 40)
        for (int x = 10; x < W - 5; x += 40) {
            SCOPED_TRACE(::testing::Message() << "(" << x << ", " << y << ")");
            // The corner file: the corner video fills the frame.
            EXPECT_TRUE(yakin(r_kose->yuv(x, y), kose_rengi, 3));
            // Only flat areas whose colour RGB can hold: the below-black PLUGE patch and the −I patch
            // fall outside it and are clamped by any composition in RGB.
            if (!bars->duz(x, y) || !rgb_icinde(bars->yuv(x, y))) continue;
            // The source's own file: the bars alone, no corner, no frame image.
            EXPECT_TRUE(yakin(r_program->yuv(x, y), bars->yuv(x, y), 3));
            if (grafikte(x, y)) continue;
            // The programme: frame image, then corner, then bars.
            if (kenarda(x, y)) {
                EXPECT_TRUE(yakin(r_kayit->yuv(x, y), yesil, 6));
                ++kenar_sayisi;
            } else if (kosede(x, y)) {
                EXPECT_TRUE(yakin(r_kayit->yuv(x, y), kose_rengi, 3));
                ++kose_sayisi;
            } else if (!kose_kiyisinda(x, y)) {
                EXPECT_TRUE(yakin(r_kayit->yuv(x, y), bars->yuv(x, y), 3));
                ++bars_sayisi;
            }
        }
    EXPECT_GT(bars_sayisi, 100);
    EXPECT_GT(kose_sayisi, 10);
    EXPECT_GT(kenar_sayisi, 20);

    // The corner's edges, found along a row and a column through it by its colour.
    auto turuncu_mu = [&](int x, int y) {
        const double cb = r_kayit->v[size_t(W) * H + size_t(y) * W + x];
        const double cr = r_kayit->v[size_t(2) * W * H + size_t(y) * W + x];
        return std::abs(cb - kose_rengi[1]) < 12 && std::abs(cr - kose_rengi[2]) < 12;
    };
    int sol = -1, sag = -1, ust = -1, alt = -1;
    for (int x = 700; x < W - kKenar; ++x)
        if (turuncu_mu(x, 570)) sag = x, sol = sol < 0 ? x : sol;
    for (int y = 300; y < H - kKenar; ++y)
        if (turuncu_mu(1050, y)) alt = y, ust = ust < 0 ? y : ust;
    EXPECT_NEAR(sol, kKoseSol, 2);
    EXPECT_NEAR(sag + 1, kKoseSag, 2);
    EXPECT_NEAR(ust, kKoseUst, 2);
    // The ticker lies over the corner's foot: the corner shows down to the strip.
    EXPECT_NEAR(alt + 1, std::min<double>(kKoseAlt, kSeritUstu), 2);
}

}  // namespace
