// The colour a viewer sees at one spot of an NV12 picture held by the program (BT.709 limited
// range, as every output is tagged), and the YUV a source of another coding gives for a colour:
// the two ends of a colour measured through a capture road. Header-only.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <vector>

#include "sinama/medya_olcumu.h"

namespace sinama {

// The sample at (x, y) decoded as BT.709 limited range, each channel rounded to 0…255.
inline Renk nv12_rengi(const std::vector<uint8_t>& nv12, uint32_t genislik, uint32_t yukseklik, uint32_t x,
                       uint32_t y) {
    const size_t c = size_t(genislik) * yukseklik + size_t(y / 2) * genislik + (x & ~1u);
    const double l = (nv12[size_t(y) * genislik + x] - 16) / 219.0;
    const double cb = (nv12[c] - 128) / 224.0, cr = (nv12[c + 1] - 128) / 224.0;
    auto bayt = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return {bayt(l + 1.5748 * cr), bayt(l - 0.1873 * cb - 0.4681 * cr), bayt(l + 1.8556 * cb)};
}

// A YUV coding: the matrix's red and blue weights, and full (JPEG) or limited range.
struct YuvKodu {
    double kr = 0.2126, kb = 0.0722;
    bool tam = false;
};
inline constexpr YuvKodu kBt601{0.299, 0.114, false}, kBt601Tam{0.299, 0.114, true}, kBt709{0.2126, 0.0722, false},
    kBt2020{0.2627, 0.0593, false};

struct Yuv {
    uint8_t y = 0, u = 0, v = 0;
};

// The colour as that coding writes it.
inline Yuv yuv_kodla(const Renk& r, const YuvKodu& k) {
    const double R = r.r / 255.0, G = r.g / 255.0, B = r.b / 255.0;
    const double l = k.kr * R + (1 - k.kr - k.kb) * G + k.kb * B;
    const double pb = (B - l) / (2 * (1 - k.kb)), pr = (R - l) / (2 * (1 - k.kr));
    auto bayt = [](double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); };
    if (k.tam) return {bayt(255 * l), bayt(128 + 255 * pb), bayt(128 + 255 * pr)};
    return {bayt(16 + 219 * l), bayt(128 + 224 * pb), bayt(128 + 224 * pr)};
}

inline std::ostream& operator<<(std::ostream& o, const Renk& r) {
    return o << "(" << r.r << "," << r.g << "," << r.b << ")";
}

// The largest channel difference.
inline int renk_farki(const Renk& a, const Renk& b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// Flat patches that show a matrix mix-up plainly: pitch green, magenta, grass and a red shirt.
inline const std::vector<Renk>& sinama_yamalari() {
    static const std::vector<Renk> y = {{0, 191, 0}, {191, 0, 191}, {60, 140, 60}, {200, 40, 40}};
    return y;
}

}  // namespace sinama
