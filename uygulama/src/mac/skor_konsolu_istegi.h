// The score console's share of the frame's request record: the presses of the score match of the
// non-football sports. The whole group is absent in a frame in which no score console ran; inside
// it, 2 is the "nothing requested" value of the side and switch bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "uygulama/src/mac/skor_maci.h"

namespace mac {

struct SkorKonsoluIstegi {
    uint8_t adi_degisen_taraf = 0;
    std::optional<std::string> yeni_taraf_adi;
    uint8_t puan_tarafi = 2;
    uint32_t puan_degeri = 0;
    bool skoru_geri_al = false;
    bool sonraki_donem = false;
    bool yeni_skor_maci = false;
    uint8_t skor_saati = 2;     // 0 stop, 1 start
    uint8_t skorbord_acik = 2;  // 0 hide, 1 show
    uint8_t renk_tarafi = 2;
    TakimRengi taraf_rengi{};   // set, or cleared (not present)
    uint8_t skor_karti_acik = 2;

    bool operator==(const SkorKonsoluIstegi&) const = default;
};

}  // namespace mac

namespace mac {

// What the score console keeps between frames besides the two flags the score match's
// replacement clears (the state's `skor_konsolu_kopyasi`: low byte names copied, high byte the
// "Yeni maç" confirmation open): the side-name buffers the operator types in, and whether the
// event-kind chooser replaces the score page.
struct SkorKonsoluDurumu {
    std::string ad_tamponu[2];
    bool tur_secimi_acik = false;
};

inline constexpr uint16_t ADLAR_KOPYALANDI = 0x0001;
inline constexpr uint16_t SIFIRLAMA_ONAYI = 0x0100;

}  // namespace mac
