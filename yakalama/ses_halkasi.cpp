#include "yakalama/ses_halkasi.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace yakalama {

void SesHalkasi::en_az(size_t n) {
    if (n <= veri_.size()) return;
    std::vector<float> yeni(std::max(n, veri_.size() * 2));
    kopyala(0, std::span<float>(yeni.data(), boyut_));
    veri_ = std::move(yeni);
    bas_ = 0;
}

void SesHalkasi::sona_ekle(std::span<const float> ornekler) {
    assert(boyut_ + ornekler.size() <= veri_.size());
    size_t kalan = ornekler.size();
    const float* kaynak = ornekler.data();
    while (kalan > 0) {
        const size_t y = yer(boyut_);
        const size_t parca = std::min(kalan, veri_.size() - y);
        std::memcpy(veri_.data() + y, kaynak, parca * sizeof(float));
        kaynak += parca;
        kalan -= parca;
        boyut_ += parca;
    }
}

void SesHalkasi::sona_sifir_ekle(size_t n) {
    assert(boyut_ + n <= veri_.size());
    while (n > 0) {
        const size_t y = yer(boyut_);
        const size_t parca = std::min(n, veri_.size() - y);
        std::fill_n(veri_.data() + y, parca, 0.0f);
        n -= parca;
        boyut_ += parca;
    }
}

void SesHalkasi::basa_sifir_ekle(size_t n) {
    assert(boyut_ + n <= veri_.size());
    if (n == 0) return;
    bas_ = (bas_ + veri_.size() - n) % veri_.size();  // n <= capacity (asserted)
    boyut_ += n;
    for (size_t i = 0; i < n;) {
        const size_t y = yer(i);
        const size_t parca = std::min(n - i, veri_.size() - y);
        std::fill_n(veri_.data() + y, parca, 0.0f);
        i += parca;
    }
}

void SesHalkasi::bastan_at(size_t n) {
    if (n >= boyut_) {
        temizle();
        return;
    }
    bas_ = yer(n);
    boyut_ -= n;
}

void SesHalkasi::kopyala(size_t i, std::span<float> hedef) const {
    assert(i + hedef.size() <= boyut_);
    size_t kalan = hedef.size();
    float* h = hedef.data();
    while (kalan > 0) {
        const size_t y = yer(i);
        const size_t parca = std::min(kalan, veri_.size() - y);
        std::memcpy(h, veri_.data() + y, parca * sizeof(float));
        h += parca;
        i += parca;
        kalan -= parca;
    }
}

}  // namespace yakalama
