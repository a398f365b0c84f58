#include <cstring>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include "kare/donustur.h"
#include "kare/mf.h"

namespace kare::mf {

namespace {

// Bytes readable from `p` on: up to the end of the frame buffer that holds it; 0 when no buffer
// of the frame holds it (then nothing is read).
size_t kalan(const AVFrame* k, const uint8_t* p) {
    for (int i = 0; i < AV_NUM_DATA_POINTERS && k->buf[i]; ++i) {
        const uint8_t* bas = k->buf[i]->data;
        const uint8_t* son = bas + k->buf[i]->size;
        if (p >= bas && p < son) return static_cast<size_t>(son - p);
    }
    return 0;
}

}  // namespace

std::optional<std::vector<uint8_t>> ornekten_nv12(const AVFrame* k, uint32_t w, uint32_t h) {
    if (!k || w == 0 || h == 0) return std::nullopt;
    if (k->width < 0 || k->height < 0 || uint32_t(k->width) < w || uint32_t(k->height) < h) return std::nullopt;
    if (k->format == AV_PIX_FMT_NV12) {
        if (k->linesize[0] < 0 || k->linesize[1] < 0 || !k->data[0] || !k->data[1]) return std::nullopt;
        return donustur::nv12_sikistir(k->data[0], kalan(k, k->data[0]), size_t(k->linesize[0]), k->data[1],
                                       kalan(k, k->data[1]), size_t(k->linesize[1]), w, h);
    }
    if (k->format != AV_PIX_FMT_YUV420P && k->format != AV_PIX_FMT_YUVJ420P) return std::nullopt;
    for (int i = 0; i < 3; ++i)
        if (k->linesize[i] < 0 || !k->data[i]) return std::nullopt;
    const size_t py = size_t(k->linesize[0]), pu = size_t(k->linesize[1]), pv = size_t(k->linesize[2]);
    const uint32_t kw = (w + 1) / 2, kh = h / 2;
    if (py < w || pu < kw || pv < kw) return std::nullopt;
    if (kalan(k, k->data[0]) < w + py * (h - 1)) return std::nullopt;
    if (kh > 0 && (kalan(k, k->data[1]) < kw + pu * (kh - 1) || kalan(k, k->data[2]) < kw + pv * (kh - 1)))
        return std::nullopt;
    std::vector<uint8_t> cikti(size_t(w) * h + size_t(w) * kh);
    uint8_t* d = cikti.data();
    for (uint32_t y = 0; y < h; ++y, d += w) std::memcpy(d, k->data[0] + y * py, w);
    for (uint32_t y = 0; y < kh; ++y, d += w) {
        const uint8_t* u = k->data[1] + y * pu;
        const uint8_t* v = k->data[2] + y * pv;
        for (uint32_t x = 0; x + 1 < w; x += 2) {
            d[x] = u[x / 2];
            d[x + 1] = v[x / 2];
        }
        if (w & 1) d[w - 1] = u[w / 2];
    }
    return cikti;
}

std::optional<std::vector<uint8_t>> ornekten_nv12(const uint8_t* veri, size_t uzunluk, uint32_t w, uint32_t h) {
    if (!veri || w == 0 || h == 0) return std::nullopt;
    auto yukari = [](uint64_t x, uint64_t n) { return (x + n - 1) / n * n; };
    for (uint64_t s : {uint64_t(w), yukari(w, 16), yukari(w, 32), yukari(w, 64), yukari(w, 128)}) {
        for (uint64_t r : {uint64_t(h), yukari(h, 16), yukari(h, 32)}) {
            if (s * r * 3 / 2 != uzunluk) continue;
            const size_t kroma = static_cast<size_t>(s * r);
            return donustur::nv12_sikistir(veri, static_cast<size_t>(s * h), static_cast<size_t>(s),
                                           veri + kroma, uzunluk - kroma, static_cast<size_t>(s), w, h);
        }
    }
    return std::nullopt;
}

}  // namespace kare::mf
