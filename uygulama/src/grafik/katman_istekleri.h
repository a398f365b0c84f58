// The two requests of the layers list: move a layer, switch one on or off. Both start each frame
// empty and are carried out by the request applier.
#pragma once

#include <cstdint>

namespace grafik {

struct KatmanTasi {
    uint32_t numara = 0;     // layer id: the first layer with it
    uint64_t hedef_sira = 0;  // target position, 0 = bottom
    bool operator==(const KatmanTasi&) const = default;
};

struct KatmanAcik {
    uint32_t numara = 0;
    bool acik = false;
    bool operator==(const KatmanAcik&) const = default;
};

}  // namespace grafik
