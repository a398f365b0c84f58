// Small encoded pictures made at test time (PNG or JPEG bytes of one flat colour), so no binary
// sample lives in the repository. Header only; the encoder is the one the tree already links.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stb_image_write.h"

namespace sinama {

inline std::string ornek_gorsel(int genislik, int yukseklik, bool jpeg = false, uint8_t deger = 200) {
    std::vector<uint8_t> p(size_t(genislik) * size_t(yukseklik) * 4, deger);
    std::string s;
    auto ekle = [](void* c, void* veri, int n) { static_cast<std::string*>(c)->append(static_cast<char*>(veri), size_t(n)); };
    if (jpeg) stbi_write_jpg_to_func(ekle, &s, genislik, yukseklik, 4, p.data(), 90);
    else stbi_write_png_to_func(ekle, &s, genislik, yukseklik, 4, p.data(), genislik * 4);
    return s;
}

}  // namespace sinama
