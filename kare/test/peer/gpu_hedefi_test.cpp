// The programme target and its read-back on an EGL surfaceless context (Mesa; llvmpipe here).
#include "kare/sistem/gpu_hedefi.h"
#include "kare/kodlayici_karesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>

using namespace kare::sistem;

namespace {

// One context for the whole program: the register keeps every device alive anyway.
GpuAygiti& aygit() {
    static GpuAygiti a = [] {
        auto b = gpu::Baglam::olustur();
        if (!b) {
            ADD_FAILURE() << b.hata();
            return GpuAygiti{};
        }
        kuyruk_kaydet(*b, *b);
        return *b;
    }();
    return a;
}

class GpuHedefi : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(aygit());
        ASSERT_TRUE(aygit()->gecerli_yap());
    }
};

// Paints the four quadrants as the picture shows them: red top left, green top right, blue bottom
// left, white bottom right. The target is GL-upright, so the top half is at the high rows.
void dortlu_ciz(const HedefDokusu& d) {
    const GLint w = GLint(d.genislik), h = GLint(d.yukseklik);
    glBindFramebuffer(GL_FRAMEBUFFER, d.cerceve.ad());
    glViewport(0, 0, w, h);
    glEnable(GL_SCISSOR_TEST);
    struct {
        GLint x, y;
        float r, g, b;
    } const parcalar[] = {{0, h / 2, 1, 0, 0}, {w / 2, h / 2, 0, 1, 0}, {0, 0, 0, 0, 1}, {w / 2, 0, 1, 1, 1}};
    for (const auto& p : parcalar) {
        glScissor(p.x, p.y, w / 2, h / 2);
        glClearColor(p.r, p.g, p.b, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

// Both ways of reading give the same picture: straight into memory with the driver turning the
// rows (Mesa here), and through the pixel-pack buffer with the rows turned by hand (other drivers);
// in BGRA, or in the order the driver keeps the target in, which it reports.
TEST_F(GpuHedefi, DortluGeriOkumaSikiBgraVeUstSatirIlk) {
    struct Durum {
        uint32_t w;
        bool ters, kendi_sirasi;
    // Targets are pooled by size: the straight reads of a size come before its buffered ones.
    } const durumlar[] = {{1000, true, false}, {1920, true, false}, {64, true, false}, {1000, true, true},
                          {1000, false, false}, {64, false, false}, {64, false, true}};
    for (const auto& [w, ters, kendi_sirasi] : durumlar) {
        SCOPED_TRACE(std::to_string(w) + (ters ? " doğrudan" : " tampondan") + (kendi_sirasi ? " kendi sırası" : ""));
        const uint32_t h = 200;
        HedefYuvasi yuva;
        auto d = kodlayici_hedefi_al(aygit(), yuva, w, h);
        ASSERT_TRUE(d);
        dortlu_ciz(*d);
        auto sira = kare::donustur::PikselSirasi::Bgra;
        auto p = hedefi_indir(yuva, w, h, 1000, {}, ters, kendi_sirasi ? &sira : nullptr);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->size(), size_t(w) * 4 * h) << w;  // 1000 wide: 4,000 bytes a row, no padding
        // Read straight, the target keeps no staging buffer of its own.
        if (ters && aygit()->ters_okuma_var()) {
            EXPECT_FALSE(d->indirme_tamponu);
        }
        const bool rgba = sira == kare::donustur::PikselSirasi::Rgba;
        auto piksel = [&](uint32_t x, uint32_t y) {
            const uint8_t* q = p->data() + (size_t(y) * w + x) * 4;
            return rgba ? std::vector<int>{q[2], q[1], q[0], q[3]} : std::vector<int>{q[0], q[1], q[2], q[3]};
        };
        EXPECT_EQ(piksel(0, 0), (std::vector<int>{0, 0, 255, 255})) << "kırmızı sol üstte";
        EXPECT_EQ(piksel(w - 1, 0), (std::vector<int>{0, 255, 0, 255}));
        EXPECT_EQ(piksel(0, h - 1), (std::vector<int>{255, 0, 0, 255}));
        EXPECT_EQ(piksel(w - 1, h - 1), (std::vector<int>{255, 255, 255, 255}));
        EXPECT_EQ(piksel(w / 2 - 1, h / 2 - 1), (std::vector<int>{0, 0, 255, 255}));
        EXPECT_EQ(piksel(w / 2, h / 2), (std::vector<int>{255, 255, 255, 255}));
        hedefi_havuza_birak(yuva);
    }
}

// A rectangle across the quadrants' corner, read both ways, comes back top row first with the
// quadrants where the picture has them; a rectangle not wholly inside the target gives nothing.
TEST_F(GpuHedefi, AlanGeriOkumaUstSatirIlk) {
    const uint32_t w = 64, h = 40;
    const kare::donustur::PikselAlani alan{w / 2 - 3, h / 2 - 5, 10, 7};
    for (bool ters : {true, false}) {
        SCOPED_TRACE(ters ? "doğrudan" : "tampondan");
        HedefYuvasi yuva;
        auto d = kodlayici_hedefi_al(aygit(), yuva, w, h);
        ASSERT_TRUE(d);
        dortlu_ciz(*d);
        auto sira = kare::donustur::PikselSirasi::Bgra;
        auto p = alani_indir(yuva, w, h, alan, {}, &sira, 1000, ters);
        ASSERT_TRUE(p);
        ASSERT_EQ(p->size(), size_t(alan.genislik) * 4 * alan.yukseklik);
        const bool rgba = sira == kare::donustur::PikselSirasi::Rgba;
        auto piksel = [&](uint32_t x, uint32_t y) {
            const uint8_t* q = p->data() + (size_t(y) * alan.genislik + x) * 4;
            return rgba ? std::vector<int>{q[2], q[1], q[0]} : std::vector<int>{q[0], q[1], q[2]};
        };
        for (uint32_t y = 0; y < alan.yukseklik; ++y)
            for (uint32_t x = 0; x < alan.genislik; ++x) {
                const bool ust = alan.y + y < h / 2, sol = alan.x + x < w / 2;
                const std::vector<int> beklenen = ust ? (sol ? std::vector<int>{0, 0, 255} : std::vector<int>{0, 255, 0})
                                                      : (sol ? std::vector<int>{255, 0, 0} : std::vector<int>{255, 255, 255});
                EXPECT_EQ(piksel(x, y), beklenen) << x << "," << y;
            }
        for (kare::donustur::PikselAlani disari :
             {kare::donustur::PikselAlani{w - 4, 0, 5, 2}, {0, h - 1, 2, 2}, {w, 0, 1, 1}, {0, 0, 0, 3}})
            EXPECT_FALSE(alani_indir(yuva, w, h, disari, {}, &sira, 1000, ters));
        hedefi_havuza_birak(yuva);
    }
}

TEST_F(GpuHedefi, AyniKaredeIkiIstekAyniDoku) {
    HedefYuvasi yuva;
    auto a = kodlayici_hedefi_al(aygit(), yuva, 320, 180);
    auto b = kodlayici_hedefi_al(aygit(), yuva, 320, 180);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    hedefi_havuza_birak(yuva);
}

TEST_F(GpuHedefi, AyniBoyuttaOnTikTekDoku) {
    const uint64_t once = olusturulan_hedef_sayisi();
    for (int i = 0; i < 10; ++i) {
        HedefYuvasi yuva;
        ASSERT_TRUE(kodlayici_hedefi_al(aygit(), yuva, 640, 362));
        hedefi_havuza_birak(yuva);
    }
    EXPECT_EQ(olusturulan_hedef_sayisi() - once, 1u);
}

TEST_F(GpuHedefi, DokuzuncuBosHedefSerbestBirakilir) {
    std::vector<HedefYuvasi> yuvalar(9);
    for (auto& y : yuvalar) ASSERT_TRUE(kodlayici_hedefi_al(aygit(), y, 48, 30));
    const size_t once = havuzdaki_hedef_sayisi();
    ASSERT_LE(once, 8u);
    for (auto& y : yuvalar) hedefi_havuza_birak(y);
    EXPECT_EQ(havuzdaki_hedef_sayisi(), 8u);
    aygit()->bekleyenleri_sil();
}

TEST_F(GpuHedefi, KayitsizAygitHedefAlamaz) {
    auto baska = gpu::Baglam::olustur();
    ASSERT_TRUE(baska) << baska.hata();
    HedefYuvasi yuva;
    EXPECT_FALSE(kodlayici_hedefi_al(*baska, yuva, 64, 64));
    EXPECT_FALSE(kuyruk_bul(*baska));
    ASSERT_TRUE(aygit()->gecerli_yap());
}

TEST_F(GpuHedefi, AyniAygitIkiKezKaydedilinceIlkKuyrukKalir) {
    auto baska = gpu::Baglam::olustur();
    ASSERT_TRUE(baska);
    ASSERT_TRUE(aygit()->gecerli_yap());
    kuyruk_kaydet(aygit(), *baska);
    EXPECT_EQ(kuyruk_bul(aygit()), aygit());
}

TEST_F(GpuHedefi, BoyuBaskaOkumaVeBosYuvaHicbirSeyVermez) {
    HedefYuvasi bos;
    EXPECT_FALSE(hedefi_indir(bos, 64, 64));
    HedefYuvasi yuva;
    ASSERT_TRUE(kodlayici_hedefi_al(aygit(), yuva, 64, 64));
    EXPECT_FALSE(hedefi_indir(yuva, 65, 64));
    hedefi_havuza_birak(yuva);
}

TEST_F(GpuHedefi, BaskaIsParcacigindaBirakilanDokuSahibininKuyruguylaSilinir) {
    GLuint ad = 0;
    glGenTextures(1, &ad);
    glBindTexture(GL_TEXTURE_2D, ad);
    glBindTexture(GL_TEXTURE_2D, 0);
    ASSERT_TRUE(glIsTexture(ad));
    gpu::Nesne n = aygit()->sar(gpu::Nesne::Tur::Doku, ad);
    std::thread([n = std::move(n)]() mutable { n.sifirla(); }).join();
    EXPECT_TRUE(glIsTexture(ad)) << "başka iş parçacığı GL nesnesi silmemeli";
    aygit()->bekleyenleri_sil();
    EXPECT_FALSE(glIsTexture(ad));
}

// The record of what was drawn since the last whole clear: whatever it joins, every pixel added
// stays inside one of its few rectangles. A record over the whole target, or of a target handed to
// a caller that keeps none, is unknown, so the next clear is whole.
TEST_F(GpuHedefi, CizimIziEklenenHerPikseliTutar) {
    const uint32_t W = 320, H = 180;
    HedefYuvasi yuva;
    auto d = kodlayici_hedefi_al(aygit(), yuva, W, H, GL_RGBA8, true);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->iz.biliniyor()) << "yeni hedefin kaydı bilinmez";
    glBindFramebuffer(GL_FRAMEBUFFER, d->cerceve.ad());
    auto icinde = [&](int32_t x, int32_t y) {
        for (const auto& a : d->iz.alanlar())
            if (x >= a.x && x < a.x + a.w && y >= a.y && y < a.y + a.h) return true;
        return false;
    };
    std::mt19937 r(7);
    std::uniform_int_distribution<int32_t> konum(-30, 330), boy(1, 24);
    int bilinen = 0;
    for (int tur = 0; tur < 40; ++tur) {
        d->iz.temizle();
        ASSERT_TRUE(d->iz.biliniyor());
        EXPECT_TRUE(d->iz.alanlar().empty());
        std::vector<HedefAlani> eklenen;
        for (int i = 0; i < 16; ++i) {
            const HedefAlani a{konum(r), konum(r) * 9 / 16, boy(r), boy(r)};
            d->iz.ekle(a, W, H);
            eklenen.push_back(a);
        }
        if (!d->iz.biliniyor()) continue;
        ++bilinen;
        EXPECT_LE(d->iz.alanlar().size(), 8u);
        int disarida = 0;
        for (const auto& a : eklenen)
            for (int32_t y = std::max(a.y, 0); y < std::min<int32_t>(a.y + a.h, H); ++y)
                for (int32_t x = std::max(a.x, 0); x < std::min<int32_t>(a.x + a.w, W); ++x) disarida += !icinde(x, y);
        EXPECT_EQ(disarida, 0) << "tur " << tur;
    }
    EXPECT_GT(bilinen, 10);

    d->iz.temizle();
    d->iz.ekle({0, 0, int32_t(W) / 2, int32_t(H)}, W, H);
    EXPECT_TRUE(d->iz.biliniyor());
    d->iz.ekle({int32_t(W) / 2 - 4, -5, int32_t(W), int32_t(H) + 10}, W, H);
    EXPECT_FALSE(d->iz.biliniyor()) << "bütün hedef yazıldı";

    d->iz.temizle();
    d->iz.ekle({10, 10, 5, 5}, W, H);
    ASSERT_TRUE(kodlayici_hedefi_al(aygit(), yuva, W, H, GL_RGBA8, true));
    EXPECT_TRUE(d->iz.biliniyor()) << "kaydı tutan alıcıya";
    ASSERT_TRUE(kodlayici_hedefi_al(aygit(), yuva, W, H));
    EXPECT_FALSE(d->iz.biliniyor()) << "kayıt tutmayan alıcıya";
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    hedefi_havuza_birak(yuva);
}

TEST_F(GpuHedefi, BaglamGecerliDegilkenGeriOkumaHicbirSeyVermez) {
    HedefYuvasi yuva;
    ASSERT_TRUE(kodlayici_hedefi_al(aygit(), yuva, 32, 32));
    std::optional<std::vector<uint8_t>> sonuc = std::vector<uint8_t>{1};
    std::thread([&] { sonuc = hedefi_indir(yuva, 32, 32); }).join();
    EXPECT_FALSE(sonuc);
    hedefi_havuza_birak(yuva);
}

TEST_F(GpuHedefi, ProgramKaresiNv12ninTekGeriOkumasiHedeftenGelir) {
    auto kk = kare::yeni_kodlayici_karesi(64, 64);
    auto d = kodlayici_hedefi_al(aygit(), kk->hedef_yuvasi(), 64, 64);
    ASSERT_TRUE(d);
    dortlu_ciz(*d);
    const size_t once = havuzdaki_hedef_sayisi();
    auto a = kk->nv12_al(64, 64);
    auto b = kk->nv12_al(32, 32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(kk->indirme_sayisi(), 1u);
    // Red top left is Y 63, white bottom right Y 235 (BT.709, limited range).
    EXPECT_NEAR((**a)[0], 63, 2);
    EXPECT_NEAR((**a)[64 * 64 - 1], 235, 2);
    // Read back, the frame needs its target no more: it is in the pool while the frame lives on.
    EXPECT_EQ(havuzdaki_hedef_sayisi(), std::min<size_t>(once + 1, 8)) << "okunan kare hedefini havuza verir";
    kk.reset();
    EXPECT_EQ(havuzdaki_hedef_sayisi(), std::min<size_t>(once + 1, 8));
}

// A buffer of the picture's size is filled in place (same memory, every old byte overwritten); one
// of another size is only a start and still gives the exact picture.
TEST_F(GpuHedefi, VerilenTamponYerindeDoldurulur) {
    const uint32_t w = 64, h = 32;
    HedefYuvasi yuva;
    auto d = kodlayici_hedefi_al(aygit(), yuva, w, h);
    ASSERT_TRUE(d);
    dortlu_ciz(*d);
    for (size_t boyut : {size_t(w) * h * 4, size_t(10), size_t(w) * h * 8}) {
        std::vector<uint8_t> tampon(boyut, 0x5A);
        const uint8_t* eski = tampon.data();
        auto p = hedefi_indir(yuva, w, h, 1000, std::move(tampon));
        ASSERT_TRUE(p) << boyut;
        ASSERT_EQ(p->size(), size_t(w) * h * 4) << boyut;
        if (boyut == size_t(w) * h * 4) {
            EXPECT_EQ(p->data(), eski);
        }
        const uint8_t* sol_ust = p->data();
        const uint8_t* sag_alt = p->data() + p->size() - 4;
        EXPECT_EQ((std::vector<int>{sol_ust[0], sol_ust[1], sol_ust[2], sol_ust[3]}), (std::vector<int>{0, 0, 255, 255}))
            << boyut;
        EXPECT_EQ((std::vector<int>{sag_alt[0], sag_alt[1], sag_alt[2], sag_alt[3]}),
                  (std::vector<int>{255, 255, 255, 255}))
            << boyut;
        EXPECT_EQ(std::count(p->begin(), p->end(), uint8_t(0x5A)), 0) << boyut;
    }
    hedefi_havuza_birak(yuva);
}
