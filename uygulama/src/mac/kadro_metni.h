// A roster pasted as text, one player per line: an optional shirt number, the name, an optional
// position word and an optional bench mark. Turned into recognised players and per-line errors;
// no state, the result depends only on the text and the places left in the roster.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace mac {

struct KadroSatiri {
    std::string ad;
    std::optional<uint32_t> forma_no;
    bool yedek = false;
    std::optional<Mevki> mevki;
    bool operator==(const KadroSatiri&) const = default;
};

struct KadroHatasi {
    size_t satir = 0;  // 1-based, blank lines counted
    std::string mesaj;
    bool operator==(const KadroHatasi&) const = default;
};

namespace kadro_metni {

struct Cozum {
    std::vector<KadroSatiri> oyuncular;  // never more than the places left
    std::vector<KadroHatasi> hatalar;
};

Cozum coz(std::string_view girdi, size_t kalan_yer);

// A position word ("kaleci", "gk", "orta saha", ...), in either Turkish or standard lower case.
std::optional<Mevki> mevki_coz(std::string_view girdi);

}  // namespace kadro_metni
}  // namespace mac
