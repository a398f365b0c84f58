// The media line's settings: the builder over an input record (the cases the window and the
// self-test meet), the frame's input taken from a real application state, and when the frame
// writes the shared record.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/hat/hat_ayarlari.h"
#include "uygulama/src/kabuk/kare/hat_adimi.h"
#include "uygulama/src/uygulayici/grafik_hazirligi.h"
#include "uygulama/src/uygulayici/hat_ayarlari_adimi.h"

namespace {

using namespace std::chrono_literals;
using hat::HatAyarlari;
using hat::HatGirdisi;

const auto kSimdi = std::chrono::steady_clock::time_point{} + 1000s;

struct Sahne {
    std::shared_ptr<yakalama::KareYuvasi> yuva[3] = {std::make_shared<yakalama::KareYuvasi>(),
                                                     std::make_shared<yakalama::KareYuvasi>(),
                                                     std::make_shared<yakalama::KareYuvasi>()};
    std::shared_ptr<yakalama::SesTamponu> ses = std::make_shared<yakalama::SesTamponu>();
    // Source 0 carries sound (a video with sound), 1 and 2 none (a camera, a silent video); 7 is
    // chosen but not open.
    HatGirdisi girdi() const {
        HatGirdisi g;
        g.acik = {{0, yuva[0], ses}, {1, yuva[1], nullptr}, {2, yuva[2], nullptr}};
        return g;
    }
};

TEST(HatAyarlariKur, Durumlar) {
    Sahne s;
    struct Durum {
        const char* ad;
        std::function<void(HatGirdisi&)> kur;
        std::function<void(const HatAyarlari&)> bak;
    };
    const Durum durumlar[] = {
        {"nothing chosen: the empty record",
         [](HatGirdisi&) {},
         [](const HatAyarlari& a) {
             EXPECT_FALSE(a.program_yuvasi || a.program_sesi || a.ikinci_yuvasi || a.gelen_yuvasi);
             EXPECT_EQ(a.gecis_turu, 255);
             EXPECT_TRUE(a.iso_girisleri.empty());
             EXPECT_EQ(a.test_tonu, 0);
         }},
        {"programme with sound",
         [](HatGirdisi& g) { g.program = 0; },
         [&](const HatAyarlari& a) {
             EXPECT_EQ(a.program_yuvasi, s.yuva[0]);
             EXPECT_EQ(a.program_sesi, s.ses);
         }},
        {"a camera or a silent video on programme gives no sound",
         [](HatGirdisi& g) { g.program = 1; },
         [&](const HatAyarlari& a) {
             EXPECT_EQ(a.program_yuvasi, s.yuva[1]);
             EXPECT_FALSE(a.program_sesi);
         }},
        {"programme not open: no slot, no sound",
         [](HatGirdisi& g) { g.program = 7; },
         [](const HatAyarlari& a) { EXPECT_FALSE(a.program_yuvasi || a.program_sesi); }},
        {"second picture in a corner with its settings",
         [](HatGirdisi& g) {
             g.program = 0, g.ikinci = 2, g.ikinci_gosterilir = true;
             g.pip_boyutu = 40, g.pip_kosesi = 1, g.yan_yana = true, g.doldur = true;
         },
         [&](const HatAyarlari& a) {
             EXPECT_EQ(a.ikinci_yuvasi, s.yuva[2]);
             EXPECT_EQ(a.pip_boyutu, 40u);
             EXPECT_EQ(a.pip_kosesi, 1);
             EXPECT_EQ(a.yan_yana, 1);
             EXPECT_EQ(a.doldur, 1);
         }},
        {"second picture without a programme",
         [](HatGirdisi& g) { g.ikinci = 2, g.ikinci_gosterilir = true; },
         [&](const HatAyarlari& a) { EXPECT_EQ(a.ikinci_yuvasi, s.yuva[2]); }},
        {"second picture equal to the programme is left out",
         [](HatGirdisi& g) { g.program = 2, g.ikinci = 2, g.ikinci_gosterilir = true; },
         [](const HatAyarlari& a) { EXPECT_FALSE(a.ikinci_yuvasi); }},
        {"second picture switched off",
         [](HatGirdisi& g) { g.program = 0, g.ikinci = 2; },
         [](const HatAyarlari& a) { EXPECT_FALSE(a.ikinci_yuvasi); }},
        {"second picture not open",
         [](HatGirdisi& g) { g.program = 0, g.ikinci = 7, g.ikinci_gosterilir = true; },
         [](const HatAyarlari& a) { EXPECT_FALSE(a.ikinci_yuvasi); }},
        {"ISO: only open choices, in their order",
         [](HatGirdisi& g) { g.iso = {{"/dev/a", 1, "Kamera A"}, {"srt:", 7, "SRT"}, {"telefon:", 2, "Telefon"}}; },
         [&](const HatAyarlari& a) {
             ASSERT_EQ(a.iso_girisleri.size(), 2u);
             EXPECT_EQ(a.iso_girisleri[0].anahtar, "/dev/a");
             EXPECT_EQ(a.iso_girisleri[0].etiket, "Kamera A");
             EXPECT_EQ(a.iso_girisleri[0].yuva, s.yuva[1]);
             EXPECT_EQ(a.iso_girisleri[1].yuva, s.yuva[2]);
         }},
        {"transition half way, wipe",
         [](HatGirdisi& g) { g.program = 0, g.gecis_hedefi = 1, g.gecis_gecen = 1.5, g.gecis_suresi = 3, g.gecis_turu = 1; },
         [&](const HatAyarlari& a) {
             EXPECT_EQ(a.gelen_yuvasi, s.yuva[1]);
             EXPECT_FLOAT_EQ(a.gecis_ilerlemesi, 0.5f);
             EXPECT_EQ(a.gecis_turu, 1);
         }},
        {"transition towards a source that is not open keeps its progress",
         [](HatGirdisi& g) { g.program = 0, g.gecis_hedefi = 7, g.gecis_gecen = 0.3, g.gecis_suresi = 1, g.gecis_turu = 2; },
         [](const HatAyarlari& a) {
             EXPECT_FALSE(a.gelen_yuvasi);
             EXPECT_NEAR(a.gecis_ilerlemesi, 0.3f, 1e-6);
             EXPECT_EQ(a.gecis_turu, 2);
         }},
        {"the test tone and the graphics pass through",
         [](HatGirdisi& g) {
             g.test_tonu = 1;
             g.grafik = grafik::GrafikDurumu{};
             g.grafik->duyuru = "Duyuru";
         },
         [](const HatAyarlari& a) {
             EXPECT_EQ(a.test_tonu, 1);
             ASSERT_TRUE(a.grafik);
             EXPECT_EQ(a.grafik->duyuru, "Duyuru");
         }},
    };
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.ad);
        HatGirdisi g = s.girdi();
        d.kur(g);
        d.bak(hat::hat_ayarlarini_kur(g));
    }
}

TEST(HatAyarlariKur, GecisOrani) {
    struct Durum {
        double gecen, sure;
        float oran;
    };
    for (const Durum& d : {Durum{1.5, 3, 0.5f}, Durum{4, 3, 1}, Durum{-1, 3, 0}, Durum{0.1, 12, 1}, Durum{0.1, 0, 1},
                           Durum{0.1, -2, 1}, Durum{0.1, NAN, 1}, Durum{INFINITY, 3, 1}, Durum{NAN, 3, 1}})
        EXPECT_FLOAT_EQ(hat::gecis_orani(d.gecen, d.sure), d.oran) << d.gecen << " / " << d.sure;
}

// A capture whose sound buffer is there, as a video player with sound reports it.
struct SesliYakalayici : yakalama::Yakalayici {
    std::shared_ptr<yakalama::SesTamponu> ses = std::make_shared<yakalama::SesTamponu>();
    std::shared_ptr<yakalama::SesTamponu> ses_tamponu() const override { return ses; }
};

yakalama::AcikKaynak acik(size_t indeks, std::unique_ptr<yakalama::Yakalayici> y = nullptr) {
    yakalama::AcikKaynak k;
    k.liste_indeksi = indeks;
    k.yuva = std::make_shared<yakalama::KareYuvasi>();
    k.yakalayici = std::move(y);
    return k;
}

// The application state's choices reach the record: the programme, its sound, the corner, the
// running transition and its style, per-source files of the live inputs while a recording runs,
// and the graphics on air.
TEST(HatAyarlariKur, UygulamaDurumundan) {
    UygulamaDurumu d;
    d.kaynaklar = {{"Kırmızı", "video:medya-1.mp4", {}, yakalama::KAYNAK_VIDEO},
                   {"Kamera", "/dev/video0", {}, yakalama::KAYNAK_HARICI},
                   {"Telefon", "telefon:", {}, yakalama::KAYNAK_TELEFON}};
    auto sesli = std::make_unique<SesliYakalayici>();
    const auto ses = sesli->ses;
    d.acik_kaynaklar.push_back(acik(0, std::move(sesli)));
    d.acik_kaynaklar.push_back(acik(1));
    d.acik_kaynaklar.push_back(acik(2));
    d.program_kaynagi = 0;
    d.pip_ikinci_kaynak = 2;
    d.pip_acik = true;
    d.pip_boyutu = 45;
    d.pip_kosesi = 0;
    d.gecis = {1, 1, 2.0f, 0.5f};
    d.gecis_bicimi = 2;
    d.iso = true;
    d.yayin_icerigi.duyuru = "Kapılar açık";
    d.yayin_icerigi.duyuru_yayinda = true;

    HatAyarlari a = kare::hat_ayarlarini_kur(d, kSimdi);
    EXPECT_EQ(a.program_yuvasi, d.acik_kaynaklar[0].yuva);
    EXPECT_EQ(a.program_sesi, ses);
    EXPECT_EQ(a.ikinci_yuvasi, d.acik_kaynaklar[2].yuva);
    EXPECT_EQ(a.pip_boyutu, 45u);
    EXPECT_EQ(a.pip_kosesi, 0);
    EXPECT_EQ(a.gelen_yuvasi, d.acik_kaynaklar[1].yuva);
    EXPECT_FLOAT_EQ(a.gecis_ilerlemesi, 0.25f);
    EXPECT_EQ(a.gecis_turu, 2);
    EXPECT_TRUE(a.iso_girisleri.empty()) << "no per-source files while nothing records";
    EXPECT_EQ(a.grafik, grafik::grafik_durumunu_hazirla(d, kSimdi));
    ASSERT_TRUE(a.grafik);

    // Recording: the live inputs get files, the video does not.
    d.kayit.asama = kayit::Bekliyor{};
    a = kare::hat_ayarlarini_kur(d, kSimdi);
    ASSERT_EQ(a.iso_girisleri.size(), 2u);
    EXPECT_EQ(a.iso_girisleri[0].anahtar, "/dev/video0");
    EXPECT_EQ(a.iso_girisleri[0].yuva, d.acik_kaynaklar[1].yuva);
    EXPECT_EQ(a.iso_girisleri[1].anahtar, "telefon:");

    // A camera on programme carries no sound; no transition, no style.
    d.program_kaynagi = 1;
    d.gecis = {};
    a = kare::hat_ayarlarini_kur(d, kSimdi);
    EXPECT_EQ(a.program_yuvasi, d.acik_kaynaklar[1].yuva);
    EXPECT_FALSE(a.program_sesi);
    EXPECT_FALSE(a.gelen_yuvasi);
    EXPECT_EQ(a.gecis_turu, 255);
}

// The per-source files of a recording carry the names the operator knows the inputs by: a
// device without its VID/PID tail, unless another device shortens to the same name.
TEST(HatAyarlariKur, IsoAdlariKisaltilir) {
    UygulamaDurumu d;
    d.kaynaklar = {{"Cam VID:046D PID:0825", "/dev/video0", {}, yakalama::KAYNAK_HARICI},
                   {"Cam VID:046D PID:0826", "/dev/video2", {}, yakalama::KAYNAK_HARICI},
                   {"USB Video Device VID:046D PID:085E", "/dev/video4", {}, yakalama::KAYNAK_HARICI},
                   {"Telefon kamerası", "telefon:", {}, yakalama::KAYNAK_TELEFON}};
    for (size_t i : {3u, 2u, 0u, 1u}) d.acik_kaynaklar.push_back(acik(i));
    d.program_kaynagi = 2;
    d.iso = true;
    d.kayit.asama = kayit::Bekliyor{};
    const HatAyarlari a = kare::hat_ayarlarini_kur(d, kSimdi);
    std::vector<std::string> etiketler;
    for (const auto& g : a.iso_girisleri) etiketler.push_back(g.etiket);
    EXPECT_EQ(etiketler, (std::vector<std::string>{"Cam VID:046D PID:0825", "Cam VID:046D PID:0826", "USB Video Device",
                                                   "Telefon kamerası"}));
}

struct HatliDurum {
    UygulamaDurumu d;
    kanal::Alici<hat::HatKomutu> komutlar;
    HatliDurum() {
        auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
        auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
        auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
        komutlar = std::move(ka);
        d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));
        d.kaynaklar = {{"Kamera", "/dev/video0", {}, yakalama::KAYNAK_HARICI}};
        d.acik_kaynaklar.push_back(acik(0));
        d.program_kaynagi = 0;
    }
    HatAyarlari paylasilan() { return hat::hat_ayarlarini_oku(*d.hat->ayarlar()); }
};

// The frame writes the record only while something records, streams or is monitored; graphics
// and sources go together.
TEST(HatAyarlariKur, KareYalnizcaCikisVarkenYazar) {
    {
        UygulamaDurumu bos;
        kare::hat_ayarlarini_tazele(bos, kSimdi);  // no line: nothing to do
    }
    HatliDurum h;
    h.d.yayin_icerigi.duyuru = "Kapılar açık";
    h.d.yayin_icerigi.duyuru_yayinda = true;
    kare::hat_ayarlarini_tazele(h.d, kSimdi);
    EXPECT_FALSE(h.paylasilan().program_yuvasi) << "idle: the shared settings stay as they were";
    EXPECT_FALSE(h.paylasilan().grafik);

    const std::function<void(UygulamaDurumu&, bool)> durumlar[] = {
        [](UygulamaDurumu& d, bool a) { d.kayit.asama = a ? kayit::KayitAsamasi{kayit::Kayitta{kSimdi}} : kayit::Bosta{}; },
        [](UygulamaDurumu& d, bool a) { d.yayin.asama = a ? yayin::YayinAsamasi{yayin::Baglaniyor{}} : yayin::Bosta{}; },
        [](UygulamaDurumu& d, bool a) { d.ortak_ses.kuyruk->etkinlestir(a); },
    };
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        SCOPED_TRACE(i);
        hat::hat_ayarlarini_yaz(*h.d.hat->ayarlar(), {});
        durumlar[i](h.d, true);
        kare::hat_ayarlarini_tazele(h.d, kSimdi);
        HatAyarlari a = h.paylasilan();
        EXPECT_EQ(a.program_yuvasi, h.d.acik_kaynaklar[0].yuva);
        ASSERT_TRUE(a.grafik);
        EXPECT_EQ(a.grafik, grafik::grafik_durumunu_hazirla(h.d, kSimdi));
        durumlar[i](h.d, false);
    }
}

// Monitor on with no microphone and nothing going out: the next frame switches it off and empties
// the queue; with a recording running it stays.
TEST(HatAyarlariKur, GereksizKulaklikKapanir) {
    UygulamaDurumu d;
    auto& kuyruk = *d.ortak_ses.kuyruk;
    kuyruk.etkinlestir(true);
    d.kayit.asama = kayit::Kayitta{kSimdi};
    kare::hat_olaylarini_isle(d, kSimdi);
    EXPECT_TRUE(kuyruk.acik());
    d.kayit.asama = kayit::Bosta{};
    const float ornek[4] = {0.5f, 0.5f, 0.5f, 0.5f};
    kuyruk.ekle(ornek);
    ASSERT_EQ(kuyruk.boyut(), 4u);
    kare::hat_olaylarini_isle(d, kSimdi);
    EXPECT_FALSE(kuyruk.acik());
    EXPECT_EQ(kuyruk.boyut(), 0u);
    EXPECT_FALSE(d.kulaklik);
}

}  // namespace
