// Opening an H.264 encoder with the values every use shares: a key frame exactly every 2 × fps
// frames (no scene-cut key frames), no B-frames, zero latency, High profile, veryfast. The live
// stream adds constant bitrate with its buffer; recordings keep an average bitrate. Any thread.
#pragma once

#include <string>

#include "cikis/turler.h"
#include "kare/donusturucu.h"

namespace cikis {

enum class HizDenetimi : uint8_t {
    Sabit,    // live: CBR, rc buffer one second, filler data (rate changeable while running), SPS/PPS in-band before every IDR
    Ortalama  // recordings: average bitrate, SPS/PPS once in the container's header
};

// An opened encoder. A hardware encoder (h264_vaapi) gets its frames uploaded to the card's
// device `aygit` by the driver; libx264 and h264_nvenc take NV12 from memory.
Sonuc<kare::mf::Donusturucu, std::string> h264_kodlayici_kur(const AVCodec* kodek, const GoruntuAyari& ayar,
                                                             HizDenetimi hiz, AVBufferRef* aygit);

// The processor encoder.
const AVCodec* islemci_kodlayicisi();

}  // namespace cikis
