// Going live: whether each destination can be sent to, which ones go, and the warning before the
// stream starts. Pure functions of the stored destinations; main thread (request applier, frame).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "uygulama/src/canli/hedef_listesi.h"

// What the stored record still lacks before its address is even looked at: not included, blank
// address, a masked part, no stored key (or stream id). None when nothing is missing.
std::optional<std::string> hedef_eksigi(const Hedef& h);

// The full per-destination check: `hedef_eksigi`, then the address must parse and an SRT address
// must not carry its passphrase. None: the destination may go live.
std::optional<std::string> hedefin_yayin_engeli(const Hedef& h);

// An included destination left out of going live, with the reason.
struct AtlananHedef {
    uint32_t id;
    std::string ad;
    std::string sebep;
};

struct HedefSecimi {
    enum class Tur : uint8_t { HedefYok = 0, Engel = 1, Secilenler = 2 };
    Tur tur = Tur::HedefYok;
    std::string engel;                // `Engel`: why nothing can be sent to
    std::vector<uint32_t> secilenler; // `Secilenler`: ids in list order, never empty
    // `Secilenler`: included destinations that are not ready; going live names each of them
    // ("«{ad}»: {e}") so that none is skipped without a word.
    std::vector<AtlananHedef> atlananlar;
};

HedefSecimi yayina_gidecek_hedefler(const std::vector<Hedef>& hedefler);

// The notice for a destination left out of going live: "«{ad}»: {e}".
std::string atlanan_hedef_metni(const AtlananHedef& a);

// The warning shown before going live (a second press confirms); none when there is nothing to say.
std::optional<std::string> yayin_uyarisi(bool program_goruntusu_var, bool mikrofon_acik);
