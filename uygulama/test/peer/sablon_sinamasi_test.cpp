// The self-test runner with a graphics template file, run as the program itself: a file the
// template reader accepts records; one it refuses stops set-up before anything is written.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "sinama/sinama.h"

namespace {

sinama::CocukSonucu program(const sinama::GeciciKlasor& k, std::vector<std::string> argumanlar) {
    argumanlar.insert(argumanlar.begin(), sinama::program_yolu());
    return sinama::calistir(argumanlar, sinama::program_ortami(k), 90);
}

void yaz(const std::filesystem::path& yol, const std::string& icerik) {
    std::ofstream(yol, std::ios::binary) << icerik;
}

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
