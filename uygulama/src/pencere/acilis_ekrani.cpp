#include "uygulama/src/pencere/acilis_ekrani.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "uygulama/src/grafik/urun_logosu.h"
#include "uygulama/varliklar/varliklar.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <stb/stb_truetype.h>

namespace gomulu {
extern const unsigned char LOGO_ISARETI[];
extern const size_t LOGO_ISARETI_BOYU;
}  // namespace gomulu

namespace acilis {

namespace {

struct Renk {
    uint8_t r, g, b;
};
constexpr Renk kArka{0x0E, 0x11, 0x16};
constexpr Renk kIz{0x23, 0x2A, 0x36};
constexpr Renk kParca{0x93, 0x65, 0xF8};
constexpr Renk kYazi{0xEE, 0xF2, 0xF7};

int32_t olc(double k, float s) { return yuvarla(k * double(s)); }

void dikdortgen(Tuval& t, int32_t x0, int32_t y0, int32_t x1, int32_t y1, Renk r) {
    x0 = std::clamp(x0, 0, t.w), x1 = std::clamp(x1, 0, t.w);
    y0 = std::clamp(y0, 0, t.h), y1 = std::clamp(y1, 0, t.h);
    for (int32_t y = y0; y < y1; ++y)
        for (int32_t x = x0; x < x1; ++x) {
            uint8_t* p = &t.bgra[(size_t(y) * t.w + x) * 4];
            p[0] = r.b, p[1] = r.g, p[2] = r.r, p[3] = 255;
        }
}

// canvas = (a × image + (255 − a) × canvas) / 255 per colour; the canvas's alpha stays.
void karistir(Tuval& t, const std::vector<uint8_t>& rgba, int32_t w, int32_t h, int32_t x0, int32_t y0) {
    for (int32_t y = 0; y < h; ++y) {
        const int32_t ty = y0 + y;
        if (ty < 0 || ty >= t.h) continue;
        for (int32_t x = 0; x < w; ++x) {
            const int32_t tx = x0 + x;
            if (tx < 0 || tx >= t.w) continue;
            const uint8_t* s = &rgba[(size_t(y) * w + x) * 4];
            uint8_t* p = &t.bgra[(size_t(ty) * t.w + tx) * 4];
            const uint32_t a = s[3];
            p[0] = uint8_t((a * s[2] + (255 - a) * p[0]) / 255);
            p[1] = uint8_t((a * s[1] + (255 - a) * p[1]) / 255);
            p[2] = uint8_t((a * s[0] + (255 - a) * p[2]) / 255);
        }
    }
}

// The logo mark's opaque part (alpha ≥ 32) fitted into a B × B square, area-averaged.
void logoyu_ciz(Tuval& t, const Olculer& o, const yakalama::CozulmusGorsel& g) {
    const int32_t gw = int32_t(g.genislik), gh = int32_t(g.yukseklik);
    int32_t sol = gw, ust = gh, sag = 0, alt = 0;
    for (int32_t y = 0; y < gh; ++y)
        for (int32_t x = 0; x < gw; ++x)
            if (g.rgba[(size_t(y) * gw + x) * 4 + 3] >= 32) {
                sol = std::min(sol, x), ust = std::min(ust, y);
                sag = std::max(sag, x + 1), alt = std::max(alt, y + 1);
            }
    if (sag <= sol || alt <= ust) return;
    const int32_t cw = sag - sol, ch = alt - ust, m = std::max(cw, ch), B = o.B;
    const int32_t dw = std::max(yuvarla(double(cw) / m * B), 1), dh = std::max(yuvarla(double(ch) / m * B), 1);
    const int32_t ox = (B - dw) / 2, oy = (B - dh) / 2;
    std::vector<uint8_t> kare(size_t(B) * B * 4, 0);
    for (int32_t y = 0; y < dh && oy + y < B; ++y) {
        const int32_t sy0 = ust + int32_t(int64_t(y) * ch / dh);
        const int32_t sy1 = std::min(std::max(ust + int32_t(int64_t(y + 1) * ch / dh), sy0 + 1), alt);
        for (int32_t x = 0; x < dw && ox + x < B; ++x) {
            const int32_t sx0 = sol + int32_t(int64_t(x) * cw / dw);
            const int32_t sx1 = std::min(std::max(sol + int32_t(int64_t(x + 1) * cw / dw), sx0 + 1), sag);
            uint64_t n = 0, A = 0, r = 0, gg = 0, b = 0;
            for (int32_t sy = sy0; sy < sy1; ++sy)
                for (int32_t sx = sx0; sx < sx1; ++sx) {
                    const uint8_t* p = &g.rgba[(size_t(sy) * gw + sx) * 4];
                    ++n, A += p[3];
                    r += uint64_t(p[3]) * p[0], gg += uint64_t(p[3]) * p[1], b += uint64_t(p[3]) * p[2];
                }
            if (A == 0) continue;
            uint8_t* q = &kare[(size_t(oy + y) * B + ox + x) * 4];
            q[0] = uint8_t(r / A), q[1] = uint8_t(gg / A), q[2] = uint8_t(b / A), q[3] = uint8_t(A / n);
        }
    }
    karistir(t, kare, B, B, o.logo_x, o.logo_y);
}

// The product name in the band, when there is no wordmark: DejaVu Sans Bold, 24 s pixels high.
void yedek_yaziyi_ciz(Tuval& t, const Olculer& o) {
    std::ifstream f("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
    const std::string baytlar((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    stbtt_fontinfo yazi;
    const auto* veri = reinterpret_cast<const unsigned char*>(baytlar.data());
    if (baytlar.empty() || !stbtt_InitFont(&yazi, veri, stbtt_GetFontOffsetForIndex(veri, 0))) return;
    const float olcu = stbtt_ScaleForMappingEmToPixels(&yazi, float(std::max(o.yedek_h, 1)));
    const std::string_view metin = "Vavudevi";
    int yukselis = 0, inis = 0, bosluk = 0;
    stbtt_GetFontVMetrics(&yazi, &yukselis, &inis, &bosluk);
    float genislik = 0;
    for (char c : metin) {
        int ilerleme = 0, sol = 0;
        stbtt_GetCodepointHMetrics(&yazi, c, &ilerleme, &sol);
        genislik += float(ilerleme) * olcu;
    }
    const float yukseklik = float(yukselis - inis) * olcu;
    float x = (float(t.w) - genislik) / 2;
    const int32_t taban = int32_t(float(o.bant_ust) + (float(o.bant_alt - o.bant_ust) - yukseklik) / 2 +
                                  float(yukselis) * olcu);
    for (char c : metin) {
        int w = 0, h = 0, ox = 0, oy = 0;
        unsigned char* bit = stbtt_GetCodepointBitmap(&yazi, olcu, olcu, c, &w, &h, &ox, &oy);
        std::vector<uint8_t> rgba(size_t(w) * h * 4);
        for (int i = 0; i < w * h; ++i) {
            rgba[size_t(i) * 4] = kYazi.r, rgba[size_t(i) * 4 + 1] = kYazi.g, rgba[size_t(i) * 4 + 2] = kYazi.b;
            rgba[size_t(i) * 4 + 3] = bit[i];
        }
        karistir(t, rgba, w, h, int32_t(std::lround(x)) + ox, taban + oy);
        stbtt_FreeBitmap(bit, nullptr);
        int ilerleme = 0, sol = 0;
        stbtt_GetCodepointHMetrics(&yazi, c, &ilerleme, &sol);
        x += float(ilerleme) * olcu;
    }
}

std::optional<yakalama::CozulmusGorsel> coz(const unsigned char* b, size_t n) {
    return yakalama::gorsel_coz(std::string_view(reinterpret_cast<const char*>(b), n), 4096);
}

}  // namespace

int32_t yuvarla(double k) {
    if (k > 2147483520.0) return 2147483647;
    return int32_t(std::round(k));
}

Olculer olculer(float s) {
    Olculer o;
    o.W = olc(420, s), o.H = olc(240, s);
    o.B = std::max(olc(88, s), 1);
    o.logo_x = (o.W - o.B) / 2, o.logo_y = olc(44, s);
    o.yazi_h = olc(26, s), o.yedek_h = olc(24, s);
    o.bant_ust = olc(146, s), o.bant_alt = olc(180, s);
    // Its own rounding: round(180 s) − round(146 s) is one more than round(34 s) at some scales.
    o.yazi_bandi = olc(34, s);
    o.L = olc(168, s);
    o.T = olc(3, s);
    if (o.T < 2) o.T = 1;
    o.x0 = (o.W - o.L) / 2, o.y0 = olc(204, s);
    return o;
}

YaziYeri yazi_yeri(const Olculer& o, uint32_t resim_w, uint32_t resim_h) {
    YaziYeri y;
    y.h = o.yazi_h;
    y.w = resim_h ? yuvarla(double(resim_w) * y.h / resim_h) : 0;
    y.x = (o.W - y.w) / 2;
    y.y = o.bant_ust + (o.yazi_bandi - y.h) / 2;
    return y;
}

Tuval tuvali_ciz(const Olculer& o, const std::optional<yakalama::CozulmusGorsel>& logo,
                 const std::optional<yakalama::CozulmusGorsel>& yazi) {
    Tuval t;
    t.w = o.W, t.h = o.H;
    t.bgra.resize(size_t(t.w) * t.h * 4);
    dikdortgen(t, 0, 0, t.w, t.h, kArka);
    if (logo && logo->genislik && logo->yukseklik) logoyu_ciz(t, o, *logo);
    dikdortgen(t, o.x0, o.y0, o.x0 + o.L, o.y0 + o.T, kIz);
    if (yazi && yazi->genislik && yazi->yukseklik) {
        const YaziYeri y = yazi_yeri(o, yazi->genislik, yazi->yukseklik);
        const uint32_t w = uint32_t(y.w < 2 ? 1 : y.w), h = uint32_t(y.h < 2 ? 1 : y.h);
        if (y.w > 0 && y.h > 0)
            karistir(t, urun_logosu::olcekle(yazi->rgba, yazi->genislik, yazi->yukseklik, w, h), int32_t(w),
                     int32_t(h), y.x, y.y);
    } else {
        yedek_yaziyi_ciz(t, o);
    }
    return t;
}

Parca parca(int64_t ms, int32_t L) {
    const int32_t f = L < 2 ? 1 : L;
    int32_t c = (2 * f) / 5;
    if (c < 2) c = 1;
    const float p = float(ms % 1300) / 1300.0f;
    const int32_t pos = yuvarla(double(float(f + c) * (3.0f - 2.0f * p) * p * p - float(c)));
    return {std::clamp(pos, 0, f), std::clamp(pos + c, 0, f)};
}

void ilerlemeyi_ciz(Tuval& t, const Olculer& o, int64_t ms) {
    dikdortgen(t, o.x0, o.y0, o.x0 + o.L, o.y0 + o.T, kIz);
    const Parca p = parca(ms, o.L);
    dikdortgen(t, o.x0 + p.bas, o.y0, o.x0 + p.son, o.y0 + o.T, kParca);
}

uint8_t opaklik(int64_t ms) { return uint8_t(std::clamp<int64_t>(ms, 0, 160) * 255 / 160); }

std::optional<yakalama::CozulmusGorsel> logo_isareti() {
    return coz(gomulu::LOGO_ISARETI, gomulu::LOGO_ISARETI_BOYU);
}

std::optional<yakalama::CozulmusGorsel> yazi_logosu() {
    const auto y = varliklar::urun_yazisi();
    return coz(y.data(), y.size());
}

}  // namespace acilis
