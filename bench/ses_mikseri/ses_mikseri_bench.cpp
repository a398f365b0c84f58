// ses_mikseri::karistir over one second of 48 kHz stereo in 960-sample blocks (ducking on, 100 ms
// delay, non-unity gains, video present) against a plain loop that sums two gained buses and
// clamps, and against libswresample converting the same second from f32 to s16, in one run.
// Target: at most 8x the plain loop.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#include "uygulama/src/hat/ses_mikseri.h"

using saat_t = std::chrono::steady_clock;

namespace {

constexpr size_t kOrnek = 96'000;  // one second
constexpr size_t kBlok = 960;

template <class F>
double en_iyi_ms(F&& f, int tur) {
    double en_iyi = 1e30;
    for (int i = 0; i < tur; ++i) {
        auto bas = saat_t::now();
        f();
        en_iyi = std::min(en_iyi, std::chrono::duration<double, std::milli>(saat_t::now() - bas).count());
    }
    return en_iyi;
}

}  // namespace

int main() {
    std::vector<float> mikrofon(kOrnek), video(kOrnek);
    for (size_t i = 0; i < kOrnek; ++i) {
        // speech-like bursts on the microphone so that the ducking moves
        mikrofon[i] = (i / 9'600) % 2 ? 0.3f * std::sin(float(i) * 0.05f) : 0.001f;
        video[i] = 0.5f * std::sin(float(i) * 0.013f);
    }
    ses_mikseri::MikserAyarlari s;
    s.mikrofon_gecikme_ms = 100;
    s.mikrofon_kazanc_db = 3;
    s.video_kazanc_db = -4;
    s.ana_kazanc_db = 2;
    s.kisma_acik = true;
    s.kisma_db = -12;

    double iz = 0;
    ses_mikseri::MikserDurumu st;
    std::vector<float> blok;
    const double bizim = en_iyi_ms(
        [&] {
            for (size_t b = 0; b < kOrnek; b += kBlok) {
                blok.assign(mikrofon.begin() + ptrdiff_t(b), mikrofon.begin() + ptrdiff_t(b + kBlok));
                ses_mikseri::karistir(blok, std::span<const float>(video.data() + b, kBlok), s, st);
                iz += blok[0];
            }
        },
        15);

    const float gm = std::pow(10.0f, 3.0f / 20), gv = std::pow(10.0f, -4.0f / 20);
    std::vector<float> duz_cikti(kBlok);
    const double duz = en_iyi_ms(
        [&] {
            for (size_t b = 0; b < kOrnek; b += kBlok) {
                for (size_t i = 0; i < kBlok; ++i)
                    duz_cikti[i] = std::clamp(mikrofon[b + i] * gm + video[b + i] * gv, -1.0f, 1.0f);
                iz += duz_cikti[0];
            }
        },
        15);

    SwrContext* swr = nullptr;
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    if (swr_alloc_set_opts2(&swr, &stereo, AV_SAMPLE_FMT_S16, 48'000, &stereo, AV_SAMPLE_FMT_FLT, 48'000, 0, nullptr) < 0 ||
        swr_init(swr) < 0) {
        std::fprintf(stderr, "libswresample kurulamadı\n");
        return 1;
    }
    std::vector<int16_t> s16(kBlok);
    long donusen = 0;
    const double swr_ms = en_iyi_ms(
        [&] {
            for (size_t b = 0; b < kOrnek; b += kBlok) {
                const uint8_t* giris[] = {reinterpret_cast<const uint8_t*>(mikrofon.data() + b)};
                uint8_t* cikis[] = {reinterpret_cast<uint8_t*>(s16.data())};
                donusen += swr_convert(swr, cikis, int(kBlok / 2), giris, int(kBlok / 2));
                iz += s16[0];
            }
        },
        15);
    swr_free(&swr);

    std::printf("ses_mikseri::karistir 1 s stereo: %.3f ms\n", bizim);
    std::printf("düz toplama+kırpma döngüsü:       %.3f ms  oran %.2fx (hedef <= 8x)\n", duz, bizim / duz);
    std::printf("libswresample f32->s16:           %.3f ms  oran %.2fx\n", swr_ms, bizim / swr_ms);
    std::printf("(iz %g, dönüşen kare %ld)\n", iz, donusen);
    return bizim / duz <= 8.0 ? 0 : 1;
}
