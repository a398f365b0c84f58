// The running transition between the program and the preview source: the request applier starts
// it, the frame's clock advances it and ends it, the media line draws it from the settings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace kare {

struct Gecis {
    uint64_t durum = 0;  // 1 = a transition runs
    uint64_t hedef = 0;  // index into the source list
    float sure = 0.0f;      // seconds
    float ilerleme = 0.0f;  // seconds

    bool suruyor() const { return durum == 1; }
};

// Adds `dt` seconds. The transition ends at once for an infinite `dt`, a progress that is not
// finite, or a duration of 0, below 0, not finite or above 10 s; otherwise when progress reaches
// the duration. Ending puts the program source on preview and the target on program.
void gecisi_ilerlet(Gecis& g, double dt, std::optional<size_t>& program, std::optional<size_t>& onizleme);

}  // namespace kare
