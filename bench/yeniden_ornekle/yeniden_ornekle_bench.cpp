// The 48 kHz resampler against libswresample's swr_convert: 60 s of 44.1 kHz stereo (a 1 kHz tone)
// in packets of 1,024 frames. Prints both times, peer ÷ ours (target ≥ 1.0) and both SNRs.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "kare/donustur.h"

using saat_t = std::chrono::steady_clock;

// SNR of the left channel against the best-fitting 1 kHz sine, away from the edges.
double snr(const std::vector<float>& s) {
    const size_t m = s.size() / 2, bas = 48000, son = m - 48000;
    double re = 0, im = 0;
    for (size_t i = bas; i < son; ++i) {
        const double w = 2 * M_PI * 1000.0 * double(i) / 48000.0;
        re += s[2 * i] * std::cos(w);
        im += s[2 * i] * std::sin(w);
    }
    re *= 2.0 / double(son - bas);
    im *= 2.0 / double(son - bas);
    double a = 0, g = 0;
    for (size_t i = bas; i < son; ++i) {
        const double w = 2 * M_PI * 1000.0 * double(i) / 48000.0;
        const double model = re * std::cos(w) + im * std::sin(w);
        a += model * model;
        g += (s[2 * i] - model) * (s[2 * i] - model);
    }
    return 10 * std::log10(a / g);
}

int main() {
    const size_t n = 60 * 44100, paket = 1024;
    std::vector<float> girdi(n * 2);
    for (size_t i = 0; i < n; ++i) girdi[2 * i] = girdi[2 * i + 1] = 0.5f * float(std::sin(2 * M_PI * 1000.0 * double(i) / 44100.0));

    std::vector<float> biz;
    biz.reserve(n * 2 * 48000 / 44100 + 4096);
    auto d = kare::donustur::YenidenOrnekleyici::yeni(2, 44100);
    const auto b1 = saat_t::now();
    for (size_t i = 0; i < n; i += paket) {
        auto c = kare::donustur::yeniden_ornekle(*d, girdi.data() + 2 * i, 2 * std::min(paket, n - i));
        biz.insert(biz.end(), c.begin(), c.end());
    }
    const double biz_ms = std::chrono::duration<double, std::milli>(saat_t::now() - b1).count();

    SwrContext* swr = nullptr;
    AVChannelLayout stereo;
    av_channel_layout_default(&stereo, 2);
    swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_FLT, 48000, &stereo, AV_SAMPLE_FMT_FLT, 44100, 0, nullptr);
    swr_init(swr);
    std::vector<float> onlar;
    onlar.reserve(n * 2 * 48000 / 44100 + 4096);
    std::vector<float> tampon(4096 * 2);
    const auto b2 = saat_t::now();
    for (size_t i = 0; i < n; i += paket) {
        const uint8_t* g[] = {reinterpret_cast<const uint8_t*>(girdi.data() + 2 * i)};
        uint8_t* c[] = {reinterpret_cast<uint8_t*>(tampon.data())};
        const int k = swr_convert(swr, c, 4096, g, int(std::min(paket, n - i)));
        onlar.insert(onlar.end(), tampon.begin(), tampon.begin() + 2 * std::max(k, 0));
    }
    const double onlar_ms = std::chrono::duration<double, std::milli>(saat_t::now() - b2).count();
    swr_free(&swr);

    std::printf("60 s 44,1 kHz stereo: biz %.2f ms (SNR %.1f dB), swr_convert %.2f ms (SNR %.1f dB), oran %.2f\n", biz_ms,
                snr(biz), onlar_ms, snr(onlar), onlar_ms / biz_ms);
    return 0;
}
