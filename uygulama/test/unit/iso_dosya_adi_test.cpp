// The names of per-source recording files: cleaning of the source name, numbering past taken
// paths and past files already on the disk, the file system's limit on a name's length.
#include <gtest/gtest.h>

#include <fstream>

#include "sinama/sinama.h"
#include "uygulama/src/hat/iso_dosya_adi.h"

namespace {

namespace fs = std::filesystem;

TEST(IsoDosyaAdi, IsoDosyaAdlari) {
    struct Durum {
        fs::path program;
        std::string ad;
        std::vector<fs::path> alinan;
        fs::path beklenen;
    };
    const fs::path K = "/olmayan/K";
    const std::vector<Durum> durumlar = {
        {K / "Yayın.mp4", "Kamera1", {K / "Yayın.mp4"}, K / "Yayın — Kamera1.mp4"},
        {K / "Yayın.mp4", "Kamera1", {K / "Yayın.mp4", K / "Yayın — Kamera1.mp4"}, K / "Yayın — Kamera1 (2).mp4"},
        {K / "Yayın.mov", "Kamera1", {K / "Yayın.mov"}, K / "Yayın — Kamera1.mov"},
        {K / "Yayın.mov", "Kamera1", {K / "Yayın — Kamera1.mov"}, K / "Yayın — Kamera1 (2).mov"},
        {K / "Yayın.MP4", "Kamera1", {}, K / "Yayın — Kamera1.mov"},
        {K / "Yayın.mp4", "Saha:Kamera/2", {}, K / "Yayın — Saha-Kamera-2.mp4"},
        {K / "Yayın.mp4", "  ..Saha:Kamera/2  ", {}, K / "Yayın — Saha-Kamera-2.mp4"},
        {K / "Yayın.mp4", "   ", {}, K / "Yayın — Kaynak.mp4"},
        {K / "Yayın.mp4", "...", {}, K / "Yayın — Kaynak.mp4"},
        {K / "Yayın.mp4", ". .", {}, K / "Yayın — ..mp4"},
        {K / "Yayın.mp4", std::string(70, 'a'), {}, K / ("Yayın — " + std::string(60, 'a') + ".mp4")},
        {K / ".gizli", "A", {}, K / ".gizli — A.mov"},
        {"/", "A", {}, "/Vavudevi — A.mov"},
    };
    for (const auto& d : durumlar)
        EXPECT_EQ(hat::iso_dosya_yollari(d.program, d.ad, d.alinan), d.beklenen) << d.program << " " << d.ad;
}

std::string kez(size_t n, const std::string& s) {
    std::string r;
    for (size_t i = 0; i < n; ++i) r += s;
    return r;
}

// Sources named in four- and three-byte characters (emoji, CJK) and long programme names: the name
// keeps to the 255 bytes of a file name, cut at a character boundary; the source's part gives way
// first (its trailing blanks dropped), down to its first character, then the programme's.
TEST(IsoDosyaAdi, UzunAdlarDosyaAdiSinirinaSigar) {
    const std::string E = "\U0001F600", C = "\u6F22";  // 4 and 3 bytes
    struct Durum {
        const char* ne;
        fs::path program;
        std::string ad;
        std::vector<fs::path> alinan;
        std::string beklenen;  // file name
    };
    const fs::path K = "/olmayan/K";
    const std::vector<Durum> durumlar = {
        {"60 emoji, sığan", K / "Yayın.mp4", kez(70, E), {}, "Yayın — " + kez(60, E) + ".mp4"},
        {"60 emoji", K / "Yayınlar.mp4", kez(70, E), {}, "Yayınlar — " + kez(59, E) + ".mp4"},
        {"60 emoji, numaralı", K / "Yayınlar.mp4", kez(70, E), {K / ("Yayınlar — " + kez(59, E) + ".mp4")},
         "Yayınlar — " + kez(58, E) + " (2).mp4"},
        {"kesimde boşluk", K / "Yayınlar 2.mp4", kez(58, E) + " " + kez(5, E), {}, "Yayınlar 2 — " + kez(58, E) + ".mp4"},
        {"CJK, uzun program", K / (std::string(80, 'a') + ".mov"), kez(60, C), {},
         std::string(80, 'a') + " — " + kez(55, C) + ".mov"},
        {"programa yer kalmıyor", K / (std::string(250, 'b') + ".mov"), "Kamera1", {},
         std::string(245, 'b') + " — K.mov"},
        {"program karakterde kesilir", K / ("a" + kez(125, "ç") + ".mp4"), E + "x", {},
         "a" + kez(120, "ç") + " — " + E + ".mp4"},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ne);
        const fs::path y = hat::iso_dosya_yollari(d.program, d.ad, d.alinan);
        EXPECT_EQ(y.parent_path(), K);
        EXPECT_EQ(y.filename().string(), d.beklenen);
        EXPECT_LE(y.filename().string().size(), 255u);
    }
}

// A file already on the disk is passed over, so the source still gets its own file.
TEST(IsoDosyaAdi, IsoVarOlanDosyayiAtlar) {
    sinama::GeciciKlasor k;
    std::ofstream(k / "Maç — Kamera1.mp4") << "eski";
    std::ofstream(k / "Maç — Kamera1 (2).mp4") << "eski";
    EXPECT_EQ(hat::iso_dosya_yollari(k / "Maç.mp4", "Kamera1", {k / "Maç.mp4"}), k / "Maç — Kamera1 (3).mp4");
    fs::create_symlink(k / "yok", k / "Maç — Kamera2.mp4");  // a dangling link counts as taken too
    EXPECT_EQ(hat::iso_dosya_yollari(k / "Maç.mp4", "Kamera2", {}), k / "Maç — Kamera2 (2).mp4");
}

}  // namespace
