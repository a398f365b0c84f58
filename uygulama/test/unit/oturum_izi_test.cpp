// The session file: its text, reading it at the next start, and writing only on change.
#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/oturum_izi.h"

namespace {

namespace fs = std::filesystem;

void yaz(const fs::path& p, const std::string& m) { std::ofstream(p, std::ios::binary) << m; }

TEST(OturumIzi, Metin) {
    EXPECT_EQ(oturum_metni({}), "iz\t1\n");
    OturumIzi iz;
    iz.acik = {"kamera:a", "telefon:"};
    iz.program = "telefon:";
    iz.onizleme = "kamera:a";
    iz.yayin = true;
    EXPECT_EQ(oturum_metni(iz), "iz\t1\nacik\tkamera:a\nacik\ttelefon:\nprogram\ttelefon:\nonizleme\tkamera:a\nyayin\t1\n");
}

TEST(OturumIzi, YazilamayanDegerYalnizKendiSatiriniKaybeder) {
    OturumIzi iz;
    iz.acik = {"video:a\tb.mp4", "", "ekran:0"};
    iz.program = "video:a\nb";
    iz.onizleme = "ekran:0";
    iz.kayit = "/kayit/a\rb.mp4";
    EXPECT_EQ(oturum_metni(iz), "iz\t1\nacik\tekran:0\nonizleme\tekran:0\nkayit\t-\n");
}

TEST(OturumIzi, Okuma) {
    sinama::GeciciKlasor k;
    const fs::path p = k / "oturum.tsv";
    struct Durum {
        std::string metin;
        bool iz_var;
    };
    for (const Durum& d : std::vector<Durum>{
             {"iz\t1\nprogram\ta\nonizleme\tb\n", false},
             {"iz\t1\nprogram\ta\nonizleme\tb\nyayin\t1\n", true},
             {"iz\t1\nyayin\t0\n", false},
             {"iz\t1\r\n\nacik\tkamera\r\n", true},
             {"iz\t1\nkayit\t-\n", true},
             {"iz\t2\nyayin\t1\n", false},
             {"iz\t1\nacik\ta\tb\n", false},
             {"iz\t1\nacik\n", false},
             {"iz\t1\nbaska\tx\n", false},
             {"iz\t1\nacik\t\xff\n", false},
             {"", false},
         }) {
        yaz(p, d.metin);
        EXPECT_EQ(oturum_izini_oku(p).has_value(), d.iz_var) << d.metin;
    }
    EXPECT_FALSE(oturum_izini_oku(k / "yok.tsv"));
    OturumIzi iz;
    iz.acik = {"a", "b"};
    iz.kayit = "/k/x.mp4";
    yaz(p, oturum_metni(iz));
    EXPECT_EQ(oturum_izini_oku(p), iz);
}

TEST(OturumIzi, YalnizDegisinceYazilirVeSilinir) {
    sinama::GeciciKlasor k;
    const fs::path klasor = k / "Vavudevi";
    OturumDosyasi d;
    EXPECT_TRUE(d.guncelle({}, klasor));
    EXPECT_EQ(*dosya::oku(klasor / "oturum.tsv"), "iz\t1\n");
    struct stat st {};
    ASSERT_EQ(::stat(klasor.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_FALSE(d.guncelle({}, klasor));
    OturumIzi iz;
    iz.yayin = true;
    EXPECT_TRUE(d.guncelle(iz, klasor));
    EXPECT_EQ(*dosya::oku(klasor / "oturum.tsv"), "iz\t1\nyayin\t1\n");
    oturum_dosyasini_sil(klasor);
    EXPECT_FALSE(fs::exists(klasor / "oturum.tsv"));
    oturum_dosyasini_sil(klasor);  // a missing file is no failure
    oturum_dosyasini_sil(std::nullopt);
    // No data folder: nothing, and the next frame tries again.
    OturumDosyasi yok;
    EXPECT_FALSE(yok.guncelle({}, std::nullopt));
    EXPECT_FALSE(yok.kaydedilen_metin());
}

}  // namespace
