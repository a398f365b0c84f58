#include "yakalama/kaynak.h"

#include <gtest/gtest.h>

namespace yakalama {
namespace {

TEST(KaynakAnahtari, Bicimler) {
    struct Durum {
        const char* anahtar;
        AnahtarBicimi bicim;
    } durumlar[] = {
        {"srt:", AnahtarBicimi::Srt},       {"srt:x", AnahtarBicimi::Kamera},   {"SRT:", AnahtarBicimi::Kamera},
        {"ekran:0", AnahtarBicimi::Ekran},  {"ekran:1", AnahtarBicimi::Kamera}, {"tekrar:", AnahtarBicimi::Tekrar},
        {"tekrar:a", AnahtarBicimi::Kamera}, {"telefon:", AnahtarBicimi::Telefon}, {"video:", AnahtarBicimi::Video},
        {"video:clip.MOV", AnahtarBicimi::Video}, {"/dev/video0", AnahtarBicimi::Kamera}, {"", AnahtarBicimi::Kamera},
    };
    for (const auto& d : durumlar) EXPECT_EQ(anahtar_bicimi(d.anahtar), d.bicim) << d.anahtar;
    EXPECT_EQ(video_anahtari_dosyasi("video:"), std::string_view(""));
    EXPECT_EQ(video_anahtari_dosyasi("video:a.mp4"), std::string_view("a.mp4"));
    EXPECT_FALSE(video_anahtari_dosyasi("srt:"));
}

TEST(KaynakListesi, Bilesim) {
    std::vector<KaynakGirdisi> l;
    ek_kaynaklari_listele(l, {}, false, false, false, false);
    EXPECT_TRUE(l.empty()) << "no cameras, no media, all inputs off";

    l.push_back({"Kam", "/dev/video0", {{30, 30, 0x34323076, 1280, 720}}, KAYNAK_HARICI});
    const std::vector<MedyaOgesi> medya = {
        {"Klip", "clip.MOV", 1, true}, {"Gizli", ".mp4", 2, true}, {"Logo", "logo.png", 3, true},
        {"Eski", "medya-4.m4v", 4, false}, {"Bozuk", "a\xff.mp4", 5, true}, {"İki", "a.b.mp4", 6, true},
    };
    ek_kaynaklari_listele(l, medya, true, true, true, true);
    std::vector<std::pair<std::string, uint8_t>> beklenen = {
        {"/dev/video0", KAYNAK_HARICI}, {"video:clip.MOV", KAYNAK_VIDEO},
        {"video:medya-4.m4v", KAYNAK_VIDEO}, {"video:a.b.mp4", KAYNAK_VIDEO},
        {"telefon:", KAYNAK_TELEFON},   {"srt:", KAYNAK_SRT},
        {"ekran:0", KAYNAK_EKRAN},      {"tekrar:", KAYNAK_VIDEO},
    };
    ASSERT_EQ(l.size(), beklenen.size());
    for (size_t i = 0; i < l.size(); ++i) {
        EXPECT_EQ(l[i].anahtar, beklenen[i].first);
        EXPECT_EQ(l[i].tur, beklenen[i].second) << l[i].anahtar;
    }
    EXPECT_EQ(l[1].ad, "Klip");
    EXPECT_EQ(l[7].ad, "Anlık tekrar");

    size_t konum = 0;
    auto k = kamera_girdileri_sonraki(l, konum);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->bicimler.size(), 1u);
    EXPECT_FALSE(kamera_girdileri_sonraki(l, konum));

    auto m = medya_kaynagini_bul(l, medya, 4);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->indeks, 2u);
    EXPECT_FALSE(medya_kaynagini_bul(l, medya, 3)) << "an image is not a video";
    EXPECT_FALSE(medya_kaynagini_bul(l, medya, 99));
    EXPECT_FALSE(medya_kaynagini_bul(l, medya, 2)) << "no entry has its key";
}

TEST(KaynakListesi, AygitAdiniSadelestir) {
    struct Durum {
        const char* ad;
        const char* sonuc;
    } durumlar[] = {
        {"USB Video Device VID:046D PID:085E", "USB Video Device"},
        {"Kamera VID:XYZ PID:1", "Kamera VID:XYZ PID:1"},
        {"Cam VID:1 PID:2 ", "Cam"},
        {" VID:1 PID:2", " VID:1 PID:2"},
        {"Cam VID: PID:2", "Cam VID: PID:2"},
        {"Cam VID:1 PID:", "Cam VID:1 PID:"},
        {"Cam VID:1 PID:2x", "Cam VID:1 PID:2x"},
        {"A VID:1 B VID:2 PID:3", "A VID:1 B"},
        {"Düz ad", "Düz ad"},
    };
    for (const auto& d : durumlar) EXPECT_EQ(aygit_adini_sadelestir(d.ad), d.sonuc) << d.ad;
}

TEST(KaynakListesi, CanliKaynakSecenekleri) {
    std::vector<KaynakGirdisi> l = {
        {"Cam VID:1 PID:2", "a", {}, KAYNAK_HARICI},
        {"Cam VID:1 PID:2", "b", {}, KAYNAK_HARICI},
        {"Video", "video:x.mp4", {}, KAYNAK_VIDEO},
        {"Tek VID:A PID:B", "c", {}, KAYNAK_DAHILI},
        {"SRT girişi", "srt:", {}, KAYNAK_SRT},
    };
    const std::vector<size_t> indeksler = {0, 1, 2, 3, 4, 9};
    std::vector<std::string> adlar;
    size_t konum = 0;
    while (auto s = canli_kaynak_secenegi_sonraki(indeksler, konum, l)) adlar.push_back(s->ad);
    EXPECT_EQ(adlar, (std::vector<std::string>{"Cam VID:1 PID:2", "Cam VID:1 PID:2", "Tek", "SRT girişi"}));
    l.erase(l.begin() + 1);
    konum = 0;
    EXPECT_EQ(canli_kaynak_secenegi_sonraki(indeksler, konum, l)->ad, "Cam") << "a single such camera is shortened";
}

TEST(KaynakTuruAdi, Tablo) {
    EXPECT_EQ(kaynak_turu_adi(KAYNAK_HARICI), "HARİCİ");
    EXPECT_EQ(kaynak_turu_adi(KAYNAK_MASA_GORUNUMU), "Masa Görünümü");
    EXPECT_EQ(kaynak_turu_adi(KAYNAK_EKRAN), "ekran");
}

}  // namespace
}  // namespace yakalama
