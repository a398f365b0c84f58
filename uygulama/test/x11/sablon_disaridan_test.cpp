// Templates from outside, on the real window from one start: stored templates are left as they
// are, dropped ones land in the writer's form and open in the designer, a box dragged on the
// canvas is written at the picture's edge, a dropped template of a stored name replaces the file;
// a stored logo too large to decode is forgotten at start without the memory it would take.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using x11_fiksturu::dosya_yaz;
using x11_fiksturu::Oturum;
using x11_fiksturu::xdnd_birak;

// The peak resident memory of a process so far, in KiB (0 when unreadable).
long tepe_bellek_kb(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(in, l);)
        if (l.starts_with("VmHWM:")) return std::atol(l.c_str() + 6);
    return 0;
}

const nlohmann::json* tuval_ogesi(const nlohmann::json& t, std::string_view sira) {
    return x11_fiksturu::oge(t, sira, "tuval-ogesi");
}

}  // namespace

TEST(SablonDisaridan, TohumlarBirakmaSuruklemeVeDevLogo) {
    SINAMA_ARAC_GEREKLI("xdotool");
    SINAMA_ARAC_GEREKLI("ffmpeg");
    auto ev = std::make_shared<sinama::GeciciKlasor>();
    const fs::path veri = fs::path(ev->yol()) / "veri/Vavudevi";
    const fs::path sablonlar = veri / "sablonlar";
    sinama::GeciciKlasor disari;

    // Seeds: two stored templates in the writer's form, one the reader refuses.
    const std::string alfa = "vavudevitema\t1\tAlfa\t0\noge\t10\t10\t200\t100\t0,0,0,200\tkutu\t80\n";
    const std::string beta = "vavudevitema\t1\tBeta\t1\noge\t500\t800\t400\t100\t255,255,255,255\tmetin\t40\torta\tdakika\n";
    const std::string bozuk = "vavudevitema\t1\tBozuk\t0\noge\tbir\tiki\n";
    dosya_yaz(sablonlar / "Alfa.vavudevitema", alfa);
    dosya_yaz(sablonlar / "Beta.vavudevitema", beta);
    dosya_yaz(sablonlar / "Bozuk.vavudevitema", bozuk);

    // A real 16000 × 16000 PNG (1 bit a pixel, so it stays small) as the show's logo.
    const fs::path logo = veri / "varliklar/logo.png";
    fs::create_directories(logo.parent_path());
    const auto f = sinama::calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=black:s=16000x16000",
                                     "-frames:v", "1", "-pix_fmt", "monob", logo.string()},
                                    {}, 120);
    ASSERT_EQ(f.cikis_kodu, 0) << f.hata;
    dosya_yaz(veri / "yayin.tsv", "vavudevi-yayin\t1\netkinlik\tmacsiz\nonizle\t0\nduyuru\t-\nskorbord\tsol-ust\n"
                            "logo\tsag-ust\tlogo.png\nsihirbaz\tkucuk\nturnuva\t-\ndevre\t25\ntakim\tev\t-\t-\n"
                            "takim\tdep\t-\t-\n");

    Oturum o(ev);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    EXPECT_TRUE(sinama::bekle([&] {
        return x11_fiksturu::satirlar(o.c.yayin(), "logo") == std::vector<std::string>{"logo\tsag-ust\t-"};
    }, 30s)) << o.c.yayin();
    // A decoded 16000 × 16000 picture alone would take 1000 MiB.
    const long tepe = tepe_bellek_kb(o.c.surec->pid());
    EXPECT_GT(tepe, 0);
    EXPECT_LT(tepe, 700 * 1024) << "VmHWM " << tepe << " kB";
    std::printf("tepe bellek (VmHWM): %ld kB\n", tepe);

    // A new template, numbers and sizes outside the writer's form: written normalised, opened.
    const fs::path yeni = disari / "kirmizi kutu.vavudevitema";
    dosya_yaz(yeni, "vavudevitema\t1\tKirmizi\t0\r\n"
              "oge\t+060\t040\t300\t100\t225,30,40,255\tkutu\t0\r\n"
              "oge\t100\t500\t300\t100\t255,255,255,255\tmetin\t300\tsol\tsabit:Merhaba\r\n");
    ASSERT_TRUE(xdnd_birak(o.x.d(), o.pencere, {yeni}));
    const fs::path kirmizi = sablonlar / "Kirmizi.vavudevitema";
    const std::string yazilan = "vavudevitema\t1\tKirmizi\t0\n"
                                "oge\t60\t40\t300\t100\t225,30,40,255\tkutu\t0\n"
                                "oge\t100\t500\t300\t100\t255,255,255,255\tmetin\t200\tsol\tsabit:Merhaba\n";
    EXPECT_TRUE(sinama::bekle([&] { return sinama::dosya_oku(kirmizi) == yazilan; }, 30s))
        << sinama::dosya_oku(kirmizi);

    // The red box, found on the canvas through the witness, dragged far right.
    nlohmann::json t = o.bekle([](const nlohmann::json& j) { return tuval_ogesi(j, "0") && tuval_ogesi(j, "1"); });
    const nlohmann::json* kutu = tuval_ogesi(t, "0");
    const nlohmann::json* tuval = x11_fiksturu::oge(t, "Kirmizi", "tuval");
    ASSERT_TRUE(kutu && tuval) << t.dump();
    const float ppp = t["ppp"].get<float>();
    // Its place once it has held (the pointer over it), as a hand finds it before pressing.
    const auto yer = o.yerlesince([](const nlohmann::json& j) { return tuval_ogesi(j, "0"); });
    ASSERT_TRUE(yer) << o.c.tanik().dump();
    const auto [bx, by] = *yer;
    const auto& td = (*tuval)["dikdortgen"];
    const int sag = int((td[0].get<float>() + td[2].get<float>()) * ppp) + 40;
    const auto kare_sonra = [&](uint64_t kare) {
        return sinama::bekle([&] { return o.c.tanik().value("kare", uint64_t(0)) > kare; }, 10s);
    };
    const std::string satir = "oge\t700\t40\t300\t100\t225,30,40,255\tkutu\t0\n";
    // One drag, each step seen by a frame before the next.
    ASSERT_TRUE(o.x.imlec(o.pencere, bx, by));
    kare_sonra(o.c.tanik().value("kare", uint64_t(0)));
    uint64_t kare = o.c.tanik().value("kare", uint64_t(0));
    ASSERT_EQ(std::system("xdotool mousedown 1"), 0);
    kare_sonra(kare);
    const nlohmann::json tutulan = o.c.tanik();
    ASSERT_TRUE(tuval_ogesi(tutulan, "0")) << tutulan.dump();
    const nlohmann::json tutulan_yer = (*tuval_ogesi(tutulan, "0"))["dikdortgen"];
    ASSERT_TRUE(o.x.imlec(o.pencere, sag, by));
    // Released only once a frame has moved the box with the button held: a frame counted after the
    // move may have begun before the move arrived, and a release taken in the move's own frame ends
    // the drag where it began.
    EXPECT_TRUE(sinama::bekle([&] {
        const nlohmann::json j = o.c.tanik();
        const nlohmann::json* k = tuval_ogesi(j, "0");
        return k && (*k)["dikdortgen"] != tutulan_yer;
    }, 30s)) << o.c.tanik().dump();
    ASSERT_EQ(std::system("xdotool mouseup 1"), 0);
    sinama::bekle([&] { return sinama::dosya_oku(kirmizi).find(satir) != std::string::npos; }, 30s);
    EXPECT_NE(sinama::dosya_oku(kirmizi).find(satir), std::string::npos) << sinama::dosya_oku(kirmizi);

    // The same name dropped again: the stored file becomes the dropped template in the writer's form.
    const fs::path ikinci = disari / "baska ad.vesktema";
    dosya_yaz(ikinci, "vesktema\t1\tKirmizi\t1\noge\t0005\t5\t+90\t90\t20,160,80,255\tlogo\n");
    ASSERT_TRUE(xdnd_birak(o.x.d(), o.pencere, {ikinci}));
    const std::string degisen = "vavudevitema\t1\tKirmizi\t1\noge\t5\t5\t90\t90\t20,160,80,255\tlogo\n";
    EXPECT_TRUE(sinama::bekle([&] { return sinama::dosya_oku(kirmizi) == degisen; }, 30s))
        << sinama::dosya_oku(kirmizi);
    EXPECT_FALSE(fs::exists(sablonlar / "Kirmizi.vesktema"));
    const std::string bildirim = "“Kirmizi” şablonu içe alındı.";
    EXPECT_NE(x11_fiksturu::oge(o.bekle_oge(bildirim), bildirim), nullptr);

    // The seeds untouched, the refused file's bytes kept, no other file made.
    EXPECT_EQ(sinama::dosya_oku(sablonlar / "Alfa.vavudevitema"), alfa);
    EXPECT_EQ(sinama::dosya_oku(sablonlar / "Beta.vavudevitema"), beta);
    EXPECT_EQ(sinama::dosya_oku(sablonlar / "Bozuk.vavudevitema"), bozuk);
    size_t dosya_sayisi = 0;
    for (const auto& g : fs::directory_iterator(sablonlar)) {
        (void)g;
        ++dosya_sayisi;
    }
    EXPECT_EQ(dosya_sayisi, 4u);
}
