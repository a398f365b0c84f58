// Bounded concurrency stress of the banded conversion's shared workers: several threads convert
// at once, so one holds the workers while the others convert on their own; every result must be
// the single-threaded one. Run plainly and under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <random>
#include <thread>
#include <vector>

#include "kare/bant_havuzu.h"
#include "kare/donustur.h"

namespace {

std::vector<uint8_t> gurultu(uint32_t w, uint32_t h, uint32_t tohum) {
    std::mt19937 u(tohum);
    std::vector<uint8_t> v(size_t(w) * h * 4);
    for (auto& b : v) b = static_cast<uint8_t>(u());
    return v;
}

TEST(BantHavuzuStres, EszamanliDonusumlerTekIsParcacigiylaAyni) {
    struct Resim {
        uint32_t w, h;
        std::vector<uint8_t> bgra, beklenen;
    };
    std::vector<Resim> resimler;
    for (auto [w, h] : {std::pair{64u, 64u}, std::pair{48u, 1078u}, std::pair{32u, 200u}}) {
        Resim r{w, h, gurultu(w, h, w + h), {}};
        r.beklenen = kare::donustur::bgra_nv12(r.bgra.data(), r.bgra.size(), w, h, size_t(w) * 4, w, h);
        resimler.push_back(std::move(r));
    }
    std::atomic<int> yanlis{0};
    std::vector<std::thread> cagiranlar;
    for (unsigned t = 0; t < 4; ++t)
        cagiranlar.emplace_back([&, t] {
            for (int i = 0; i < 150; ++i) {
                const Resim& r = resimler[(t + i) % resimler.size()];
                if (kare::donustur::bantli_donustur(r.bgra.data(), r.w, r.h, 2 + (i + t) % 8) != r.beklenen) ++yanlis;
                if (i % 50 == 0) (void)kare::donustur::bant_havuzu::isci_sayisi();
            }
        });
    for (auto& c : cagiranlar) c.join();
    EXPECT_EQ(yanlis.load(), 0);
    EXPECT_LE(kare::donustur::bant_havuzu::isci_sayisi(), 7u);
}

}  // namespace
