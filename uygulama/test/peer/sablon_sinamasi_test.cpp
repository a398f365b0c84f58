// The self-test runner with a graphics template file, run as the program itself: a file the
// template reader accepts records; one it refuses stops set-up before anything is written. The
// recorded picture carries the demonstration scoreboard and ticker, or the template's elements.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

sinama::CocukSonucu program(const sinama::GeciciKlasor& k, std::vector<std::string> argumanlar) {
    argumanlar.insert(argumanlar.begin(), sinama::program_yolu());
    return sinama::calistir(argumanlar, sinama::program_ortami(k), 90);
}

void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::ofstream(yol, std::ios::binary) << icerik;
}

// Six seconds of plain mid grey at 1280 × 720: whatever is not grey was painted over it.
bool gri_video(const std::filesystem::path& yol) {
    return sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                             "color=gray:s=1280x720:r=30:d=6", "-c:v", "libx264", "-pix_fmt", "yuv420p", yol.string()},
                            {}, 60)
               .cikis_kodu == 0;
}

bool gri(const sinama::Renk& r) {
    return std::abs(r.r - 128) < 20 && std::abs(r.g - 128) < 20 && std::abs(r.b - 128) < 20;
}
bool koyu(const sinama::Renk& r) { return r.r < 50 && r.g < 50 && r.b < 50; }
bool beyaz(const sinama::Renk& r) { return r.r > 200 && r.g > 200 && r.b > 200; }
bool yakin(const sinama::Renk& r, int R, int G, int B) {
    return std::abs(r.r - R) < 40 && std::abs(r.g - G) < 40 && std::abs(r.b - B) < 40;
}

// Runs of dark pixels along row `y`, as (first x, width).
std::vector<std::pair<int, int>> koyu_parcalar(const sinama::Resim& r, int y) {
    std::vector<std::pair<int, int>> p;
    for (int x = 0; x < r.genislik; ++x) {
        if (!koyu(r.renk(x, y))) continue;
        if (!p.empty() && p.back().first + p.back().second == x)
            ++p.back().second;
        else
            p.push_back({x, 1});
    }
    return p;
}

bool murekkep_var(const sinama::Resim& r, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (beyaz(r.renk(x, y))) return true;
    return false;
}

// At 720 lines the canvas is 468 points high: the base size s = 36 points is 55.4 pixels.
constexpr double kS = 36.0 * 720 / 468;

}  // namespace

TEST(SablonSinamasi, OkunanSablonlaKayitBiter) {
    sinama::GeciciKlasor k;
    yaz(k / "maç.vavudevitema",
        "vavudevitema\t1\tMaç\t1\r\n"
        "oge\t20\t20\t400\t120\t0,0,0,200\tkutu\t250\r\n"
        "oge\t30\t30\t380\t100\t255,255,255,255\tmetin\t60\tsol\tev-ad\r\n"
        "oge\t30\t900\t400\t80\t255,255,255,255\tmetin\t40\torta\tsabit:Canlı yayın\r\n");
    // Both ways the runner hands over its graphics: at once, and after the tone's first second.
    for (bool ses_tonu : {false, true}) {
        const auto cikis = k / (ses_tonu ? "ton.mp4" : "s.mp4");
        std::vector<std::string> a = {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=2",
                                      "--sablon=" + (k / "maç.vavudevitema").string()};
        if (ses_tonu) a.push_back("--ses-tonu");
        auto s = program(k, a);
        EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
        EXPECT_EQ(s.hata, "");
        EXPECT_NE(s.cikti.find("KAYIT_SINAMASI bitti kare="), std::string::npos) << s.cikti;
        EXPECT_TRUE(std::filesystem::exists(cikis));
    }
}

// Everything the reader tolerates at once: the older magic word, CR LF, blank lines, "+060",
// a name of 40 characters and 24 elements.
TEST(SablonSinamasi, HosgorulenBicimlerleKayitBiter) {
    sinama::GeciciKlasor k;
    std::string icerik = "vesktema\t1\tğ" + std::string(39, 'x') + "\t0\r\n\r\n";
    for (int i = 0; i < 23; ++i) icerik += "oge\t0\t0\t100\t100\t0,0,0,255\tkutu\t+060\r\n\n";
    icerik += "oge\t0\t900\t400\t80\t255,255,255,255\tmetin\t+060\tsol\tsabit:Canlı";
    yaz(k / "hosgoru.vesktema", icerik);
    const auto cikis = k / "h.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=1",
                         "--sablon=" + (k / "hosgoru.vesktema").string()});
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_NE(s.cikti.find("KAYIT_SINAMASI bitti "), std::string::npos) << s.cikti;
    EXPECT_TRUE(std::filesystem::exists(cikis));
}

TEST(SablonSinamasi, OkunamayanSablonIkiIleBiter) {
    sinama::GeciciKlasor k;
    std::string yirmi_bes = "vavudevitema\t1\tÇok\t0\n";
    for (int i = 0; i < 25; ++i) yirmi_bes += "oge\t0\t0\t100\t100\t0,0,0,255\tlogo\n";
    struct Durum {
        const char* ad;
        std::string icerik;
    };
    const Durum durumlar[] = {
        {"empty", ""},
        {"another version", "vavudevitema\t2\tMaç\t0\n"},
        {"name with a slash", "vavudevitema\t1\t../Maç\t0\n"},
        {"bad element", "vavudevitema\t1\tMaç\t0\noge\t0\t0\t100\t100\t0,0,0\tlogo\n"},
        {"25 elements", yirmi_bes},
        {"not UTF-8", "vavudevitema\t1\tMa\xe7\t0\n"},
        {"missing file", ""},
    };
    const auto cikis = k / "o.mp4";
    for (const auto& d : durumlar) {
        const auto dosya = k / "bozuk.vavudevitema";
        std::filesystem::remove(dosya);
        if (d.ad != std::string("missing file")) yaz(dosya, d.icerik);
        auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--kalite=720p", "--sure=1",
                             "--sablon=" + dosya.string()});
        EXPECT_EQ(s.cikis_kodu, 2) << d.ad;
        EXPECT_EQ(s.hata, "KAYIT_SINAMASI hata=şablon dosyası okunamadı\n") << d.ad;
        EXPECT_EQ(s.cikti.find("basladi"), std::string::npos) << d.ad;
        EXPECT_FALSE(std::filesystem::exists(cikis)) << d.ad;
    }
}

// The demonstration graphics arrive after the tone's first second: the Şerit (home, score and away
// boxes, dark with white text, top left) and the ticker strip with its blue accent at the bottom.
TEST(SablonSinamasi, GosteriSkorborduVeDuyuruKaydaGecer) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(gri_video(k / "grey.mp4"));
    const auto cikis = k / "k.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--video=" + (k / "grey.mp4").string(),
                         "--kalite=720p", "--sure=3", "--ses-tonu"});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const auto once = sinama::kare_resmi(cikis, 0.4), sonra = sinama::kare_resmi(cikis, 2.2);
    ASSERT_TRUE(once && sonra);
    ASSERT_EQ(sonra->genislik, 1280);
    for (auto [x, y] : {std::pair{100, 59}, std::pair{8, 690}, std::pair{640, 700}})
        EXPECT_TRUE(gri(once->renk(x, y))) << "bare source at " << x << "," << y;

    // Three boxes 1.15 s high from the margin (0.5 s), 2 points apart; the home name is the widest.
    const int m = int(0.5 * kS);
    const auto parcalar = koyu_parcalar(*sonra, m + 4);
    ASSERT_EQ(parcalar.size(), 3u);
    EXPECT_NEAR(parcalar[0].first, m, 2);
    EXPECT_GT(parcalar[0].second, parcalar[2].second) << "home wider than away";
    EXPECT_TRUE(gri(sonra->renk(parcalar[2].first + parcalar[2].second + 3, m + 4)));
    EXPECT_TRUE(koyu(sonra->renk(m + 4, int(m + 1.15 * kS) - 3)));
    EXPECT_TRUE(gri(sonra->renk(m + 4, int(m + 1.15 * kS) + 3)));
    for (const auto& [x, w] : parcalar)
        EXPECT_TRUE(murekkep_var(*sonra, x, m, x + w, int(m + 1.15 * kS))) << "white text in the box at " << x;

    // Ticker: 1.1 s high at the bottom, a 0.3 s accent of #0090FF, dark strip, white text.
    const int ust = int(720 - 1.1 * kS);
    EXPECT_TRUE(yakin(sonra->renk(8, 700), 0x00, 0x90, 0xFF));
    EXPECT_TRUE(koyu(sonra->renk(1200, ust + 4)));
    EXPECT_TRUE(gri(sonra->renk(1200, ust - 4)));
    EXPECT_TRUE(murekkep_var(*sonra, int(0.75 * kS), ust, 640, 720));
}

// A template that hides the built-in scoreboard: its boxes at their thousandths (a box past the
// right edge pulled inside), a half-transparent box blended once over the picture, a fully rounded
// box with empty corners, the home name in its text box, a long text cut at its box, the lower-third
// field empty with no lower third up, a logo element without a logo leaving the picture bare, no
// scoreboard, and the ticker kept.
TEST(SablonSinamasi, SablonKaydaCizilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(gri_video(k / "grey.mp4"));
    yaz(k / "s.vavudevitema",
        "vavudevitema\t1\tSınama\t1\n"
        "oge\t500\t300\t300\t200\t255,0,0,255\tkutu\t0\n"
        "oge\t995\t600\t100\t100\t0,0,255,255\tkutu\t0\n"
        "oge\t50\t50\t400\t100\t255,255,255,255\tmetin\t60\tsol\tev-ad\n"
        "oge\t50\t700\t400\t100\t255,255,255,255\tmetin\t60\tsol\taltbant-ad\n"
        "oge\t50\t200\t150\t150\t255,0,0,128\tkutu\t0\n"
        "oge\t250\t200\t150\t266\t0,255,0,255\tkutu\t1000\n"
        "oge\t50\t500\t200\t80\t255,255,255,255\tmetin\t60\tsol\tsabit:WWWWWWWWWWWWWWWWWWWWWWWW\n"
        "oge\t800\t50\t150\t150\t255,255,255,255\tlogo\n");
    const auto cikis = k / "s.mp4";
    auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--video=" + (k / "grey.mp4").string(),
                         "--kalite=720p", "--sure=3", "--ses-tonu", "--sablon=" + (k / "s.vavudevitema").string()});
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    const auto r = sinama::kare_resmi(cikis, 2.2);
    ASSERT_TRUE(r);
    // Red box: x 640..1024, y 216..360.
    EXPECT_TRUE(yakin(r->renk(832, 288), 255, 0, 0));
    EXPECT_TRUE(yakin(r->renk(644, 220), 255, 0, 0));
    EXPECT_TRUE(gri(r->renk(634, 288)));
    EXPECT_TRUE(gri(r->renk(832, 210)));
    EXPECT_TRUE(gri(r->renk(1030, 288)));
    // The box asked at x 995 starts at 900: 1152..1280, y 432..504.
    EXPECT_TRUE(yakin(r->renk(1156, 468), 0, 0, 255));
    EXPECT_TRUE(yakin(r->renk(1276, 468), 0, 0, 255));
    EXPECT_TRUE(gri(r->renk(1146, 468)));
    // Red at half alpha over grey 128 (x 64..256, y 144..252): red 128 + 64, not 255 as a colour
    // blended without its alpha applied would give.
    const auto yari = r->renk(160, 198);
    EXPECT_LT(std::abs(yari.r - 192), 24) << yari.r;
    EXPECT_LT(std::abs(yari.g - 64), 24) << yari.g;
    EXPECT_LT(std::abs(yari.b - 64), 24) << yari.b;
    // Rounding 1000 on 192 × 192 (x 320..512, y 144..336): radius 95, corners bare, edges filled.
    EXPECT_TRUE(yakin(r->renk(416, 240), 0, 255, 0));
    EXPECT_TRUE(yakin(r->renk(327, 240), 0, 255, 0));
    EXPECT_TRUE(yakin(r->renk(416, 151), 0, 255, 0));
    EXPECT_TRUE(gri(r->renk(326, 150)));
    EXPECT_TRUE(gri(r->renk(506, 330)));
    // The long text inks its box (64..320 × 360..418) and nothing to its right.
    EXPECT_TRUE(murekkep_var(*r, 64, 360, 320, 418));
    EXPECT_FALSE(murekkep_var(*r, 326, 350, 630, 430));
    // No logo in a self-test: its element (1024..1216 × 36..144) stays grey.
    EXPECT_TRUE(gri(r->renk(1120, 90)));
    // "Kayıt Sınaması" in the home-name box (64..576 × 36..108); nothing in the lower-third box.
    EXPECT_TRUE(murekkep_var(*r, 64, 36, 576, 108));
    EXPECT_FALSE(murekkep_var(*r, 60, 500, 580, 580));
    // No Şerit where it would stand, and the ticker stays.
    EXPECT_TRUE(koyu_parcalar(*r, int(0.5 * kS) + 4).empty());
    EXPECT_TRUE(yakin(r->renk(8, 700), 0x00, 0x90, 0xFF));
}

// A template whose fixed text ends with a ball, which only a fallback face holds: the recording
// ends 0 and the ball is drawn after "GOL", where the same template without it leaves the picture
// bare; "GOL" itself is drawn alike in both.
TEST(SablonSinamasi, YedekYazidakiTopKaydaCizilir) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    ASSERT_TRUE(gri_video(k / "grey.mp4"));
    // White ink per column of the text box (64..832 × 36..144 at 720 lines).
    const auto murekkep_sutunlari = [&](const std::string& metin, const std::string& ad) {
        yaz(k / (ad + ".vavudevitema"), "vavudevitema\t1\tGol\t1\n"
                                        "oge\t50\t50\t600\t150\t255,255,255,255\tmetin\t60\tsol\tsabit:" + metin + "\n");
        const auto cikis = k / (ad + ".mp4");
        auto s = program(k, {"--kayit-sinamasi=" + cikis.string(), "--video=" + (k / "grey.mp4").string(),
                             "--kalite=720p", "--sure=2", "--sablon=" + (k / (ad + ".vavudevitema")).string()});
        EXPECT_EQ(s.cikis_kodu, 0) << s.hata << s.cikti;
        std::vector<int> sutunlar(1280, 0);
        const auto r = sinama::kare_resmi(cikis, 1.0);
        EXPECT_TRUE(r) << ad;
        if (!r) return sutunlar;
        for (int y = 36; y < 144; ++y)
            for (int x = 64; x < 832; ++x) sutunlar[size_t(x)] += beyaz(r->renk(x, y));
        return sutunlar;
    };
    const std::vector<int> toplu = murekkep_sutunlari("GOL ⚽", "top"), yalin = murekkep_sutunlari("GOL", "yalin");
    const auto son_murekkep = [](const std::vector<int>& s) {
        int son = -1;
        for (int x = 0; x < int(s.size()); ++x)
            if (s[size_t(x)] > 0) son = x;
        return son;
    };
    const int gol_sonu = son_murekkep(yalin);
    ASSERT_GT(gol_sonu, 64) << "GOL is drawn";
    int top = 0;
    for (int x = gol_sonu + 4; x < 832; ++x) top += toplu[size_t(x)];
    // The ball at 60 thousandths of 720 lines is some 40 pixels across, its outline a few hundred
    // white pixels (none without it).
    EXPECT_GT(top, 100) << "no ball after GOL";
    int fark = 0;
    for (int x = 0; x <= gol_sonu; ++x) fark += std::abs(toplu[size_t(x)] - yalin[size_t(x)]);
    EXPECT_LT(fark, 40) << "GOL is drawn alike";
}
