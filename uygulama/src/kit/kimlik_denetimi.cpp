#include "uygulama/src/kit/kimlik_denetimi.h"

#include <unordered_map>

namespace kit {

std::vector<TekrarlananKimlik> tekrarlanan_kimlikler(const arayuz::Tanik& t) {
    std::vector<TekrarlananKimlik> gruplar;
    std::unordered_map<uint32_t, size_t> sira;
    for (const arayuz::TanikOgesi& o : t.ogeler) {
        if (o.kimlik == 0) continue;
        auto [it, yeni] = sira.try_emplace(o.kimlik, gruplar.size());
        if (yeni) gruplar.push_back({o.kimlik, {}});
        gruplar[it->second].ogeler.push_back(&o);
    }
    std::erase_if(gruplar, [](const TekrarlananKimlik& g) { return g.ogeler.size() < 2; });
    return gruplar;
}

std::string tekrar_raporu(const std::vector<TekrarlananKimlik>& tekrarlar) {
    std::string r;
    for (const TekrarlananKimlik& g : tekrarlar) {
        r += "kimlik " + std::to_string(g.kimlik) + ":";
        for (const arayuz::TanikOgesi* o : g.ogeler) r += " [" + o->tur + " \"" + o->metin + "\" " + o->yol + "]";
        r += "\n";
    }
    return r;
}

}  // namespace kit
