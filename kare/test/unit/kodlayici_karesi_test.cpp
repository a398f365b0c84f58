#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "kare/donustur.h"
#include "kare/kodlayici_karesi.h"

namespace {

struct SayanHedef : kare::GpuHedefi {
    std::atomic<int>* sayac;
    bool basarili;
    explicit SayanHedef(std::atomic<int>* s, bool b) : sayac(s), basarili(b) {}
    std::optional<std::vector<uint8_t>> indir(uint32_t w, uint32_t h) override {
        ++*sayac;
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        if (!basarili) return std::nullopt;
        std::vector<uint8_t> v(size_t(w) * h * 4);
        for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i * 7);
        return v;
    }
};

TEST(KodlayiciKaresi, BoyutBasinaBirDonusum) {
    std::atomic<int> indirme{0};
    auto k = kare::yeni_kodlayici_karesi(192, 108);
    k->hedef_yuvasi().hedef = std::make_unique<SayanHedef>(&indirme, true);
    auto a = k->nv12_al(192, 108);
    auto b = k->nv12_al(192, 108);
    auto c = k->nv12_al(128, 72);
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->get(), b->get());  // the same shared bytes
    EXPECT_EQ((*c)->size(), 128u * 72 * 3 / 2);
    EXPECT_EQ(k->donusum_sayisi(), 2u);
    EXPECT_EQ(indirme.load(), 1);
    // A buffer kept by a consumer outlives the frame.
    auto kalan = *a;
    k.reset();
    EXPECT_EQ(kalan->size(), 192u * 108 * 3 / 2);
}

TEST(KodlayiciKaresi, EszamanliIlkCagiranlarBirKezIndirir) {
    std::atomic<int> indirme{0};
    auto k = kare::yeni_kodlayici_karesi(64, 64);
    k->hedef_yuvasi().hedef = std::make_unique<SayanHedef>(&indirme, true);
    std::vector<std::thread> t;
    std::atomic<int> basarili{0};
    for (int i = 0; i < 6; ++i)
        t.emplace_back([&, i] {
            if (k->nv12_al(64 - 2 * (i % 3), 64)) ++basarili;
        });
    for (auto& x : t) x.join();
    EXPECT_EQ(indirme.load(), 1);
    EXPECT_EQ(basarili.load(), 6);
    EXPECT_EQ(k->donusum_sayisi(), 3u);
}

TEST(KodlayiciKaresi, BasarisizIndirmeTekrarlanmaz) {
    std::atomic<int> indirme{0};
    auto k = kare::yeni_kodlayici_karesi(64, 64);
    k->hedef_yuvasi().hedef = std::make_unique<SayanHedef>(&indirme, false);
    EXPECT_FALSE(k->nv12_al(64, 64));
    EXPECT_FALSE(k->nv12_al(64, 64));
    EXPECT_FALSE(k->nv12_al(32, 32));
    EXPECT_EQ(indirme.load(), 1);
    auto bos = kare::yeni_kodlayici_karesi(64, 64);  // no target at all
    EXPECT_FALSE(bos->nv12_al(64, 64));
}

TEST(KodlayiciKaresi, DogrudanKonanPiksellerIndirmez) {
    std::atomic<int> indirme{0};
    auto k = kare::yeni_kodlayici_karesi(4, 2);
    k->hedef_yuvasi().hedef = std::make_unique<SayanHedef>(&indirme, true);
    std::vector<uint8_t> beyaz(4 * 2 * 4, 255);
    EXPECT_TRUE(k->pikselleri_koy(beyaz));
    EXPECT_FALSE(k->pikselleri_koy(beyaz));
    auto n = k->nv12_al(4, 2);
    ASSERT_TRUE(n);
    EXPECT_EQ((**n)[0], 235);
    EXPECT_EQ(indirme.load(), 0);
}

TEST(KodlayiciKaresi, BantliYolTekYolIleAyni) {
    const uint32_t w = 640, h = 360;
    std::vector<uint8_t> p(size_t(w) * h * 4);
    for (size_t i = 0; i < p.size(); ++i) p[i] = static_cast<uint8_t>((i * 2654435761u) >> 13);
    auto k = kare::yeni_kodlayici_karesi(w, h);
    k->pikselleri_koy(p);
    auto n = k->nv12_al(w, h);
    ASSERT_TRUE(n);
    EXPECT_EQ(**n, kare::donustur::bgra_nv12(p.data(), p.size(), w, h, w * 4, w, h));
}

}  // namespace
