// Splitting an H.264 Annex B byte stream into its NAL units. The encoders, the MPEG-TS reader and the
// clip writer all meet Annex B data; they read it through this one scanner. Pure; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace annexb {

// The NAL units of `veri`, without their start codes: each begins after 00 00 01 and ends before the
// zeros that lead the next start code (so a 4-byte start code leaves nothing behind). Bytes before the
// first start code are not a unit; empty units are skipped. The spans point into `veri`.
std::vector<std::span<const uint8_t>> nal_birimleri(std::span<const uint8_t> veri);

// The NAL unit type (low five bits of the first byte); 0 for an empty unit.
inline uint8_t nal_turu(std::span<const uint8_t> birim) { return birim.empty() ? 0 : birim[0] & 0x1F; }

// One H.264 access unit in the form MP4 and FLV carry: NAL units with 4-byte lengths (delimiters,
// SPS and PPS left out), the key-frame mark, and the last SPS and PPS it carried.
struct ErisimBirimi {
    std::vector<uint8_t> avcc;
    bool anahtar_kare = false;
    std::optional<std::vector<uint8_t>> sps;
    std::optional<std::vector<uint8_t>> pps;
};
ErisimBirimi erisim_birimi_kur(std::span<const uint8_t> veri);

}  // namespace annexb
