// A picture registry that makes no GPU textures: it only remembers what was registered, with its
// size, for tests of the steps that fill the registry.
#pragma once

#include <memory>

#include "uygulama/src/grafik/yayin_gorselleri.h"

inline grafik::YayinGorselleri sahte_gorsel_kaydi() {
    return grafik::YayinGorselleri([](const std::vector<uint8_t>&, uint32_t w, uint32_t h, const std::string&) {
        auto d = std::make_shared<grafik::GorselDokusu>();
        d->genislik = w;
        d->yukseklik = h;
        return grafik::DokuTutamaci(d);
    });
}
