// Files dropped on the real window from outside, as a file manager drops them (XDND with a
// text/uri-list), and the first frame's restore: what lands in the data folder and the show file.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "uygulama/src/grafik/sablon.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;
using x11_fiksturu::xdnd_birak;

fs::path video(const fs::path& yol) {
    auto s = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i",
                               "testsrc=size=160x90:rate=30:duration=1", "-c:v", "libx264", "-pix_fmt", "yuv420p",
                               "-f", "mp4", yol.string()},
                              {}, 60);
    EXPECT_EQ(s.cikis_kodu, 0) << s.hata;
    return yol;
}

std::vector<std::string> satirlar(const std::string& metin, std::string_view on) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < metin.size()) {
        const size_t j = std::min(metin.find('\n', i), metin.size());
        std::string s = metin.substr(i, j - i);
        if (s.starts_with(on)) v.push_back(s);
        i = j + 1;
    }
    return v;
}

// The witness's write count moves once a frame was painted after `once`.
bool kare_gecti(const Calisan& c, fs::file_time_type once) {
    std::error_code h;
    const auto t = fs::last_write_time(c.tanik_yolu(), h);
    return !h && t > once;
}

TEST(KareDisaridan, BirakilanDosyalarVeIlkKare) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    sinama::GeciciKlasor disari;
    const fs::path mp4 = video(disari / "Gol Anı.mp4");
    const fs::path mov = disari / "Tribün.MOV";
    fs::copy_file(video(disari / "ikinci.mp4"), mov);
    const fs::path bozuk = disari / "bozuk.mp4";
    std::ofstream(bozuk, std::ios::binary) << std::string(4096, 'z');
    const fs::path metin = disari / "notlar.txt";
    std::ofstream(metin) << "bir metin";
    grafik::Sablon sablon;
    sablon.sablon_adi = "Derbi";
    ASSERT_TRUE(sablon.oge_ekle(grafik::SablonOgesi{}));
    const fs::path sablon_dosyasi = disari / "derbi.vavudevitema";
    std::ofstream(sablon_dosyasi, std::ios::binary) << sablon.metin();

    // A show whose logo and library image are not in the data folder.
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    fs::create_directories(veri);
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\netkinlik\tmacsiz\nonizle\t0\nduyuru\t-\nskorbord\tsol-ust\n"
                                         "logo\tsag-ust\tyok.png\nmedya\t1\tmedya-1.png\tAfiş\nsihirbaz\tkucuk\n"
                                         "turnuva\t-\ndevre\t25\ntakim\tev\t-\t-\ntakim\tdep\t-\t-\n";

    std::string kalan;
    {
        Calisan c(true, ev);
        const auto ana = x.bekle(1360, 860);
        ASSERT_TRUE(ana) << c.gunluk() << c.hata();
        // Only the first file of a frame counts: each drop waits for a frame after it, so that two
        // drops in a row never share one.
        const auto birak = [&](std::vector<fs::path> dosyalar) {
            if (!xdnd_birak(x.d(), ana->kimlik, dosyalar)) return false;
            const uint64_t kare = c.tanik().value("kare", uint64_t(0));
            return sinama::bekle([&] { return c.tanik().value("kare", uint64_t(0)) > kare + 1; }, 30s);
        };
        // Forgotten on the first frame: the show file names neither any more.
        EXPECT_TRUE(sinama::bekle([&] {
            const std::string y = c.yayin();
            return satirlar(y, "medya\t").empty() && satirlar(y, "logo\t") == std::vector<std::string>{"logo\tsag-ust\t-"};
        }, 30s)) << c.yayin();

        // Two files in one drop: only the first is taken.
        ASSERT_TRUE(birak({mp4, metin}));
        EXPECT_TRUE(sinama::bekle([&] { return !satirlar(c.yayin(), "medya\t").empty(); }, 60s)) << c.gunluk();
        EXPECT_EQ(satirlar(c.yayin(), "medya\t"), (std::vector<std::string>{"medya\t2\tmedya-2.mp4\tGol Anı"}));
        // A video that does not open waits its turn before the MOV and leaves no copy behind: once
        // the MOV is in, the refused one was handled first.
        ASSERT_TRUE(birak({bozuk}));
        ASSERT_TRUE(birak({mov}));
        EXPECT_TRUE(sinama::bekle([&] { return satirlar(c.yayin(), "medya\t").size() == 2; }, 60s)) << c.gunluk();
        EXPECT_EQ(satirlar(c.yayin(), "medya\t"),
                  (std::vector<std::string>{"medya\t2\tmedya-2.mp4\tGol Anı", "medya\t3\tmedya-3.mov\tTribün"}));
        EXPECT_EQ(sinama::dosya_oku(veri / "varliklar/medya-2.mp4"), sinama::dosya_oku(mp4));
        EXPECT_EQ(sinama::dosya_oku(veri / "varliklar/medya-3.mov"), sinama::dosya_oku(mov));

        // A refused file, then a template: once the template is kept, the refusal was handled and
        // added nothing.
        ASSERT_TRUE(birak({metin}));
        ASSERT_TRUE(birak({sablon_dosyasi}));
        const fs::path kept = veri / "sablonlar/Derbi.vavudevitema";
        EXPECT_TRUE(sinama::bekle([&] { return fs::exists(kept); }, 30s)) << c.gunluk();
        EXPECT_EQ(sinama::dosya_oku(kept), sablon.metin());
        std::vector<std::string> varliklar;
        for (const auto& g : fs::directory_iterator(veri / "varliklar")) varliklar.push_back(g.path().filename().string());
        std::sort(varliklar.begin(), varliklar.end());
        EXPECT_EQ(varliklar, (std::vector<std::string>{"medya-2.mp4", "medya-3.mov"}));
        EXPECT_EQ(satirlar(c.yayin(), "medya\t").size(), 2u);

        x.kapat(ana->kimlik);
        EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
        kalan = c.yayin();
    }

    // A restart finds everything and rewrites nothing.
    const auto yazilma = fs::last_write_time(veri / "yayin.tsv");
    Calisan c(true, ev);
    const auto ana = x.bekle(1360, 860);
    ASSERT_TRUE(ana) << c.gunluk() << c.hata();
    const auto baslangic = fs::file_time_type::clock::now();
    // Two painted frames after the window showed: the first frame's restore has run.
    EXPECT_TRUE(sinama::bekle([&] { return kare_gecti(c, baslangic); }, 30s));
    EXPECT_EQ(c.yayin(), kalan) << c.gunluk() << [&] {
        std::string l;
        for (const auto& g : fs::directory_iterator(veri)) l += g.path().filename().string() + " ";
        return l;
    }();
    EXPECT_EQ(fs::last_write_time(veri / "yayin.tsv"), yazilma);
    EXPECT_EQ(sinama::dosya_oku(veri / "sablonlar/Derbi.vavudevitema"), sablon.metin());
    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

// The show's scale and keys through the frame, from one start: at 125 % the main window may not be
// smaller than 1125 × 875; key 2 puts the second library video on preview; with KES moved to K,
// Enter cuts nothing and K cuts.
TEST(KareDisaridan, OlcekVeTuslar) {
    SINAMA_ARAC_GEREKLI("ffmpeg");
    SINAMA_ARAC_GEREKLI("xdotool");
    XBaglantisi x;
    ASSERT_NE(x.d(), nullptr);
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = *ev / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    video(veri / "varliklar/medya-1.mp4");
    video(veri / "varliklar/medya-2.mp4");
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nolcek\t125\nkisayol\tkes\tK\n"
                                         "medya\t1\tmedya-1.mp4\tBir\t1\nmedya\t2\tmedya-2.mp4\tİki\t1\n";
    Calisan c(true, ev);
    // The splash has the same title: the main window is the one 1360 wide, however tall.
    std::optional<x11_fiksturu::Pencere> ana;
    ASSERT_TRUE(sinama::bekle([&] {
        for (int h : {860, 875})
            if ((ana = x.bul(1360, h))) return true;
        return false;
    }, 60s)) << c.gunluk() << c.hata();
    XSizeHints ipucu{};
    long verilen = 0;
    ASSERT_TRUE(sinama::bekle([&] {
        return XGetWMNormalHints(x.d(), ana->kimlik, &ipucu, &verilen) && (ipucu.flags & PMinSize) &&
               ipucu.min_width == 1125;
    })) << ipucu.min_width;
    EXPECT_EQ(ipucu.min_height, 875);

    const auto oturum = [&] { return sinama::dosya_oku(veri / "oturum.tsv"); };
    const auto var = [&](const std::string& satir) { return oturum().find(satir + "\n") != std::string::npos; };
    ASSERT_TRUE(sinama::bekle([&] {
        const auto k = x11_fiksturu::metinler(c.tanik(), "kaynak-karosu");
        return k.size() >= 2 && k[1] == "video:medya-2.mp4";
    }, 60s)) << c.tanik().dump(1);
    ASSERT_EQ(std::system(("xdotool windowfocus --sync " + std::to_string(ana->kimlik)).c_str()), 0);
    ASSERT_TRUE(x.tus("2"));
    ASSERT_TRUE(sinama::bekle([&] { return var("onizleme\tvideo:medya-2.mp4"); }, 30s)) << oturum();

    // Enter, then a key that changes nothing, both painted: no cut. "k" without Shift is the K key.
    const int kare = c.tanik()["kare"].get<int>();
    ASSERT_TRUE(x.tus("Return"));
    ASSERT_TRUE(x.tus("F11"));
    ASSERT_TRUE(sinama::bekle([&] { return c.tanik()["kare"].get<int>() > kare + 1; }));
    EXPECT_FALSE(var("program\tvideo:medya-2.mp4")) << oturum();
    ASSERT_TRUE(x.tus("k"));
    EXPECT_TRUE(sinama::bekle([&] { return var("program\tvideo:medya-2.mp4"); }, 30s)) << oturum();

    x.kapat(ana->kimlik);
    EXPECT_EQ(c.surec->bitmesini_bekle(60), 0) << c.hata();
}

}  // namespace
