// One captured microphone packet and the receiver type that the "mikrofon" thread calls for every
// packet (the media line builds the receiver; it mixes and feeds the recording, the stream, the
// headphone monitor and the replay history).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace yakalama {

struct SesPaketi {
    std::vector<float> ornekler;  // 48 kHz, left/right interleaved
    uint64_t yakalama_us = 0;     // capture time on the shared µs clock (kare::mf::simdi_us)
};

// The installed receiver: shared, called on the "mikrofon" thread with the packet lent for the call.
using SesAlici = std::shared_ptr<const std::function<void(const SesPaketi&)>>;

}  // namespace yakalama
