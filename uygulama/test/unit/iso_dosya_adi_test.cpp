// The names of per-source recording files: cleaning of the source name, numbering past taken
// paths and past files already on the disk.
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
