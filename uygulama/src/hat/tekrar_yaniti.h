// What the media line answers when the replay, a clip or the summary asks for the last seconds of
// its history, and the callable through which they ask (a fake in tests).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace tekrar {

// The media line's answer for the last seconds of the replay history.
struct TekrarYaniti {
    std::vector<std::filesystem::path> kopyalar;  // oldest first; they belong to whoever takes the answer
    std::vector<int64_t> baslangiclar;            // µs, one per copy, or none
    std::vector<float> ses;                       // interleaved 48 kHz stereo from clip time 0, or none
};

// How long a replay or a clip waits for the media line's answer.
inline constexpr std::chrono::milliseconds kYanitBeklemesi{500};

// Asks the media line for the last `sure_sn` seconds (`klip`: copies for a clip), waiting at most
// `bekleme`; none when no answer came.
using TekrarIstegi =
    std::function<std::optional<TekrarYaniti>(uint32_t sure_sn, bool klip, std::chrono::milliseconds bekleme)>;

}  // namespace tekrar
