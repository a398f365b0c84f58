#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>

#include "cikis/sistem/yayin.h"
#include "cikis/sistem/yayin_sinamasi.h"
#include "uygulama/src/hat/kodlama_iscisi.h"

namespace {

constexpr uint32_t W = 64, H = 64;

std::shared_ptr<kare::KodlayiciKaresi> resimli(uint32_t L) {
    auto k = kare::yeni_kodlayici_karesi(W, H);
    EXPECT_TRUE(k->pikselleri_koy(cikis::sistem::yayin::deneme_resmi(L, W, H)));
    return k;
}

uint64_t ns(uint32_t kare) { return uint64_t(kare) * 1'000'000'000ull / 30; }

// Frames with pictures come back as access units in order, one each, the first a key frame with
// the AVC record; a frame without a picture and a tick without a frame count as missed, and the
// encoding goes on after them.
TEST(KodlamaIscisi, KarelerSirayla_ResimsizKareKacanSayilir) {
    auto a = hat::KodlamaIscisi::ac({W, H, 30, 500'000});
    ASSERT_TRUE(a.tamam()) << a.hata();
    auto& k = **a;
    for (uint32_t i = 0; i < 4; ++i) ASSERT_TRUE(k.kare_ver(resimli(i), ns(i)));
    ASSERT_TRUE(k.kare_ver(kare::yeni_kodlayici_karesi(W, H), ns(4)));  // never drawn
    k.kare_kacti();
    ASSERT_TRUE(k.kare_ver(resimli(6), ns(6)));
    k.bosalt();
    EXPECT_EQ(k.kodlanan(), 5u);
    EXPECT_EQ(k.kacan_kare(), 2u);
    const auto c = k.cikti_al();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_TRUE(c[0].anahtar);
    for (size_t i = 1; i < c.size(); ++i) EXPECT_LT(c[i - 1].zaman, c[i].zaman);
    EXPECT_EQ(c.back().zaman, int64_t(ns(6) / 1000));
    EXPECT_TRUE(k.yapilandirma());
    EXPECT_TRUE(k.cikti_al().empty());  // taken once
}

// A key frame asked for between frames is the next unit; a new rate is taken by libx264, 0 never.
TEST(KodlamaIscisi, AnahtarKareIstegiVeBitHizi) {
    auto a = hat::KodlamaIscisi::ac({W, H, 30, 500'000});
    ASSERT_TRUE(a.tamam()) << a.hata();
    auto& k = **a;
    for (uint32_t i = 0; i < 3; ++i) k.kare_ver(resimli(i), ns(i));
    k.bosalt();
    ASSERT_EQ(k.cikti_al().size(), 3u);
    EXPECT_FALSE(k.bit_hizini_degistir(0));
    EXPECT_TRUE(k.bit_hizini_degistir(300'000));
    k.anahtar_kare_iste();
    k.kare_ver(resimli(3), ns(3));
    k.kare_ver(resimli(4), ns(4));
    k.bosalt();
    const auto c = k.cikti_al();
    ASSERT_EQ(c.size(), 2u);
    EXPECT_TRUE(c[0].anahtar);
    EXPECT_FALSE(c[1].anahtar);
}

// The encoder opens on the worker: a frame handed over meanwhile waits for it and is encoded. An
// opening the encoder refuses says why, and the frames handed over count as missed.
TEST(KodlamaIscisi, KodlayiciIscideAcilir) {
    auto a = hat::KodlamaIscisi::ac({W, H, 30, 500'000});
    ASSERT_TRUE(a.tamam()) << a.hata();
    ASSERT_TRUE((*a)->kare_ver(resimli(0), ns(0)));
    (*a)->bosalt();
    EXPECT_EQ((*a)->acilis(), hat::KodlamaIscisi::Acilis::Acik);
    EXPECT_EQ((*a)->kodlanan(), 1u);

    // A size the codec library refuses before the encoder's own set-up: an odd size is refused by
    // the encoder, which leaks its settings on that path.
    auto b = hat::KodlamaIscisi::ac({0, 0, 30, 500'000});
    ASSERT_TRUE(b.tamam()) << b.hata();
    (*b)->kare_ver(resimli(0), ns(0));
    (*b)->bosalt();
    EXPECT_EQ((*b)->acilis(), hat::KodlamaIscisi::Acilis::Basarisiz);
    EXPECT_NE((*b)->acilis_hatasi().find("yayın kodlayıcısı"), std::string::npos) << (*b)->acilis_hatasi();
    EXPECT_EQ((*b)->kodlanan(), 0u);
    EXPECT_EQ((*b)->kacan_kare(), 1u);
    EXPECT_TRUE((*b)->cikti_al().empty());
}

// The second and third pictures fed are refused by the encoder.
std::atomic<int> g_beslenen{0};
int ikinci_ve_ucuncuyu_reddet() {
    const int n = g_beslenen.fetch_add(1);
    return n == 1 || n == 2 ? -EINVAL : 0;
}

// A frame the encoder refuses counts as missed, once, as a frame without a picture does, and the
// encoding goes on: every frame handed over is either encoded or missed.
TEST(KodlamaIscisi, ReddedilenKareKacanSayilir) {
    auto a = hat::KodlamaIscisi::ac({W, H, 30, 500'000});
    ASSERT_TRUE(a.tamam()) << a.hata();
    auto& k = **a;
    g_beslenen = 0;
    cikis::sistem::yayin::sinamada_besleme_oncesi(&ikinci_ve_ucuncuyu_reddet);
    for (uint32_t i = 0; i < 5; ++i) ASSERT_TRUE(k.kare_ver(resimli(i), ns(i)));
    ASSERT_TRUE(k.kare_ver(kare::yeni_kodlayici_karesi(W, H), ns(5)));  // never drawn
    k.bosalt();
    cikis::sistem::yayin::sinamada_besleme_oncesi(nullptr);
    EXPECT_EQ(g_beslenen.load(), 5);
    EXPECT_EQ(k.kodlanan(), 3u);
    EXPECT_EQ(k.kacan_kare(), 3u);
    EXPECT_EQ(k.cikti_al().size(), 3u);
}

}  // namespace
