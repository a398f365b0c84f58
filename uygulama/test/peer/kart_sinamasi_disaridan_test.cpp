// The recording self-test seen from the graphics-card side, run as the program itself on a machine
// without a hardware card: a stale card cache is rewritten, the operator's saved choice is left as
// it is, and the GPU composition keeps a four-colour picture the right way round.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "sinama/medya_olcumu.h"
#include "sinama/sinama.h"

namespace {

void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::filesystem::create_directories(yol.parent_path());
    std::ofstream(yol, std::ios::binary) << icerik;
}

std::string oku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(KartSinamasiDisaridan, EskiOnbellekYenilenirSecimDokunulmazRenklerYerinde) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    sinama::GeciciKlasor k;
    // Red top left, green top right, blue bottom left, yellow bottom right.
    auto v = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-y", "-f", "lavfi", "-i",
                               "color=red:s=320x180:r=30:d=4", "-f", "lavfi", "-i", "color=lime:s=320x180:r=30:d=4",
                               "-f", "lavfi", "-i", "color=blue:s=320x180:r=30:d=4", "-f", "lavfi", "-i",
                               "color=yellow:s=320x180:r=30:d=4", "-filter_complex",
                               "[0][1]hstack[u];[2][3]hstack[a];[u][a]vstack", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                               (k / "dort.mp4").string()},
                              {}, 60);
    ASSERT_EQ(v.cikis_kodu, 0) << v.hata;

    const auto klasor = k / "veri" / "Vavudevi";
    const std::string eski_onbellek = "vavudevi-kart\t2\nEski Kart\t1.0\t0x1\t10de\t1b80\t+2:1\n";
    const std::string secim = "\xEF\xBB\xBF" "Eski Kart\r\n";
    yaz(klasor / "kart.tsv", eski_onbellek);
    yaz(klasor / "ekran-karti.txt", secim);

    const auto dosya = k / "k.mp4";
    auto s = sinama::calistir({sinama::program_yolu(), "--kayit-sinamasi=" + dosya.string(), "--kalite=720p",
                               "--sure=2", "--video=" + (k / "dort.mp4").string()},
                              sinama::program_ortami(k), 90);
    ASSERT_EQ(s.cikis_kodu, 0) << s.hata;
    EXPECT_EQ(s.cikti.rfind("KAYIT_SINAMASI kart seçimi: donanım kartı yok, varsayılan kullanılıyor\n"
                            "KAYIT_SINAMASI video=dort 640x360\n",
                            0),
              0u)
        << s.cikti;
    EXPECT_EQ(oku(klasor / "kart.tsv"), "vavudevi-kart\t3\n");
    EXPECT_EQ(oku(klasor / "ekran-karti.txt"), secim);

    struct Nokta {
        double x, y;
        char renk;
    };
    for (const Nokta& n : {Nokta{0.25, 0.25, 'r'}, Nokta{0.75, 0.25, 'g'}, Nokta{0.25, 0.75, 'b'}}) {
        const auto r = sinama::kare_rengi(dosya, 1.0, n.x, n.y);
        ASSERT_TRUE(r);
        EXPECT_EQ(sinama::baskin_renk(*r), n.renk) << n.x << "," << n.y;
    }
    const auto sari = sinama::kare_rengi(dosya, 1.0, 0.75, 0.75);
    ASSERT_TRUE(sari);
    EXPECT_TRUE(sari->r > 200 && sari->g > 200 && sari->b < 60) << sari->r << " " << sari->g << " " << sari->b;
}

}  // namespace
