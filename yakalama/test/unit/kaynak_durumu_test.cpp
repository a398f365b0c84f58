#include "yakalama/kaynak_durumu.h"

#include <gtest/gtest.h>

namespace yakalama {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const YakalamaKaresi> kare(uint32_t w, uint32_t h, std::function<uint8_t(uint32_t, uint32_t)> luma) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2, 128);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[size_t(y) * w + x] = luma(x, y);
    return kare_yap(std::move(b), w, h);
}

AcikKaynak yeni_kaynak() {
    AcikKaynak k;
    k.ad = "Kam";
    k.yuva = std::make_shared<KareYuvasi>();
    k.iddia_edilen_hiz = 30;
    return k;
}

TEST(KaynakDurumu, AkisVeMetinler) {
    const Ani t0 = simdi();
    {  // one stamp: no rate yet
        AcikKaynak k = yeni_kaynak();
        k.yuva->kare_koy(kare(4, 2, [](auto, auto) { return 100; }));
        ASSERT_TRUE(kaynagi_olc(k, t0));
        EXPECT_FALSE(kaynagi_olc(k, t0 + 5ms)) << "same delivered count: nothing measured";
        auto d = kaynak_durumu(k, t0 + 10ms);
        EXPECT_EQ(d.akis.durum, 0);
        EXPECT_EQ(kaynak_durum_metni(&d), std::make_pair(std::string("Kare bekleniyor"), kRenkBekliyor));
        EXPECT_EQ(kaynak_hizi_metni(d.akis, 30).first, "—");
        EXPECT_FALSE(kaynak_sorunlu_mu(false, d));
    }
    {  // 30 stamps 1/30 s apart
        AcikKaynak k = yeni_kaynak();
        for (int i = 0; i < 30; ++i) {
            k.yuva->kare_koy(kare(4, 2, [](auto, auto) { return 100; }));
            kaynagi_olc(k, t0 + i * 1'000'000'000ns / 30);
        }
        auto d = kaynak_durumu(k, t0 + 1s);
        EXPECT_EQ(d.akis.durum, 1);
        EXPECT_NEAR(d.akis.hiz, 30.0, 1e-6);
        EXPECT_EQ(kaynak_durum_metni(&d), std::make_pair(std::string("Akış var · 30.0 fps"), kRenkAkiyor));
        EXPECT_EQ(kaynak_hizi_metni(d.akis, 30), std::make_pair(std::string("30.0"), false));
        // a stall: 2.5 s without a picture
        auto s = kaynak_durumu(k, t0 + 29 * 1'000'000'000ns / 30 + 2500ms);
        EXPECT_EQ(s.akis.durum, 2);
        EXPECT_EQ(kaynak_durum_metni(&s), std::make_pair(std::string("AKIŞ DURDU"), kRenkDurdu));
        EXPECT_EQ(kaynak_hizi_metni(s.akis, 30), std::make_pair(std::string("AKIŞ DURDU — 2.5 sn kare gelmedi"), true));
        EXPECT_EQ(akis_durdu_uyarisi(s.akis),
                  "AKIŞ DURDU — 2.5 saniyedir kare gelmiyor. Kaynak çıkarılmış, uyku moduna girmiş ya da uygulaması "
                  "kapanmış olabilir.");
        EXPECT_TRUE(kaynak_sorunlu_mu(false, s));
        // the picture after the gap empties the ring: state 0 until the second new picture
        k.yuva->kare_koy(kare(4, 2, [](auto, auto) { return 100; }));
        kaynagi_olc(k, t0 + 5s);
        EXPECT_EQ(kaynak_durumu(k, t0 + 5s).akis.durum, 0);
    }
    EXPECT_EQ(kaynak_durum_metni(nullptr), std::make_pair(std::string("Kaynak açık değil"), kRenkKapali));
}

TEST(KaynakDurumu, HizUyarisi) {
    struct Durum {
        double olculen, iddia;
        const char* metin;
        bool uyarir;
    } durumlar[] = {
        {22.4, 30, "22.4 (30 bekleniyordu)", true},
        {22.6, 30, "22.6", false},
        {10, 29.97, "10.0 (29.97 bekleniyordu)", true},
        {10, 0, "10.0", false},
        {38, 30, "38.0 (30 bekleniyordu)", true},
    };
    for (const auto& d : durumlar) {
        Akis a{1, d.olculen, 0.1};
        EXPECT_EQ(kaynak_hizi_metni(a, d.iddia), std::make_pair(std::string(d.metin), d.uyarir)) << d.olculen;
        KaynakDurumu s;
        s.akis = a;
        s.iddia_edilen_hiz = d.iddia;
        EXPECT_EQ(kaynak_sorunlu_mu(false, s), d.uyarir);
    }
}

TEST(KaynakDurumu, SiyahKareSeviyeleri) {
    struct Durum {
        const char* ad;
        std::function<uint8_t(uint32_t, uint32_t)> luma;
        uint8_t seviye;
        const char* uzun;
    } durumlar[] = {
        {"mercek kapalı", [](uint32_t x, uint32_t y) { return uint8_t(16 + (x / 16 + y / 16) % 4); }, 2,
         "kare siyah ama gürültülü — sensör çalışıyor, mercek kapalı olabilir"},
        {"tekdüze gri", [](auto, auto) { return uint8_t(128); }, 3,
         "tampon tekdüze — kare sensörden gelmemiş olabilir (yer tutucu)"},
        {"normal", [](uint32_t x, uint32_t) { return uint8_t(x * 5); }, 1, nullptr},
        // only the sampled pixels count: bright pixels off the 16-grid leave a dark picture dark
        {"ızgara dışı", [](uint32_t x, uint32_t y) { return uint8_t(x % 16 || y % 16 ? 235 : 17 + x / 16 % 2); }, 2,
         "kare siyah ama gürültülü — sensör çalışıyor, mercek kapalı olabilir"},
    };
    const Ani t0 = simdi();
    for (const auto& d : durumlar) {
        AcikKaynak k = yeni_kaynak();
        auto resim = kare(48, 34, d.luma);
        for (int i = 1; i <= 30; ++i) {
            k.yuva->kare_koy(resim);
            kaynagi_olc(k, t0 + i * 33ms);
            if (i < 30) {
                EXPECT_EQ(k.siyah_seviyesi, 0) << "sampled only at a multiple of 30";
            }
        }
        EXPECT_EQ(k.siyah_seviyesi, d.seviye) << d.ad;
        auto s = kaynak_durumu(k, t0 + 1s);
        auto uzun = siyah_kare_uzun(s);
        EXPECT_EQ(uzun.has_value(), d.uzun != nullptr) << d.ad;
        if (d.uzun) {
            EXPECT_EQ(*uzun, d.uzun);
            EXPECT_EQ(siyah_kare_kisa(s), "sinyal yok?");
            EXPECT_TRUE(kaynak_sorunlu_mu(false, s));
        }
    }
}

struct BitmisVideo : Yakalayici {
    bool video_bitti() const override { return true; }
};

TEST(KaynakDurumu, BitenVideoVeCokmusYuva) {
    AcikKaynak k = yeni_kaynak();
    k.yakalayici = std::make_unique<BitmisVideo>();
    k.yuva->dusen_say();
    auto d = kaynak_durumu(k, simdi());
    EXPECT_EQ(kaynak_durum_metni(&d), std::make_pair(std::string("Video bitti"), kRenkBitti));
    EXPECT_FALSE(kaynak_sorunlu_mu(false, d)) << "an ended video never makes the verdict true";
    EXPECT_TRUE(kaynak_sorunlu_mu(true, d));

    AcikKaynak c = yeni_kaynak();
    c.yuva->kare_koy(kare(4, 2, [](auto, auto) { return 1; }));
    c.yuva->kir();
    c.yuva->kare_koy(kare(4, 2, [](auto, auto) { return 1; }));
    EXPECT_FALSE(kaynagi_olc(c, simdi()));
    EXPECT_EQ(c.not_metni, kCokmusYuvaNotu);
    EXPECT_EQ(c.son_gorulen_teslim, 0u);

    AcikKaynak b = yeni_kaynak();
    b.yuva->bicim_hatasi_say(kBicimNV12);
    EXPECT_TRUE(kaynak_sorunlu_mu(false, kaynak_durumu(b, simdi())));
}

}  // namespace
}  // namespace yakalama
