// ceviri::t in English (one hit, one miss per round) against one plain
// std::unordered_map<std::string_view, std::string_view>::find per text over the same rows, in one run.
// Target: ratio at most 2.5.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "ortak/ceviri.h"

using saat_t = std::chrono::steady_clock;

namespace {

template <class F>
double ns_tur(F&& f, int n) {
    auto bas = saat_t::now();
    for (int i = 0; i < n; ++i) f(i);
    return std::chrono::duration<double, std::nano>(saat_t::now() - bas).count() / n;
}

}  // namespace

int main() {
    const auto satirlar = ceviri::tablo_satirlari(ceviri::ingilizce_tablosu());
    std::unordered_map<std::string_view, std::string_view> duz;
    duz.reserve(satirlar.size());
    for (const auto& [k, c] : satirlar) duz.emplace(k, c);

    // Texts as callers hold them: separate buffers, not the table's own memory.
    std::vector<std::string> bulunan, bulunmayan;
    for (const auto& [k, c] : satirlar) {
        bulunan.push_back(k);
        bulunmayan.push_back(k + " (tabloda yok)");
    }
    ceviri::DIL = 1;
    (void)ceviri::t("Canlı");  // builds the maps outside the timing

    const int n = 2'000'000;
    const size_t m = bulunan.size();
    size_t toplam = 0;
    std::vector<double> bizim, onlarin;
    for (int tur = 0; tur < 7; ++tur) {
        bizim.push_back(ns_tur(
            [&](int i) {
                toplam += ceviri::t(bulunan[size_t(i) % m]).size();
                toplam += ceviri::t(bulunmayan[size_t(i) % m]).size();
            },
            n));
        onlarin.push_back(ns_tur(
            [&](int i) {
                auto a = duz.find(bulunan[size_t(i) % m]);
                toplam += a == duz.end() ? 0 : a->second.size();
                auto b = duz.find(bulunmayan[size_t(i) % m]);
                toplam += b == duz.end() ? 0 : b->second.size();
            },
            n));
    }
    std::sort(bizim.begin(), bizim.end());
    std::sort(onlarin.begin(), onlarin.end());
    const double b = bizim[bizim.size() / 2], o = onlarin[onlarin.size() / 2];
    std::printf("ceviri::t (İngilizce, bir bulunan + bir bulunmayan): %.1f ns\n", b);
    std::printf("unordered_map<string_view,string_view>::find (aynı iki metin): %.1f ns\n", o);
    std::printf("oran: %.2f (hedef ≤ 2.5)  [%zu]\n", b / o, toplam % 10);
    return b / o <= 2.5 ? 0 : 1;
}
