// The live preview of one open source for the interface: the slot's newest picture converted on
// the interface's GPU context, cropped, flipped and colour-adjusted, into the source's preview
// texture "onizleme-hedef" (RGBA8, its row 0 the picture's top, as the GUI toolkit reads it).
// Interface thread only, with its context current; the caller converts only when the slot has
// delivered a new picture or the picture settings changed.
#pragma once

#include <memory>
#include <optional>
#include <string>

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
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    std::string not_metni;  // the source's note: the last failure, empty after a success
};

// Converts the newest picture of `yuva`. True when the preview texture was drawn; false when the
// slot holds no picture (nothing changes) or on a failure, whose translated text becomes the note
// while the texture keeps its last content.
bool onizlemeyi_donustur(OnizlemeDurumu& d, yakalama::KareYuvasi& yuva, const std::shared_ptr<gpu::Baglam>& baglam);

}  // namespace hat
