// Byte buffers kept for reuse: a producer that makes pictures of the same sizes every frame takes
// back memory already mapped instead of a fresh allocation whose pages the kernel zeroes and
// faults in anew on every frame. Any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace kare {

class BaytHavuzu {
public:
    // Keeps at most `en_cok` buffers; a buffer given back past that is freed.
    explicit BaytHavuzu(size_t en_cok = 4) : en_cok_(en_cok) {}

    // Exactly `boyut` bytes: a kept buffer of that size (holding older bytes) when there is one,
    // else a new one.
    std::vector<uint8_t> al(size_t boyut);
    // Keeps `b` for a later `al` (an empty one is dropped).
    void geri_ver(std::vector<uint8_t> b);
    // Makes new buffers of `boyut` until `sayi` of that size (at most the limit) are kept: their
    // pages are faulted in on the calling thread rather than on a frame's.
    void doldur(size_t boyut, size_t sayi);
    // How many buffers are kept now.
    size_t bekleyen() const;

private:
    mutable std::mutex kilit_;
    std::vector<std::vector<uint8_t>> bos_;
    const size_t en_cok_;
};

}  // namespace kare
