// The on-air graphics state of one frame, held as plain values: the media line copies it with its
// settings every tick and paints from the copy, so a copy shares nothing with the state it came
// from. Built by the interface; read by the media line's painter.
#pragma once

namespace grafik {

struct GrafikDurumu {
    bool cerceve_acik = false;  // the frame overlay is shown (only when a frame image is set)
};

}  // namespace grafik
