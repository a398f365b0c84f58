// Per-source picture settings (mirror, 180° turn, crop, colour), kept by source key so that they
// survive closing and reopening a source, and their frame-slot form. The list lives in the
// application state and is touched only on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace yakalama {

class KareYuvasi;

// Nine bytes in this order. All zero is neutral and is never stored in the list.
struct KaynakGoruntuAyari {
    uint8_t ayna = 0;        // mirror left/right (0, 1)
    uint8_t dondur_180 = 0;  // upside down (0, 1)
    uint8_t kirp_sol = 0;    // percent, 0..40
    uint8_t kirp_ust = 0;
    uint8_t kirp_sag = 0;
    uint8_t kirp_alt = 0;
    int8_t parlaklik = 0;    // -50..50
    int8_t kontrast = 0;
    int8_t doygunluk = 0;

    bool notr() const { return *this == KaynakGoruntuAyari{}; }
    bool operator==(const KaynakGoruntuAyari&) const = default;

    // Frame-slot form: bit 0 horizontal flip = mirror XOR turn, bit 1 vertical flip = turn (a
    // 180° turn is both flips, so mirroring a turned picture leaves only the vertical one).
    uint8_t cevirme_bayti() const;
    // Crop bytes left, top, right, bottom from the low end, each capped at 40.
    uint32_t kirpma_degeri() const;
    // Brightness, contrast, saturation clamped to -50..50, from the low end; top byte 0.
    uint32_t renk_degeri() const;
};

// (source key, settings) pairs: at most one per key, never neutral, in insertion order.
using GoruntuAyarListesi = std::vector<std::pair<std::string, KaynakGoruntuAyari>>;

// Removes every pair with the key, then appends (key, settings) unless they are neutral.
void kaynak_goruntu_ayari_koy(GoruntuAyarListesi& liste, std::string_view anahtar, const KaynakGoruntuAyari& ayar);

// The settings of a key, or none.
const KaynakGoruntuAyari* kaynak_goruntu_ayari_bul(const GoruntuAyarListesi& liste, std::string_view anahtar);

// Caps each of the four crop bytes of a 32-bit crop value at 40.
uint32_t kirpmayi_sinirla(uint32_t kirpma);

// Writes the slot form of `ayar` (zeros when none) into the slot. True when anything changed, in
// which case the caller draws the source's preview again.
bool goruntu_ayarini_yuvaya_yaz(KareYuvasi& yuva, const KaynakGoruntuAyari* ayar);

}  // namespace yakalama
