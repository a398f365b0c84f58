#include "uygulama/src/hat/yerlesim.h"

#include <algorithm>
#include <cmath>

namespace hat {

Dikdortgen sigdir(double W, double H, double w, double h) {
    if (W <= 0 || H <= 0 || w <= 0 || h <= 0) return {};
    const double s = std::min(W / w, H / h);
    const double cw = w * s, ch = h * s;
    return {(W - cw) / 2, (H - ch) / 2, cw, ch};
}

std::optional<std::pair<YerlesimParcasi, YerlesimParcasi>> yan_yana_yerlesim(float x, float y, float W, float H,
                                                                             uint32_t a, uint32_t b, uint32_t c,
                                                                             uint32_t d, bool doldur) {
    if (!(W > 0) || !(H > 0) || a == 0 || b == 0 || c == 0 || d == 0) return std::nullopt;
    const double m = double(W) * 3 / 100;
    const double ih = double(H) - 2 * m;
    if (!(ih > 0)) return std::nullopt;
    const double hw = (double(W) - 3 * m) / 2;
    YerlesimParcasi bir, iki;
    if (doldur) {
        bir.hedef = {x + m, y + m, hw, ih};
        iki.hedef = {x + 2 * m + hw, y + m, hw, ih};
        auto kirp = [&](uint32_t g, uint32_t yk) -> Kirpma {
            const double u = hw / ih, t = double(g) / double(yk);
            if (t > u) return {float((1 - u / t) / 2), 0.f, float(u / t), 1.f};
            return {0.f, float((1 - t / u) / 2), 1.f, float(t / u)};
        };
        bir.kirp = kirp(a, b);
        iki.kirp = kirp(c, d);
    } else {
        auto olcek = [&](uint32_t g, uint32_t yk) {
            const double p = hw / g, q = double(H) / yk;
            if (std::isnan(p)) return q;
            if (std::isnan(q)) return p;
            return std::min(p, q);
        };
        const double s1 = olcek(a, b), s2 = olcek(c, d);
        bir.hedef = {x + m + (hw - a * s1) / 2, y + (H - b * s1) / 2, a * s1, b * s1};
        iki.hedef = {x + 2 * m + hw + (hw - c * s2) / 2, y + (H - d * s2) / 2, c * s2, d * s2};
    }
    return std::pair{bir, iki};
}

std::optional<Dikdortgen> pip_yerlesimi(double W, double H, uint32_t w, uint32_t h, uint32_t boyut, uint8_t kose) {
    if (W <= 0 || H <= 0 || w == 0 || h == 0) return std::nullopt;
    boyut = std::clamp<uint32_t>(boyut, 20, 50);
    double pw = W * boyut / 100, ph = double(h) * pw / w;
    if (ph > 0.9 * H) {
        ph = 0.9 * H;
        pw = double(w) * 0.9 * H / h;
    }
    const double m = 3 * W / 100;
    const double x = (kose == 0 || kose == 2) ? m : W - m - pw;
    const double y = (kose == 0 || kose == 1) ? m : H - m - ph;
    return Dikdortgen{x, y, pw, ph};
}

Kirpma dikey_kirpma(uint32_t W, uint32_t H, uint32_t w, uint32_t h) {
    const double A = double(W) / (H ? H : 1), V = double(w) / (h ? h : 1);
    if (A > V) {
        const double f = V / A;
        return {float((1 - f) / 2), 0.f, float(f), 1.f};
    }
    const double f = A / V;
    return {0.f, float((1 - f) / 2), 1.f, float(f)};
}

Kirpma kirpmalari_birlestir(const Kirpma& c, const Kirpma& l) {
    return {c[0] + l[0] * c[2], c[1] + l[1] * c[3], l[2] * c[2], l[3] * c[3]};
}

int kaydirma_ornegi(double s) { return int(std::lround(std::clamp(s, -2.0, 2.0) * 1000)) + 4000; }

}  // namespace hat
