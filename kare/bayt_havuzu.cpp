#include "kare/bayt_havuzu.h"

#include <algorithm>

#include "kare/sistem/buyuk_tampon.h"

namespace kare {

std::vector<uint8_t> BaytHavuzu::al(size_t boyut) {
    {
        std::lock_guard k(kilit_);
        for (auto& t : bos_)
            if (t.size() == boyut) {
                std::vector<uint8_t> v = std::move(t);
                t = std::move(bos_.back());
                bos_.pop_back();
                return v;
            }
    }
    return sistem::buyuk_tampon(boyut);
}

void BaytHavuzu::geri_ver(std::vector<uint8_t> b) {
    if (b.empty()) return;
    std::lock_guard k(kilit_);
    if (bos_.size() < en_cok_) bos_.push_back(std::move(b));
}

void BaytHavuzu::doldur(size_t boyut, size_t sayi) {
    size_t eksik = 0;
    {
        std::lock_guard k(kilit_);
        const size_t hedef = std::min(sayi, en_cok_);
        const auto var = size_t(std::count_if(bos_.begin(), bos_.end(), [&](const auto& t) { return t.size() == boyut; }));
        eksik = var < hedef ? hedef - var : 0;
    }
    // Made outside the lock: faulting megabytes in must not hold up a frame giving its buffer back.
    for (size_t i = 0; i < eksik; ++i) geri_ver(sistem::buyuk_tampon(boyut));
}

size_t BaytHavuzu::bekleyen() const {
    std::lock_guard k(kilit_);
    return bos_.size();
}

}  // namespace kare
