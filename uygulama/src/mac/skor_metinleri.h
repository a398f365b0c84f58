// What is shown of a score match (basketball, volleyball, tennis, table tennis, a points table):
// the score texts, the period line, the clock, sets won and games, computed for an instant; and the
// full-screen set score card made from them. Read by the scoreboard builder, the score console and
// the on-air state. Pure; main thread.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "uygulama/src/mac/sahne_icerigi.h"
#include "uygulama/src/mac/skor_maci.h"
#include "uygulama/src/veri/turler.h"

namespace grafik {

struct SkorMetinleri {
    std::string ev_skor;
    std::string dep_skor;
    std::vector<mac::Cift> biten_setler;
    std::string donem;  // "2. ÇEYREK", "3. SET", "UZATMA", "MAÇ SONU"; may be empty
    std::string saat;   // "09:58", "9.4"; empty without a clock
    std::optional<mac::Cift> kazanilan_setler;  // set sports and tennis
    std::optional<mac::Cift> oyunlar;          // tennis
    bool operator==(const SkorMetinleri&) const = default;
};

// The texts of the score match at `simdi`.
SkorMetinleri skor_metinleri(const mac::SkorMaci& mac, std::chrono::steady_clock::time_point simdi);

// The full-screen set score card: only with manual match data, a score sport (event kind below 5),
// a score match and its score-card switch on.
std::optional<SahneIcerigi> set_skor_karti(VeriKaynagi kaynak, EtkinlikTuru etkinlik, const mac::SkorMaci* mac,
                                          std::chrono::steady_clock::time_point simdi);

// A score sport: the event kinds below 5 have a score match.
constexpr bool skor_sporu_mu(EtkinlikTuru etkinlik) { return uint8_t(etkinlik) < 5; }

}  // namespace grafik
