#include <cmath>
#include <string>

#include "kare/donustur.h"
#include "ortak/ceviri.h"

namespace kare::donustur {

Sonuc<YenidenOrnekleyici, std::string> YenidenOrnekleyici::yeni(uint32_t kanal_sayisi, uint32_t kaynak_hizi) {
    // A rate of 1 would make millions of frames from one packet and 0 would never end.
    if (kaynak_hizi < 8000 || kaynak_hizi > 384000)
        return hata(ceviri::t_doldur("desteklenmeyen ses örnekleme hızı: {hiz} Hz",
                                     {{"hiz", std::to_string(kaynak_hizi)}}));
    if (kanal_sayisi == 0) return hata(std::string(ceviri::t("seste kanal yok")));
    YenidenOrnekleyici d;
    d.kanal_sayisi = kanal_sayisi;
    d.kaynak_hizi = kaynak_hizi;
    return d;
}

std::vector<float> yeniden_ornekle(YenidenOrnekleyici& d, const float* ornekler, size_t sayi) {
    std::vector<float> cikti;
    const size_t k = d.kanal_sayisi == 0 ? 1 : d.kanal_sayisi;
    const size_t g = ornekler ? sayi / k : 0;
    if (g == 0) return cikti;
    const size_t sag_kanal = k >= 2 ? 1 : 0;
    auto sol = [&](size_t i) { return ornekler[i * k]; };
    auto sag = [&](size_t i) { return ornekler[i * k + sag_kanal]; };

    if (d.kaynak_hizi == 48000) {
        cikti.resize(g * 2);
        for (size_t i = 0; i < g; ++i) {
            cikti[2 * i] = sol(i);
            cikti[2 * i + 1] = sag(i);
        }
        d.son_sol = sol(g - 1);
        d.son_sag = sag(g - 1);
        return cikti;
    }

    const double adim = d.kaynak_hizi / 48000.0;
    cikti.reserve(static_cast<size_t>(static_cast<double>(g) / adim) * 2 + 4);
    double konum = d.konum;
    const double son = static_cast<double>(g);
    while (son > konum) {
        const size_t w = static_cast<size_t>(std::floor(konum));
        const float onceki_sol = w == 0 ? d.son_sol : sol(w - 1);
        const float onceki_sag = w == 0 ? d.son_sag : sag(w - 1);
        const float f = static_cast<float>(konum - static_cast<double>(w));
        cikti.push_back((sol(w) - onceki_sol) * f + onceki_sol);
        cikti.push_back((sag(w) - onceki_sag) * f + onceki_sag);
        konum += adim;
    }
    d.son_sol = sol(g - 1);
    d.son_sag = sag(g - 1);
    d.konum = konum - son;
    return cikti;
}

}  // namespace kare::donustur
