// BGRA → NV12 (BT.709, limited range) against libswscale with point sampling, at 1080p and 4K,
// two ways: single-threaded against swscale with 1 thread, and banded against sws_scale_frame with
// "threads" equal to our band count. Prints both times and peer ÷ ours (target ≥ 1.0).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include "kare/donustur.h"
#include "kare/mf.h"

using saat_t = std::chrono::steady_clock;

template <class F>
double ortanca_ms(int tur, F&& f) {
    std::vector<double> v;
    for (int i = 0; i < tur; ++i) {
        const auto b = saat_t::now();
        f();
        v.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - b).count());
    }
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

SwsContext* sws_kur(int w, int h, int is) {
    SwsContext* c = sws_alloc_context();
    av_opt_set_int(c, "srcw", w, 0);
    av_opt_set_int(c, "srch", h, 0);
    av_opt_set_int(c, "src_format", AV_PIX_FMT_BGRA, 0);
    av_opt_set_int(c, "dstw", w, 0);
    av_opt_set_int(c, "dsth", h, 0);
    av_opt_set_int(c, "dst_format", AV_PIX_FMT_NV12, 0);
    av_opt_set_int(c, "sws_flags", SWS_POINT, 0);
    av_opt_set_int(c, "threads", is, 0);
    if (sws_init_context(c, nullptr, nullptr) < 0) return nullptr;
    sws_setColorspaceDetails(c, sws_getCoefficients(SWS_CS_DEFAULT), 1, sws_getCoefficients(SWS_CS_ITU709), 0, 0,
                             1 << 16, 1 << 16);
    return c;
}

int main() {
    const unsigned islemci = kare::mf::islemci_sayisi();
    const unsigned bant = std::min(islemci, 8u);
    std::printf("işlemci %u, bant %u\n", islemci, bant);
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{3840, 2160}}) {
        std::vector<uint8_t> bgra(size_t(w) * h * 4);
        std::mt19937 u(7);
        for (size_t i = 0; i < bgra.size(); i += 4) {
            const size_t p = i / 4, x = p % size_t(w), y = p / size_t(w);
            bgra[i] = uint8_t(x * 255 / size_t(w));
            bgra[i + 1] = uint8_t(y * 255 / size_t(h));
            bgra[i + 2] = uint8_t(u() & 0xff);
            bgra[i + 3] = 255;
        }
        AVFrame* kaynak = av_frame_alloc();
        kaynak->format = AV_PIX_FMT_BGRA;
        kaynak->width = w;
        kaynak->height = h;
        av_frame_get_buffer(kaynak, 0);
        for (int y = 0; y < h; ++y) std::copy_n(&bgra[size_t(y) * w * 4], size_t(w) * 4, kaynak->data[0] + y * kaynak->linesize[0]);
        AVFrame* hedef = av_frame_alloc();
        hedef->format = AV_PIX_FMT_NV12;
        hedef->width = w;
        hedef->height = h;
        av_frame_get_buffer(hedef, 0);

        const int tur = w > 2000 ? 20 : 40;
        SwsContext* tek = sws_kur(w, h, 1);
        SwsContext* cok = sws_kur(w, h, int(bant));
        if (!tek || !cok) {
            std::fprintf(stderr, "swscale kurulamadı\n");
            return 1;
        }
        // Warm-up.
        for (int i = 0; i < 3; ++i) {
            (void)kare::donustur::bgra_nv12(bgra.data(), bgra.size(), uint32_t(w), uint32_t(h), size_t(w) * 4, uint32_t(w), uint32_t(h));
            sws_scale_frame(tek, hedef, kaynak);
        }
        const double biz1 = ortanca_ms(tur, [&] {
            auto n = kare::donustur::bgra_nv12(bgra.data(), bgra.size(), uint32_t(w), uint32_t(h), size_t(w) * 4,
                                               uint32_t(w), uint32_t(h));
            (void)n;
        });
        const double onlar1 = ortanca_ms(tur, [&] {
            const uint8_t* const k[] = {kaynak->data[0]};
            sws_scale(tek, k, kaynak->linesize, 0, h, hedef->data, hedef->linesize);
        });
        const double bizN = ortanca_ms(tur, [&] {
            auto n = kare::donustur::bantli_donustur(bgra.data(), uint32_t(w), uint32_t(h), bant);
            (void)n;
        });
        const double onlarN = ortanca_ms(tur, [&] { sws_scale_frame(cok, hedef, kaynak); });
        std::printf("%dx%d tek iş parçacığı: biz %.2f ms, sws_scale %.2f ms, oran %.2f\n", w, h, biz1, onlar1, onlar1 / biz1);
        std::printf("%dx%d bantlı (%u): biz %.2f ms, sws_scale_frame %.2f ms, oran %.2f\n", w, h, bant, bizN, onlarN,
                    onlarN / bizN);
        sws_freeContext(tek);
        sws_freeContext(cok);
        av_frame_free(&kaynak);
        av_frame_free(&hedef);
    }
    return 0;
}
