// AMF0 decoder: whatever decodes must encode and decode again to equal values (numbers bit for bit).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "yayin/amf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boy) {
    auto r = amf_degerlerini_oku(std::span<const uint8_t>(veri, boy));
    if (!r) return 0;
    auto yeniden = amf_degerlerini_oku(amf_degerlerini_yaz(*r));
    if (!yeniden || *yeniden != *r) std::abort();
    return 0;
}
