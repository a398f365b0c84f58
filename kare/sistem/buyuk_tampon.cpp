#include "kare/sistem/buyuk_tampon.h"

#include <sys/mman.h>

namespace kare::sistem {

std::vector<uint8_t> buyuk_tampon(size_t boyut) {
    std::vector<uint8_t> v;
    v.reserve(boyut);  // not touched yet: the advice comes before the first fault
    constexpr uintptr_t kBuyukSayfa = 2u << 20;
    const uintptr_t bas = (reinterpret_cast<uintptr_t>(v.data()) + kBuyukSayfa - 1) & ~(kBuyukSayfa - 1);
    const uintptr_t son = (reinterpret_cast<uintptr_t>(v.data()) + boyut) & ~(kBuyukSayfa - 1);
    if (son > bas) (void)madvise(reinterpret_cast<void*>(bas), son - bas, MADV_HUGEPAGE);
    v.resize(boyut);
    return v;
}

}  // namespace kare::sistem
