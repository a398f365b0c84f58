// What the graphics screens keep for the run and change in place: the live page's "Grafik" tab
// (controls shown, the text buffers, the countdown value), the brand part's open flag and the design
// page's sub-tab. Screen memory only: nothing here is saved and no on-air state is changed through
// it.
#pragma once

#include <cstdint>
#include <string>

struct YayinIcerigi;

namespace grafik {

struct GrafikSekmesiDurumu {
    bool denetimler_gorunur = true;
    std::string ad_tamponu;
    std::string unvan_tamponu;
    std::string duyuru_tamponu;
    std::string bekleme_tamponu;
    uint32_t bekleme_dk = 0;
    bool tamponlar_dolu = false;  // taken once from the content; from then on the buffers lead
    bool operator==(const GrafikSekmesiDurumu&) const = default;
};

struct GrafikEkranDurumu {
    GrafikSekmesiDurumu sekme;
    bool marka_acik = false;
    uint8_t tasarim_alt_sekmesi = 0;  // 0 "Görünüm", 1 "Marka ve düzen", 2 "Şablonlar"
    bool operator==(const GrafikEkranDurumu&) const = default;
};

// Fills the tab's buffers from the content the first time only.
void tamponlari_doldur(GrafikSekmesiDurumu& s, const YayinIcerigi& c);

}  // namespace grafik
