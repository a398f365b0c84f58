// The live preview of one open source for the interface: the slot's newest picture converted on
// the interface's GPU context, cropped, flipped and colour-adjusted, into the source's preview
// texture "onizleme-hedef" (RGBA8, its row 0 the picture's top, as the GUI toolkit reads it).
// Interface thread only, with its context current; the caller converts only when the slot has
// delivered a new picture or the picture settings changed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "platform/gpu.h"
#include "uygulama/src/hat/gpu_hatlari.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/kare_yuvasi.h"

namespace hat {

// One source's preview state, kept as the open source's GPU part; it may pass to another source
// once this one closes.
struct OnizlemeDurumu : yakalama::KaynakDokusu {
    std::optional<OnizlemeHatti> hat;  // built on first use
    gpu::Nesne doku;                  // "onizleme-hedef"; its GL name is the GUI texture id
    gpu::Nesne cerceve;
    uint32_t genislik = 0;  // the texture's own size
    uint32_t yukseklik = 0;
    // The picture's cropped size, which the texture shows at `genislik` × `yukseklik` or smaller.
    uint32_t kaynak_genislik = 0;
    uint32_t kaynak_yukseklik = 0;
    std::string not_metni;  // the source's note: the last failure, empty after a success
};

// Where a preview is shown, in pixels: the largest place the screens drew it at in the last frame
// (0 × 0 when they drew it nowhere).
struct GosterimBoyu {
    float genislik = 0;
    float yukseklik = 0;
};

// Steps of the converted size's longer side: a resize reallocates the texture once a step, not
// every frame.
inline constexpr uint32_t kOnizlemeAdimi = 64;

// The size a picture of cropped size `kaynak_g` × `kaynak_y` is converted at: whole without a
// place (`gosterim` none); else big enough to cover the place, the longer side rounded up to a
// step and the aspect kept, never above the picture's own size. A picture drawn nowhere costs
// one step.
std::pair<uint32_t, uint32_t> onizleme_boyu(uint32_t kaynak_g, uint32_t kaynak_y, std::optional<GosterimBoyu> gosterim);

// Converts the newest picture of `yuva` at the size `onizleme_boyu` gives for `gosterim`. True
// when the preview texture was drawn; false when the slot holds no picture (nothing changes) or
// on a failure, whose translated text becomes the note while the texture keeps its last content.
bool onizlemeyi_donustur(OnizlemeDurumu& d, yakalama::KareYuvasi& yuva, const std::shared_ptr<gpu::Baglam>& baglam,
                         std::optional<GosterimBoyu> gosterim = std::nullopt);

}  // namespace hat
