#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "kare/donustur.h"
#include "kare/kodlayici_karesi.h"

namespace {

std::vector<uint8_t> desen(uint32_t w, uint32_t h) {
    std::vector<uint8_t> p(size_t(w) * h * 4);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    return p;
}

TEST(KodlayiciKaresi, BoyutBasinaBirDonusum) {
    auto k = kare::yeni_kodlayici_karesi(192, 108);
    ASSERT_TRUE(k->pikselleri_koy(desen(192, 108)));
    auto a = k->nv12_al(192, 108);
    auto b = k->nv12_al(192, 108);
    auto c = k->nv12_al(128, 72);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->get(), b->get());  // the same shared bytes
    EXPECT_EQ((*c)->size(), 128u * 72 * 3 / 2);
    EXPECT_EQ(k->donusum_sayisi(), 2u);
    EXPECT_EQ(k->indirme_sayisi(), 0u);  // pixels set directly: no read-back
    // A buffer kept by a consumer outlives the frame.
    auto kalan = *a;
    k.reset();
    EXPECT_EQ(kalan->size(), 192u * 108 * 3 / 2);
}

TEST(KodlayiciKaresi, EszamanliIlkCagiranlarBirKezIndirirBasarisizlikTekrarlanmaz) {
    // No target in the slot: the one read-back fails, every consumer gets nothing, nothing retries.
    auto k = kare::yeni_kodlayici_karesi(64, 64);
    std::vector<std::thread> t;
    std::atomic<int> resim{0};
    for (int i = 0; i < 8; ++i)
        t.emplace_back([&, i] {
            if (k->nv12_al(64 - 2 * (i % 3), 64)) ++resim;
        });
    for (auto& x : t) x.join();
    EXPECT_FALSE(k->nv12_al(64, 64));
    EXPECT_EQ(k->indirme_sayisi(), 1u);
    EXPECT_EQ(resim.load(), 0);
    EXPECT_FALSE(k->pikselleri_koy(desen(64, 64)));  // the cell was filled (with nothing) for good
}

TEST(KodlayiciKaresi, EszamanliTuketicilerAyniTamponuPaylasir) {
    auto k = kare::yeni_kodlayici_karesi(256, 144);
    k->pikselleri_koy(desen(256, 144));
    std::vector<std::thread> t;
    std::vector<const std::vector<uint8_t>*> goruldu(6);
    for (int i = 0; i < 6; ++i)
        t.emplace_back([&, i] {
            auto n = k->nv12_al(256, 144);
            goruldu[i] = n ? n->get() : nullptr;
        });
    for (auto& x : t) x.join();
    for (auto* g : goruldu) EXPECT_EQ(g, goruldu[0]);
    EXPECT_NE(goruldu[0], nullptr);
    EXPECT_EQ(k->donusum_sayisi(), 1u);
}

TEST(KodlayiciKaresi, DogrudanKonanPikseller) {
    auto k = kare::yeni_kodlayici_karesi(4, 2);
    std::vector<uint8_t> beyaz(4 * 2 * 4, 255);
    EXPECT_TRUE(k->pikselleri_koy(beyaz));
    EXPECT_FALSE(k->pikselleri_koy(beyaz));
    auto n = k->nv12_al(4, 2);
    ASSERT_TRUE(n);
    EXPECT_EQ((**n)[0], 235);
}

// NV12 given for the frame's own size is handed out as it is; a wrong length or a second one is
// refused, and another size still needs pixels (none here: nothing).
TEST(KodlayiciKaresi, DogrudanKonanNv12) {
    auto k = kare::yeni_kodlayici_karesi(64, 36);
    auto veri = std::make_shared<const std::vector<uint8_t>>(size_t(64) * 36 * 3 / 2, 77);
    EXPECT_FALSE(k->nv12_koy(nullptr));
    EXPECT_FALSE(k->nv12_koy(std::make_shared<const std::vector<uint8_t>>(size_t(64) * 36, 1)));
    EXPECT_TRUE(k->nv12_koy(veri));
    EXPECT_FALSE(k->nv12_koy(std::make_shared<const std::vector<uint8_t>>(size_t(64) * 36 * 3 / 2, 9)));
    auto a = k->nv12_al(64, 36);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->get(), veri.get());
    EXPECT_EQ(k->indirme_sayisi(), 0u);
    EXPECT_FALSE(k->nv12_al(32, 18));
}

TEST(KodlayiciKaresi, BantliYolTekYolIleAyni) {
    const uint32_t w = 640, h = 360;
    auto p = desen(w, h);
    auto k = kare::yeni_kodlayici_karesi(w, h);
    k->pikselleri_koy(p);
    auto n = k->nv12_al(w, h);
    ASSERT_TRUE(n);
    EXPECT_EQ(**n, kare::donustur::bgra_nv12(p.data(), p.size(), w, h, w * 4, w, h));
}

}  // namespace
