// A 64 × 36 texture of one colour on a GPU context, written again by `doldur`, which tells the
// context its contents changed as the previews do: the paint checks' stand-in for a picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gl.h"
#include "platform/gpu.h"

struct Renkli {
    gpu::Nesne n;
    Renkli(gpu::Baglam& g, uint32_t rgb) : n(gpu::dogrusal_doku_olustur(g, "renkli")) {
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 64, 36);
        doldur(g, rgb);
    }
    void doldur(gpu::Baglam& g, uint32_t rgb) {
        std::vector<uint8_t> p(64 * 36 * 4);
        for (size_t i = 0; i < p.size(); i += 4) {
            p[i] = uint8_t(rgb >> 16);
            p[i + 1] = uint8_t(rgb >> 8);
            p[i + 2] = uint8_t(rgb);
            p[i + 3] = 255;
        }
        glBindTexture(GL_TEXTURE_2D, n.ad());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 64, 36, GL_RGBA, GL_UNSIGNED_BYTE, p.data());
        glBindTexture(GL_TEXTURE_2D, 0);
        g.icerik_degisti(n.ad());
    }
};
