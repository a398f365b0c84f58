#include "ortak/sunucu_metni.h"

#include "ortak/metin.h"

namespace sunucu {

namespace {

std::string kelimelerle(std::string_view m, bool uzunu_kes) {
    std::string sonuc;
    size_t i = 0;
    while (i < m.size()) {
        metin::KodNoktasi k = metin::coz(m, i);
        if (metin::beyaz_bosluk_mu(k.kod)) {
            i += k.boy;
            continue;
        }
        const size_t bas = i;
        size_t harf = 0;
        while (i < m.size()) {
            k = metin::coz(m, i);
            if (metin::beyaz_bosluk_mu(k.kod)) break;
            i += k.boy;
            ++harf;
        }
        if (!sonuc.empty()) sonuc += ' ';
        if (uzunu_kes && harf >= 21)
            sonuc += "…";
        else
            sonuc.append(m.substr(bas, i - bas));
    }
    return sonuc;
}

}  // namespace

std::string metni_sadelestir(std::string_view m) { return kelimelerle(m, true); }

std::string boslugu_katla(std::string_view m) { return kelimelerle(m, false); }

}  // namespace sunucu
