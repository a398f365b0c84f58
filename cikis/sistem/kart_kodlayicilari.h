// The hardware H.264 encoders of one graphics card (the codec layer's list: h264_vaapi on the
// card's render node, then h264_nvenc on an NVIDIA card), each with its trial, for the card-trial
// child.
// Runs only inside the child process, where a crashing driver harms nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "cikis/sistem/kart_yokla.h"

namespace cikis::sistem::kart {

// Empty when no card has this number or libavcodec has none of the encoders.
std::vector<DenenecekKodlayici> kart_kodlayicilari(uint64_t luid);

}  // namespace cikis::sistem::kart
