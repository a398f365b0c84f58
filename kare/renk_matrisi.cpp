#include "kare/renk_matrisi.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <algorithm>
#include <array>
#include <cmath>

namespace kare::renk {
namespace {

struct Katsayilar {
    double kr, kb;
};

Katsayilar katsayilar(Matris m) {
    switch (m) {
        case Matris::Bt601: return {0.299, 0.114};
        case Matris::Bt2020: return {0.2627, 0.0593};
        case Matris::Smpte240m: return {0.212, 0.087};
        case Matris::Fcc: return {0.30, 0.11};
        case Matris::Bt709: break;
    }
    return {0.2126, 0.0722};
}

using Matris3 = std::array<std::array<double, 3>, 3>;

// (R', G', B') → (y, pb, pr): y in 0…1, pb and pr in −0.5…0.5.
Matris3 rgbden(Katsayilar k) {
    const double kg = 1 - k.kr - k.kb;
    return {{{k.kr, kg, k.kb},
             {-k.kr / (2 * (1 - k.kb)), -kg / (2 * (1 - k.kb)), 0.5},
             {0.5, -kg / (2 * (1 - k.kr)), -k.kb / (2 * (1 - k.kr))}}};
}

// (y, pb, pr) → (R', G', B').
Matris3 rgbye(Katsayilar k) {
    const double kg = 1 - k.kr - k.kb;
    return {{{1, 0, 2 * (1 - k.kr)},
             {1, -2 * k.kb * (1 - k.kb) / kg, -2 * k.kr * (1 - k.kr) / kg},
             {1, 2 * (1 - k.kb), 0}}};
}

Matris3 carp(const Matris3& a, const Matris3& b) {
    Matris3 c{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int n = 0; n < 3; ++n) c[size_t(i)][size_t(j)] += a[size_t(i)][size_t(n)] * b[size_t(n)][size_t(j)];
    return c;
}

// The recoding as seven tables in 16.16 fixed point, each indexed by a source byte; the rounding
// half is in the luma and the two `_b` chroma tables, the output offsets too.
struct Tablolar {
    std::array<int32_t, 256> y, y_b, y_r, b_b, b_r, r_b, r_r;
};

Tablolar tablolar(Kodlama k) {
    // y' = y + a01 pb + a02 pr, pb' = a11 pb + a12 pr, pr' = a21 pb + a22 pr (the luma of a grey
    // stays, so a00 = 1 and a10 = a20 = 0).
    const Matris3 a = carp(rgbden(katsayilar(Matris::Bt709)), rgbye(katsayilar(k.matris)));
    const double y_taban = k.tam_aralik ? 0 : 16, y_olcek = k.tam_aralik ? 255 : 219;
    const double c_olcek = k.tam_aralik ? 255 : 224;
    auto sabit = [](double v) { return int32_t(std::lround(v * 65536.0)); };
    Tablolar t{};
    for (int v = 0; v < 256; ++v) {
        const double y = (v - y_taban) / y_olcek, c = (v - 128) / c_olcek;
        const auto i = size_t(v);
        t.y[i] = sabit(16.5 + 219 * y);
        t.y_b[i] = sabit(219 * a[0][1] * c);
        t.y_r[i] = sabit(219 * a[0][2] * c);
        t.b_b[i] = sabit(128.5 + 224 * a[1][1] * c);
        t.b_r[i] = sabit(224 * a[1][2] * c);
        t.r_b[i] = sabit(128.5 + 224 * a[2][1] * c);
        t.r_r[i] = sabit(224 * a[2][2] * c);
    }
    return t;
}

// Every coding's tables, made once: a frame only looks its own up.
const Tablolar& tablolari(Kodlama k) {
    static const auto hepsi = [] {
        constexpr size_t kMatrisSayisi = size_t(Matris::Fcc) + 1;
        std::array<Tablolar, kMatrisSayisi * 2> t{};
        for (size_t m = 0; m < kMatrisSayisi; ++m)
            for (bool tam : {false, true}) t[m * 2 + tam] = tablolar({Matris(m), tam});
        return t;
    }();
    return hepsi[size_t(k.matris) * 2 + k.tam_aralik];
}

inline uint8_t bayt(int32_t v) { return uint8_t(std::clamp(v >> 16, 0, 255)); }

}  // namespace

Matris boyuta_gore(uint32_t genislik, uint32_t yukseklik) {
    return genislik < 1280 && yukseklik <= 576 ? Matris::Bt601 : Matris::Bt709;
}

std::optional<Matris> av_matrisi(int av_renk_uzayi) {
    switch (av_renk_uzayi) {
        case AVCOL_SPC_BT709: return Matris::Bt709;
        case AVCOL_SPC_BT470BG:
        case AVCOL_SPC_SMPTE170M: return Matris::Bt601;
        case AVCOL_SPC_BT2020_NCL:
        case AVCOL_SPC_BT2020_CL: return Matris::Bt2020;
        case AVCOL_SPC_SMPTE240M: return Matris::Smpte240m;
        case AVCOL_SPC_FCC: return Matris::Fcc;
        default: return std::nullopt;
    }
}

Kodlama kare_kodlamasi(const AVFrame& k, Matris varsayilan) {
    Kodlama s;
    s.matris = av_matrisi(k.colorspace).value_or(varsayilan);
    switch (k.format) {
        case AV_PIX_FMT_YUVJ420P:
        case AV_PIX_FMT_YUVJ422P:
        case AV_PIX_FMT_YUVJ444P:
        case AV_PIX_FMT_YUVJ440P:
        case AV_PIX_FMT_YUVJ411P: s.tam_aralik = true; break;
        default: s.tam_aralik = k.color_range == AVCOL_RANGE_JPEG;
    }
    return s;
}

bool bt709e_cevir(std::vector<uint8_t>& nv12, uint32_t w, uint32_t h, Kodlama kaynak) {
    if (w == 0 || h == 0 || (w | h) & 1u || nv12.size() != size_t(w) * h * 3 / 2) return false;
    if (kaynak == Kodlama{}) return true;
    const Tablolar& t = tablolari(kaynak);
    uint8_t* const luma = nv12.data();
    uint8_t* const kroma = luma + size_t(w) * h;
    // Luma first: it reads the chroma as it came.
    for (uint32_t y = 0; y < h; ++y) {
        uint8_t* s = luma + size_t(y) * w;
        const uint8_t* c = kroma + size_t(y / 2) * w;
        for (uint32_t x = 0; x < w; x += 2) {
            const int32_t ek = t.y_b[c[x]] + t.y_r[c[x + 1]];
            s[x] = bayt(t.y[s[x]] + ek);
            s[x + 1] = bayt(t.y[s[x + 1]] + ek);
        }
    }
    for (size_t i = 0; i < size_t(w) * h / 2; i += 2) {
        const uint8_t cb = kroma[i], cr = kroma[i + 1];
        kroma[i] = bayt(t.b_b[cb] + t.b_r[cr]);
        kroma[i + 1] = bayt(t.r_b[cb] + t.r_r[cr]);
    }
    return true;
}

}  // namespace kare::renk
