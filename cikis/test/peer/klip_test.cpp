#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "cikis/kaydedici.h"
#include "cikis/sistem/klip.h"
#include "cikis/test/peer/sinama_yardimcisi.h"

namespace {

using namespace cikis_sinama;

void parca_kaydet(const std::filesystem::path& yol, uint32_t w, uint32_t h, uint32_t kaydirma) {
    auto k = cikis::Kaydedici::ac(yol, {w, h, 30, 1'000'000}, false);
    ASSERT_TRUE(k.tamam()) << k.hata();
    for (uint32_t i = 0; i < 30; ++i) {
        auto f = dort_renk(w, h, i + kaydirma);
        while ((*k)->yazilan_kare() + 15 < i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_TRUE((*k)->kare_yaz(*f, 0, i * 33'333'333u).tamam());
    }
    ASSERT_TRUE((*k)->bitir().tamam());
}

// The md5 column of ffmpeg's framemd5 of the first video stream, copied without decoding.
std::vector<std::string> md5ler(const std::filesystem::path& yol) {
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", yol.string(), "-map", "0:v:0", "-c",
                               "copy", "-f", "framemd5", "-"},
                              {}, 60);
    std::vector<std::string> v;
    for (auto& satir : satirlar(s.cikti)) {
        if (satir.empty() || satir[0] == '#') continue;
        v.push_back(satir.substr(satir.rfind(',') + 1));
    }
    return v;
}

TEST(Klip, UcParcaSesliKopyalanir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor d;
    std::vector<std::filesystem::path> parcalar;
    std::vector<std::string> beklenen;
    for (uint32_t p = 0; p < 3; ++p) {
        parcalar.push_back(d / ("parca" + std::to_string(p) + ".mp4"));
        ASSERT_NO_FATAL_FAILURE(parca_kaydet(parcalar.back(), 320, 180, p * 30));
        auto m = md5ler(parcalar.back());
        ASSERT_EQ(m.size(), 30u);
        beklenen.insert(beklenen.end(), m.begin(), m.end());
    }
    auto ses = ton(0, 3 * 48000);
    const auto cikis = d / "klip.mp4";
    auto r = cikis::sistem::klip::klip_yaz(parcalar, {0, 1'000'000, 2'000'000}, ses, cikis);
    ASSERT_TRUE(r.tamam()) << r.hata();
    EXPECT_EQ(*r, 90u);
    EXPECT_EQ(md5ler(cikis), beklenen);

    auto pts = satirlar(ffprobe(cikis, {"-select_streams", "v:0", "-show_entries", "packet=pts_time,flags", "-of", "csv=p=0"}));
    ASSERT_EQ(pts.size(), 90u);
    double onceki = -1;
    int anahtar = 0;
    for (auto& s : pts) {
        const double t = std::stod(s.substr(0, s.find(',')));
        EXPECT_GT(t, onceki);
        onceki = t;
        anahtar += s.find('K') != std::string::npos;
    }
    EXPECT_EQ(anahtar, 3);  // one IDR at the start of every part
    EXPECT_NEAR(std::stod(pts[30].substr(0, pts[30].find(','))), 1.0, 0.001);
    auto a = satirlar(ffprobe(cikis, {"-select_streams", "a:0", "-show_entries", "stream=codec_name,sample_rate,channels",
                                      "-of", "csv=p=0"}));
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0], "aac,48000,2");
    EXPECT_GT(ton_orani(cikis), 0.9);
    auto c = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", cikis.string(), "-f", "null", "-"}, {}, 60);
    EXPECT_EQ(c.hata, "");
}

TEST(Klip, FarkliAyarliParcaDisaridaKalir) {
    SINAMA_ARAC_GEREKLI("ffprobe");
    sinama::GeciciKlasor d;
    ASSERT_NO_FATAL_FAILURE(parca_kaydet(d / "a.mp4", 320, 180, 0));
    ASSERT_NO_FATAL_FAILURE(parca_kaydet(d / "b.mp4", 640, 360, 0));
    auto r = cikis::sistem::klip::klip_yaz({d / "a.mp4", d / "b.mp4"}, {}, {}, d / "klip.mp4");
    ASSERT_TRUE(r.tamam()) << r.hata();
    EXPECT_EQ(*r, 30u);
    auto s = satirlar(ffprobe(d / "klip.mp4", {"-show_entries", "stream=codec_type", "-of", "csv=p=0"}));
    EXPECT_EQ(s, (std::vector<std::string>{"video"}));
}

TEST(Klip, Hatalar) {
    sinama::GeciciKlasor d;
    EXPECT_EQ(cikis::sistem::klip::klip_yaz({}, {}, {}, d / "k.mp4").hata(), "klip için görüntü yok");
    ASSERT_NO_FATAL_FAILURE(parca_kaydet(d / "a.mp4", 320, 180, 0));
    { std::ofstream(d / "var.mp4") << "x"; }
    EXPECT_EQ(cikis::sistem::klip::klip_yaz({d / "a.mp4"}, {}, {}, d / "var.mp4").hata(), "aynı adlı dosya zaten var");
    auto yok = cikis::sistem::klip::klip_yaz({d / "olmayan.mp4"}, {}, {}, d / "k.mp4");
    ASSERT_FALSE(yok.tamam());
    EXPECT_EQ(yok.hata().rfind("parça okunamadı (0x", 0), 0u) << yok.hata();
    EXPECT_FALSE(std::filesystem::exists(d / "k.mp4"));
}

}  // namespace
