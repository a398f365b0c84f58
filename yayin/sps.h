// The picture size an H.264 sequence parameter set declares, read without a decoder: the inputs
// refuse a stream larger than the program can use before libavcodec allocates anything for it.
// Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace sps {

struct Boyut {
    uint32_t kodlu_genislik = 0, kodlu_yukseklik = 0;  // whole macroblocks (e.g. 1920 × 1088)
    uint32_t genislik = 0, yukseklik = 0;              // after the crop, when the crop leaves a picture
};

// The sizes of one SPS NAL unit (its header byte first, emulation prevention bytes still in);
// none when it is not an SPS or ends before the sizes.
std::optional<Boyut> boyutu_oku(std::span<const uint8_t> nal);

}  // namespace sps
