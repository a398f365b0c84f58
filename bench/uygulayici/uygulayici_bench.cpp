// A frame in which the operator asked for nothing: the empty request record through the applier's
// thirty steps, against the least any frame pays for the record, moving one default record. Every
// frame of an idle program takes this path, so it must stay a handful of field tests.
// Prints nanoseconds per frame of each and the ratio ours ÷ move (target <= 10), best of three
// rounds, in one run.
#include <chrono>
#include <cstdio>
#include <utility>

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/hat/medya_hatti.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using saat_t = std::chrono::steady_clock;

template <class F>
double ns_per_call(int tekrar, F&& f) {
    double en_iyi = 1e30;
    for (int tur = 0; tur < 3; ++tur) {
        const auto t0 = saat_t::now();
        for (int i = 0; i < tekrar; ++i) f();
        const double ns = std::chrono::duration<double, std::nano>(saat_t::now() - t0).count() / tekrar;
        if (ns < en_iyi) en_iyi = ns;
    }
    return en_iyi;
}

}  // namespace

int main() {
    UygulamaDurumu d;
    // A line that only queues its commands, as the applier's tests use: the bench measures the
    // applier, not a media line.
    auto [kg, ka] = kanal::sinirsiz<hat::HatKomutu>();
    auto [og, oa] = kanal::sinirsiz<hat::KayitOlayi>();
    auto [yg, ya] = kanal::sinirsiz<hat::YayinOlayi>();
    d.hat = hat::hatsiz_tutamac(std::move(kg), std::move(oa), std::move(ya));

    constexpr int tekrar = 200'000;
    const double bizim = ns_per_call(tekrar, [&] { arayuz_isteklerini_uygula(d, ArayuzIstekleri{}); });
    ArayuzIstekleri hedef;
    const double tasima = ns_per_call(tekrar, [&] {
        ArayuzIstekleri kaynak;
        hedef = std::move(kaynak);
        asm volatile("" : : "r"(&hedef) : "memory");
    });
    if (ka.dene_al()) {
        std::fprintf(stderr, "an empty record sent a command to the media line\n");
        return 1;
    }
    std::printf("empty record through the applier: %.1f ns/frame\n", bizim);
    std::printf("moving one default record:        %.1f ns/frame\n", tasima);
    std::printf("ratio: %.2f (target <= 10)\n", bizim / tasima);
    return 0;
}
