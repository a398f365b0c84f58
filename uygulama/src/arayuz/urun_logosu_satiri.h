// The product's logo row (the small icon, then the wordmark) and the image textures behind it:
// each image is decoded and scaled once per (name, pixel height) and kept in the GUI context's
// memory, a failed decode too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/arayuz.h"

namespace kit {

struct GorselDokusu {
    uint64_t ad = 0;  // the GL texture name, the toolkit's texture id
    uint32_t genislik = 0, yukseklik = 0;
};

// round(h × ppp), at least 1, saturating at 2^32 − 1.
uint32_t piksel_yuksekligi(float yukseklik_pt, float ppp);

// The texture of `baytlar` (PNG, JPEG, WebP or BMP) no taller than the pixels `yukseklik_pt` needs
// at the context's ppp; never enlarged. Made on the GL context current on this thread (none
// without one).
std::optional<GorselDokusu> simge_dokusu(arayuz::Baglam& b, std::string_view ad, std::span<const unsigned char> baytlar,
                                 float yukseklik_pt);

// The icon and the wordmark in the current row, round(0.4 × icon height) apart.
void marka_satiri(arayuz::Ui& ui, float simge_yuksekligi, float yazi_yuksekligi);

// A row of interaction height holding the logo.
void urun_logosu_satiri(arayuz::Ui& ui, float simge_yuksekligi, float yazi_yuksekligi);

}  // namespace kit
