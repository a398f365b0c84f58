// One 1080p capture preview as the frame makes it (the NV12 planes uploaded, one pass into the
// preview texture, finished) against libswscale's NV12 → RGBA on the same pictures, in one run. The
// preview interpolates chroma linearly in both directions, so the peer it is judged against does the
// same (bilinear, chroma at full horizontal resolution); libswscale's point-sampled fast path, which
// repeats each chroma sample, is timed beside it for reference.
#include <chrono>
#include <cstdio>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "kare/sistem/gpu_hedefi.h"
#include "sinama/surec.h"
#include "uygulama/src/hat/onizleme.h"

using saat_t = std::chrono::steady_clock;

int main() {
    auto b = gpu::Baglam::olustur();
    if (!b) {
        std::fprintf(stderr, "GL bağlamı yok: %s\n", b.hata().c_str());
        return 1;
    }
    kare::sistem::kuyruk_kaydet(*b, *b);
    const uint32_t w = 1920, h = 1080;
    const int tur = 40;
    // A few different pictures, each a new one to the GPU (a new capture every frame).
    auto resim = [&](int i) {
        std::vector<uint8_t> p(size_t(w) * h * 3 / 2);
        for (size_t j = 0; j < p.size(); ++j) p[j] = uint8_t((j * 7 + size_t(i) * 13) & 0xFF);
        return yakalama::kare_yap(std::move(p), w, h);
    };
    SwsContext* ayni = sws_getContext(int(w), int(h), AV_PIX_FMT_NV12, int(w), int(h), AV_PIX_FMT_RGBA,
                                      SWS_BILINEAR | SWS_FULL_CHR_H_INT, nullptr, nullptr, nullptr);
    SwsContext* noktasal = sws_getContext(int(w), int(h), AV_PIX_FMT_NV12, int(w), int(h), AV_PIX_FMT_RGBA,
                                          SWS_POINT, nullptr, nullptr, nullptr);
    if (!ayni || !noktasal) return 1;
    std::vector<uint8_t> rgba(size_t(w) * h * 4);
    auto swscale = [&](SwsContext* sws, const yakalama::YakalamaKaresi& k) {
        const uint8_t* kaynak[2] = {k.baytlar.data(), k.baytlar.data() + size_t(w) * h};
        const int adim[2] = {int(w), int(w)};
        uint8_t* hedef[1] = {rgba.data()};
        const int hedef_adim[1] = {int(w) * 4};
        sws_scale(sws, kaynak, adim, 0, int(h), hedef, hedef_adim);
    };
    hat::OnizlemeDurumu d;
    yakalama::KareYuvasi yuva;
    std::vector<double> bizim, onlarin, noktasal_sure;
    for (int i = 0; i < tur + 5; ++i) {
        auto k = resim(i);
        yuva.kare_koy(k);
        glFinish();
        const auto t0 = saat_t::now();
        if (!hat::onizlemeyi_donustur(d, yuva, *b)) {
            std::fprintf(stderr, "önizleme yapılamadı: %s\n", d.not_metni.c_str());
            return 1;
        }
        glFinish();
        const auto t1 = saat_t::now();
        swscale(ayni, *k);
        const auto t2 = saat_t::now();
        swscale(noktasal, *k);
        const auto t3 = saat_t::now();
        if (i < 5) continue;  // warm-up
        bizim.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        onlarin.push_back(std::chrono::duration<double, std::milli>(t2 - t1).count());
        noktasal_sure.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    sws_freeContext(ayni);
    sws_freeContext(noktasal);
    const double a = sinama::ortanca(bizim), c = sinama::ortanca(onlarin), n = sinama::ortanca(noktasal_sure);
    std::printf("1080p önizleme (%s)\n", (*b)->isleyici().c_str());
    std::printf("  bizim (yükleme, geçiş, bitiş): %.3f ms\n", a);
    std::printf("  libswscale NV12→RGBA, doğrusal renk: %.3f ms\n", c);
    std::printf("  libswscale NV12→RGBA, noktasal:      %.3f ms (oran %.2f, yalnız bilgi)\n", n, a / n);
    std::printf("  oran bizim / libswscale: %.2f (hedef <= 2)\n", a / c);
    return 0;
}
