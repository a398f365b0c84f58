// The frame's automation triggers: what changed in the open match and in the stream since the last
// frame, as the engine's trigger values. The frame keeps the memory of the last frame's view in the
// application state; these functions only compare. Pure; main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "uygulama/src/denetim/akis/otomasyon.h"
#include "uygulama/src/mac/mac_konsolu.h"

namespace kare {

// The match as the triggers see it in one frame.
struct MacTetikDurumu {
    std::vector<std::string> gol_kimlikleri;  // goals and own goals that are not suggestions, in list order
    uint8_t donem = 0;                        // the match period byte
    std::optional<uint32_t> dakika;
};

// The previous frame's view. Starts empty, so a state that already held fires nothing.
struct TetikHafizasi {
    bool yayin_canliydi = false;
    uint8_t onceki_donem = 0xFF;  // 0xFF = no previous snapshot
    std::optional<std::vector<std::string>> onceki_gol_kimlikleri;
    bool onceki_dakika_var = false;
    uint32_t onceki_dakika = 0;
};

// The number formed by a minute label's leading ASCII digits ("45+2'" gives 45); none without
// digits or above 32 bits.
std::optional<uint32_t> etiketin_dakikasi(std::string_view etiket);

// The snapshot of an open match: none without a match state. The minute only when the console
// holds a time reference; `simdi` before the reference's instant counts as no time elapsed.
std::optional<MacTetikDurumu> mac_tetik_durumu(const mac::MacKonsolu& konsol, std::chrono::steady_clock::time_point simdi);

// This frame's triggers in firing order (live, period, goal, minute), and the memory replaced by
// this frame's view. `canli`: the stream shows its elapsed time (not connecting, not closing).
std::vector<akis::KuralTetigi> tetikleri_bul(TetikHafizasi& hafiza, const std::optional<MacTetikDurumu>& mac,
                                             bool canli);

}  // namespace kare
