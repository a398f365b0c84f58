// The show-control share of the frame's request record: the automation page's rule requests and the
// flow plan request. The whole group is absent in a frame in which neither page asked anything.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "uygulama/src/denetim/akis/akis_plani.h"
#include "uygulama/src/denetim/akis/otomasyon.h"

namespace akis {

struct GosteriDenetimiIstegi {
    std::optional<uint32_t> kural_sil;
    std::optional<uint32_t> kural_bitir;  // stop the rule's waiting and shown actions
    std::optional<std::pair<uint32_t, bool>> kural_etkinligi;
    AkisIstegi akis_islemi;  // `Tur::Yok`: no flow plan edit
    std::optional<OtomasyonKurali> yeni_kural;
    bool hazir_paketi_ekle = false;
    std::optional<bool> otomasyon_acik;
};

// The group of the frame's record, made when a page writes its first request of the frame.
inline GosteriDenetimiIstegi& istek_grubu(std::optional<GosteriDenetimiIstegi>& g) {
    if (!g) g.emplace();
    return *g;
}

}  // namespace akis
