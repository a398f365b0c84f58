// The on-air graphics state of one frame, held as plain values: the media line copies it with its
// settings every tick and paints from the copy, so a copy shares nothing with the state it came
// from. Built on the main thread (the self-test builds its own); read by the media line's painter.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "uygulama/src/grafik/sablon.h"

namespace grafik {

// The scoreboard part: names, minute or status text, period label and scores.
struct SkorbordBilgisi {
    std::string ev_adi;
    std::string dep_adi;
    std::string dakika;
    std::string devre;
    uint32_t ev_skor = 0;
    uint32_t dep_skor = 0;
    bool operator==(const SkorbordBilgisi&) const = default;
};

// The lower third on air.
struct AltBant {
    std::string ad;
    std::string unvan;
    bool operator==(const AltBant&) const = default;
};

// The values a template's live text fields show this frame.
struct SablonDegerleri {
    std::string ev_adi;
    std::string dep_adi;
    std::string dakika;
    std::string devre;
    std::optional<AltBant> alt_bant;
    std::optional<std::string> duyuru;
    std::optional<uint32_t> ev_skor;
    std::optional<uint32_t> dep_skor;
    bool operator==(const SablonDegerleri&) const = default;
};

// The template on air, with its live values.
struct SablonYayini {
    Sablon sablon;
    SablonDegerleri degerler;
    bool operator==(const SablonYayini&) const = default;
};

struct GrafikDurumu {
    std::optional<SkorbordBilgisi> skorbord;
    std::optional<AltBant> alt_bant;
    std::optional<std::string> duyuru;  // the ticker text
    std::optional<SablonYayini> sablon;
    bool cerceve_acik = false;  // the frame overlay is shown (only when a frame image is set)

    // Attaches a template: without one the state passes unchanged; with one and no state, an
    // empty state carries it. The template's live values are taken from the state, and a
    // template that replaces the built-in scoreboard removes it (after its values were taken).
    static std::optional<GrafikDurumu> kopyala(std::optional<GrafikDurumu> durum, const Sablon* sablon);

    bool operator==(const GrafikDurumu&) const = default;
};

}  // namespace grafik
