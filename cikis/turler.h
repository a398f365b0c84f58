// The media settings every encoder and writer of the output package agrees on, set in one place:
// the video settings record, H.264 and AAC codec fields, and the float sound frames the AAC encoder
// takes. Pure builders over FFmpeg's codec context; any thread.
#pragma once

#include <cstdint>

#include "kare/kodlayici_karesi.h"
#include "kare/mf.h"
#include "ortak/sonuc.h"

namespace cikis {

// Video settings of one encoder or recording. fps 0 counts as 1 wherever a rate or a duration
// is derived from it.
struct GoruntuAyari {
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    uint32_t fps = 0;
    uint32_t bit_hizi = 0;  // bits per second
};

inline uint32_t etkin_fps(uint32_t fps) { return fps == 0 ? 1 : fps; }

// Video fields: size, frame rate max(fps,1)/1, time base 1/1,000,000 (times are microseconds),
// SAR 1:1, progressive, BT.709 limited range, NV12 input.
void goruntu_turunu_doldur(AVCodecContext* b, uint32_t genislik, uint32_t yukseklik, uint32_t fps);

// The H.264 fields: the video fields, the bitrate, High profile (no level), no B-frames.
void h264_turu(AVCodecContext* b, const GoruntuAyari& ayar);

// AAC LC, 48 kHz stereo, 160 kbit/s; input planar float (time base 1/48,000).
void aac_turu(AVCodecContext* b);

inline constexpr int kAacKareBoyu = 1024;  // sample frames per AAC frame

// A planar-float stereo 48 kHz frame from interleaved stereo samples, each clamped to −1…1;
// `zaman` in samples (1/48,000). "ses örneği kurulamadı (…)" when memory runs out.
Sonuc<kare::mf::KareTutucu, std::string> ses_karesi_olustur(const float* serpistirilmis, int kare_sayisi,
                                                           int64_t zaman);

// An NV12 frame of w×h referencing copies of tight NV12 bytes, stamped in microseconds.
Sonuc<kare::mf::KareTutucu, std::string> nv12_karesi_olustur(const uint8_t* nv12, uint32_t w, uint32_t h,
                                                            int64_t zaman_us);

// The same frame over the shared bytes themselves, read-only and holding them until the encoder
// lets go: no copy and no fresh buffer per frame. Bytes shorter than w×h×3/2 give an error.
Sonuc<kare::mf::KareTutucu, std::string> nv12_karesi_olustur(kare::Nv12Tamponu nv12, uint32_t w, uint32_t h,
                                                            int64_t zaman_us);

}  // namespace cikis
