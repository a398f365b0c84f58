// The template request of one frame (at most one), written by the template designer and carried out
// by the request applier.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "uygulama/src/grafik/sablon.h"

namespace grafik {

namespace sablon_istegi {
struct YeniSablon {
    std::string ad;
    bool operator==(const YeniSablon&) const = default;
};
struct SablonuSil {
    uint64_t sira = 0;
    bool operator==(const SablonuSil&) const = default;
};
struct YayinDurumu {  // "Yayına al" (true) or "Yayından kaldır" (false)
    bool yayinda = false;
    uint64_t sira = 0;
    bool operator==(const YayinDurumu&) const = default;
};
struct SablonuKaydet {  // the edited copy and its list index
    Sablon sablon;
    uint64_t sira = 0;
    bool operator==(const SablonuKaydet&) const = default;
};
struct KlasoruGoster {
    bool operator==(const KlasoruGoster&) const = default;
};
}  // namespace sablon_istegi

using SablonIstegi = std::variant<sablon_istegi::YeniSablon, sablon_istegi::SablonuSil, sablon_istegi::YayinDurumu,
                                  sablon_istegi::SablonuKaydet, sablon_istegi::KlasoruGoster>;

}  // namespace grafik
