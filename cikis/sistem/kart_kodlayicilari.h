// The hardware H.264 encoders of one graphics card (the codec layer's list: h264_vaapi on the
// card's render node, then h264_nvenc on an NVIDIA card), each with the live encoder's own trial,
// for the card-trial child. The stream and the recordings use a card's encoder on the child's
// word, so the child asks of it exactly what they do: a playable stream, not merely some output.
// Runs only inside the child process, where a crashing driver harms nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "cikis/sistem/kart_yokla.h"
#include "kare/mf.h"

namespace cikis::sistem::kart {

// Empty when no card has this number or libavcodec has none of the encoders.
std::vector<DenenecekKodlayici> kart_kodlayicilari(uint64_t luid);

// One encoder and its trial at 1920 × 1080, 30 frames a second, 6 Mbit/s: on the card `luid`
// (its own encoding device) when `kartla`, else without a card device.
DenenecekKodlayici denenecek_kodlayici(kare::mf::DonanimDonusturucu kodlayici, bool kartla, uint64_t luid);

}  // namespace cikis::sistem::kart
