#include "yakalama/kare_yuvasi.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "yakalama/goruntu_ayari.h"

namespace yakalama {
namespace {

std::shared_ptr<const YakalamaKaresi> gri(uint32_t w, uint32_t h, uint8_t y) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2, 128);
    std::fill_n(b.begin(), size_t(w) * h, y);
    return kare_yap(std::move(b), w, h);
}

TEST(KareYuvasi, BosYuvadaKareYokSayaclarSifir) {
    KareYuvasi y;
    auto a = y.kareyi_al();
    EXPECT_FALSE(a.kirik);
    EXPECT_EQ(a.kare, nullptr);
    EXPECT_EQ(y.teslim.load(), 0u);
    EXPECT_EQ(y.beklenen_bicim, 0x34323076u);
    EXPECT_EQ(y.kirpma.load(), 0u);
    EXPECT_EQ(y.renk.load(), 0u);
    EXPECT_EQ(y.cevirme.load(), 0u);
}

TEST(KareYuvasi, IkiKoymadaOkuyucuIkinciyiGorur) {
    KareYuvasi y;
    auto k1 = gri(4, 2, 10), k2 = gri(4, 2, 20);
    y.kare_koy(k1);
    y.kare_koy(k2);
    auto a = y.kareyi_al();
    EXPECT_EQ(a.kare, k2);
    EXPECT_EQ(y.teslim.load(), 2u);
    EXPECT_EQ(y.kopyasiz.load(), 2u);
    EXPECT_EQ(y.dusen.load(), 0u);
    EXPECT_EQ(k1.use_count(), 1) << "the replaced picture is released by the slot";
}

TEST(KareYuvasi, KirikKilitteEskiKareKalirSayaclarYinede) {
    KareYuvasi y;
    auto k1 = gri(4, 2, 10);
    y.kare_koy(k1);
    y.kir();
    y.kare_koy(gri(4, 2, 20));
    EXPECT_EQ(y.teslim.load(), 2u);
    EXPECT_EQ(y.kopyasiz.load(), 2u);
    auto a = y.kareyi_al();
    EXPECT_TRUE(a.kirik);
    EXPECT_EQ(a.kare, nullptr);
    EXPECT_EQ(k1.use_count(), 2) << "the earlier picture stays held";
}

TEST(KirikKilit, IstisnaKilidiKirar) {
    KirikKilit k;
    try {
        auto b = k.kilitle();
        throw std::runtime_error("yarıda");
    } catch (const std::runtime_error&) {
    }
    EXPECT_TRUE(k.kirik());
    // A guard destroyed normally while an older exception is in flight does not break it.
    KirikKilit k2;
    struct Yikici {
        KirikKilit* k;
        ~Yikici() { auto b = k->kilitle(); }
    };
    try {
        Yikici y{&k2};
        throw 1;
    } catch (int) {
    }
    EXPECT_FALSE(k2.kirik());
}

TEST(KareYuvasi, BicimHatasiVeTekrarSayilari) {
    KareYuvasi y;
    y.bicim_hatasi_say(kBicimNV12);
    y.bicim_hatasi_say(0);  // the player records no code
    y.dusen_say();
    y.tekrar_say();
    EXPECT_EQ(y.bicim_hatali.load(), 2u);
    EXPECT_EQ(y.son_reddedilen_bicim.load(), 0x4E563132u);
    EXPECT_EQ(y.dusen.load(), 1u);
    EXPECT_EQ(y.teslim.load(), 1u);
    EXPECT_EQ(y.kareyi_al().kare, nullptr);
}

TEST(KareYap, BoyutKurallari) {
    struct Durum {
        uint32_t w, h;
        size_t bayt;
        bool olur;
    } durumlar[] = {
        {4, 2, 12, true},  {2, 2, 6, true},   {3, 2, 9, false}, {4, 3, 18, false},
        {0, 0, 0, false},  {4, 2, 11, false}, {4, 2, 13, false},
    };
    for (const auto& d : durumlar) {
        auto k = kare_yap(std::vector<uint8_t>(d.bayt), d.w, d.h);
        EXPECT_EQ(k != nullptr, d.olur) << d.w << "x" << d.h << " " << d.bayt;
    }
}

// A producer's pool must never hand out the bytes of a picture a reader still holds, and must give
// the bytes back once the last reader lets go, on whichever thread that is.
TEST(BaytHavuzu, OkunanKareninBaytlariVerilmezBirakilaniGeriGelir) {
    auto havuz = std::make_shared<kare::BaytHavuzu>(2);
    auto ilk = havuz->al(12);
    ASSERT_EQ(ilk.size(), 12u);
    std::fill(ilk.begin(), ilk.end(), uint8_t(7));
    const uint8_t* ilk_adres = ilk.data();
    auto k = kare_yap(std::move(ilk), 4, 2, havuz);
    ASSERT_TRUE(k);
    KareYuvasi y;
    y.kare_koy(k);
    auto okuyucu = y.kareyi_al().kare;
    k.reset();
    y.kare_koy(nullptr);
    auto ikinci = havuz->al(12);
    EXPECT_NE(ikinci.data(), ilk_adres) << "okuyucunun tuttuğu kare verildi";
    EXPECT_EQ(okuyucu->baytlar, std::vector<uint8_t>(12, 7));
    std::thread([&] { okuyucu.reset(); }).join();
    EXPECT_EQ(havuz->bekleyen(), 1u);
    auto ucuncu = havuz->al(12);
    EXPECT_EQ(ucuncu.data(), ilk_adres);
    EXPECT_EQ(ucuncu.size(), 12u);
    // Another size is still exactly that size; a refused picture returns nothing to the pool.
    EXPECT_EQ(havuz->al(18).size(), 18u);
    EXPECT_FALSE(kare_yap(std::vector<uint8_t>(11), 4, 2, havuz));
    EXPECT_EQ(havuz->bekleyen(), 0u);
    // At most the pool's limit is kept.
    for (int i = 0; i < 4; ++i) (void)kare_yap(havuz->al(12), 4, 2, havuz);
    EXPECT_LE(havuz->bekleyen(), 2u);
    std::vector<std::shared_ptr<const YakalamaKaresi>> tutulan;
    for (int i = 0; i < 4; ++i) tutulan.push_back(kare_yap(std::vector<uint8_t>(12), 4, 2, havuz));
    tutulan.clear();
    EXPECT_EQ(havuz->bekleyen(), 2u);
}

struct TestGpu : KareGpuParcasi {};

TEST(YakalamaKaresi, GpuParcasiAygitaGore) {
    auto k = gri(4, 2, 1);
    int a1 = 0, a2 = 0;
    auto p = std::make_shared<TestGpu>();
    p->aygit = &a1;
    k->gpu_parcasi_koy(p);
    EXPECT_EQ(k->gpu_parcasi(&a1), p);
    EXPECT_EQ(k->gpu_parcasi(&a2), nullptr);
    auto q = std::make_shared<TestGpu>();
    q->aygit = &a2;
    k->gpu_parcasi_koy(q);
    EXPECT_EQ(k->gpu_parcasi(&a1), nullptr);
    EXPECT_EQ(p.use_count(), 1);
}

TEST(GoruntuAyari, CevirmeBayti) {
    struct Durum {
        uint8_t ayna, dondur, beklenen;
    } durumlar[] = {{0, 0, 0}, {1, 0, 1}, {1, 1, 2}, {0, 1, 3}};
    for (const auto& d : durumlar) {
        KaynakGoruntuAyari a;
        a.ayna = d.ayna;
        a.dondur_180 = d.dondur;
        EXPECT_EQ(a.cevirme_bayti(), d.beklenen) << int(d.ayna) << int(d.dondur);
    }
}

TEST(GoruntuAyari, KirpmaVeRenkSinirlari) {
    KaynakGoruntuAyari a;
    a.kirp_sol = 55;
    a.kirp_ust = 40;
    a.kirp_sag = 41;
    a.kirp_alt = 3;
    a.parlaklik = -80;
    a.kontrast = 50;
    a.doygunluk = 127;
    EXPECT_EQ(a.kirpma_degeri(), 40u | 40u << 8 | 40u << 16 | 3u << 24);
    EXPECT_EQ(a.renk_degeri(), uint32_t(uint8_t(-50)) | 50u << 8 | 50u << 16);
    EXPECT_EQ(kirpmayi_sinirla(0xFFFF0A37u), 0x28280A28u);

    KareYuvasi y;
    EXPECT_TRUE(goruntu_ayarini_yuvaya_yaz(y, &a));
    EXPECT_EQ(y.kirpma.load() & 0xFF, 40u) << "crop 55 % on the left: the slot holds 40";
    EXPECT_FALSE(goruntu_ayarini_yuvaya_yaz(y, &a)) << "nothing changed";
    EXPECT_TRUE(goruntu_ayarini_yuvaya_yaz(y, nullptr));
    EXPECT_EQ(y.kirpma.load(), 0u);
    EXPECT_EQ(y.renk.load(), 0u);
    EXPECT_EQ(y.cevirme.load(), 0u);
}

TEST(GoruntuAyari, ListeAnahtarBasinaBirNotrYok) {
    GoruntuAyarListesi l;
    KaynakGoruntuAyari ayna;
    ayna.ayna = 1;
    KaynakGoruntuAyari kirp;
    kirp.kirp_sol = 10;
    kaynak_goruntu_ayari_koy(l, "a", ayna);
    kaynak_goruntu_ayari_koy(l, "b", kirp);
    kaynak_goruntu_ayari_koy(l, "a", kirp);  // a changed key moves to the end
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].first, "b");
    EXPECT_EQ(l[1].first, "a");
    EXPECT_EQ(*kaynak_goruntu_ayari_bul(l, "a"), kirp);
    kaynak_goruntu_ayari_koy(l, "a", KaynakGoruntuAyari{});
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(kaynak_goruntu_ayari_bul(l, "a"), nullptr);
    EXPECT_EQ(kaynak_goruntu_ayari_bul(l, "A"), nullptr) << "keys are case-sensitive";
}

}  // namespace
}  // namespace yakalama
