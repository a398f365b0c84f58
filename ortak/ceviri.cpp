#include "ortak/ceviri.h"

namespace ceviri {

std::string_view t(std::string_view kaynak) { return kaynak; }

std::string t_doldur(std::string_view kaynak, std::initializer_list<CeviriArgumani> argumanlar) {
    std::string_view metin = t(kaynak);
    std::string sonuc;
    for (size_t i = 0; i < metin.size();) {
        if (metin[i] == '{') {
            size_t son = metin.find('}', i);
            if (son != std::string_view::npos) {
                std::string_view ad = metin.substr(i + 1, son - i - 1);
                for (const auto& a : argumanlar)
                    if (a.ad == ad) {
                        sonuc += a.deger;
                        break;
                    }
                i = son + 1;
                continue;
            }
        }
        sonuc += metin[i++];
    }
    return sonuc;
}

}  // namespace ceviri
