// What the graphics screens keep for the run and change in place: the live page's "Grafik" tab
// (controls shown, the text buffers, the countdown value), the deletes armed by a first press, the
// brand part's open flag and the design page's sub-tab. Screen memory only: nothing here is saved
// and no on-air state is changed through it.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "uygulama/src/grafik/alt_bant.h"

struct YayinIcerigi;

namespace grafik {

using Ani = std::chrono::steady_clock::time_point;

// A delete waiting for its second press. A lower third is held by its index together with its
// name and title, so that a press after the list changed never deletes another entry.
struct AltBantSilmesi {
    uint64_t sira = 0;
    AltBant bant;
    Ani an{};
    bool operator==(const AltBantSilmesi&) const = default;
};
struct MedyaSilmesi {
    uint32_t id = 0;
    Ani an{};
    bool operator==(const MedyaSilmesi&) const = default;
};

struct GrafikSekmesiDurumu {
    bool denetimler_gorunur = true;
    std::string ad_tamponu;
    std::string unvan_tamponu;
    std::string duyuru_tamponu;
    std::string bekleme_tamponu;
    uint32_t bekleme_dk = 0;
    bool tamponlar_dolu = false;  // taken once from the content; from then on the buffers lead
    std::optional<AltBantSilmesi> alt_bant_silmesi;
    bool operator==(const GrafikSekmesiDurumu&) const = default;
};

struct GrafikEkranDurumu {
    GrafikSekmesiDurumu sekme;
    std::optional<MedyaSilmesi> kutuphane_silmesi;  // the media library panel's own arm
    bool marka_acik = false;
    uint8_t tasarim_alt_sekmesi = 0;  // 0 "Görünüm", 1 "Marka ve düzen", 2 "Şablonlar"
    bool operator==(const GrafikEkranDurumu&) const = default;
};

// Fills the tab's buffers from the content the first time only.
void tamponlari_doldur(GrafikSekmesiDurumu& s, const YayinIcerigi& c);

// Drops an arm that ran out (3 s, the second-press rule) or whose entry is gone or changed.
void alt_bant_silmesini_guncelle(std::optional<AltBantSilmesi>& a, const YayinIcerigi& c, Ani simdi);
void medya_silmesini_guncelle(std::optional<MedyaSilmesi>& m, const YayinIcerigi& c, Ani simdi);

// A press on a row's delete: true when it confirms the armed entry (the delete is then asked for);
// otherwise the row is armed and any other arm of the slot dropped.
bool alt_bant_silme_basisi(std::optional<AltBantSilmesi>& yuva, uint64_t sira, const AltBant& bant, Ani simdi);
bool medya_silme_basisi(std::optional<MedyaSilmesi>& yuva, uint32_t id, Ani simdi);

}  // namespace grafik
