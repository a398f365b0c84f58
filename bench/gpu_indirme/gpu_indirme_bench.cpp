// 1080p read-back of the programme target (pixel-pack buffer, fence with a deadline, rows turned
// top first) against a plain blocking glReadPixels into memory, on the same context in one run.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "kare/sistem/gpu_hedefi.h"

using namespace kare::sistem;
using saat_t = std::chrono::steady_clock;

int main() {
    auto b = gpu::Baglam::olustur();
    if (!b) {
        std::fprintf(stderr, "GL bağlamı yok: %s\n", b.hata().c_str());
        return 1;
    }
    kuyruk_kaydet(*b, *b);
    const uint32_t w = 1920, h = 1080;
    const int tur = 60;
    HedefYuvasi yuva;
    auto d = kodlayici_hedefi_al(*b, yuva, w, h);
    if (!d) return 1;
    auto ciz = [&](int i) {
        glBindFramebuffer(GL_FRAMEBUFFER, d->cerceve.ad());
        glViewport(0, 0, GLint(w), GLint(h));
        glClearColor(float(i % 7) / 7.f, 0.5f, 0.25f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    };
    // Like ours, it hands each frame new memory of its own.
    auto duz = [&] {
        std::vector<uint8_t> bellek(size_t(w) * h * 4);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, d->cerceve.ad());
        glReadPixels(0, 0, GLint(w), GLint(h), GL_BGRA, GL_UNSIGNED_BYTE, bellek.data());
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return bellek;
    };
    // Warm-up of both paths, then interleaved runs so that both see the same machine state.
    for (int i = 0; i < 5; ++i) {
        ciz(i);
        (void)hedefi_indir(yuva, w, h);
        ciz(i);
        (void)duz();
    }
    std::vector<double> bizim, onlarin;
    for (int i = 0; i < tur; ++i) {
        ciz(i);
        glFinish();
        auto t0 = saat_t::now();
        auto p = hedefi_indir(yuva, w, h);
        auto t1 = saat_t::now();
        if (!p) return 1;
        ciz(i);
        glFinish();
        auto t2 = saat_t::now();
        auto sonuc = duz();
        auto t3 = saat_t::now();
        bizim.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        onlarin.push_back(std::chrono::duration<double, std::milli>(t3 - t2).count());
    }
    auto orta = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double a = orta(bizim), c = orta(onlarin);
    std::printf("1080p geri okuma (%s)\n", (*b)->isleyici().c_str());
    std::printf("  bizim (PBO, çit, satır çevirme): %.3f ms\n", a);
    std::printf("  düz glReadPixels yeni belleğe:   %.3f ms\n", c);
    std::printf("  oran bizim / düz: %.2f (hedef <= 1.3)\n", a / c);
    hedefi_havuza_birak(yuva);
    return 0;
}
