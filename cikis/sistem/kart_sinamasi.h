// The graphics-card trial, parent side: every card's hardware H.264 encoders are tried in child
// processes (this program in its card-trial mode), so that a driver that crashes or hangs takes
// only the child down. Blocks the calling thread (start-up or the recording self-test).
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "cikis/sistem/kart.h"

namespace cikis::sistem::kart {

// Limits of one child run.
struct SinamaSinirlari {
    int sinir_ms = 20000;        // a child still running then is killed with its process group
    int kontrol_ms = 20;         // how often the child is checked
    int son_bekleme_ms = 2000;   // after the kill, how long its end and its output are awaited
    size_t azami_calisma = 8;    // children per card
    size_t azami_cikti = 1 << 20;  // output bytes kept per child; the rest is drained unread
};

// The rows of the present cards: from the cache when it fits, else from the children, then the
// cache is written anew. Without `program_yolu` no child is started (a bare name would be looked
// up on PATH and could run a planted program).
std::vector<KartBilgisi> kartlari_sina(const std::optional<std::filesystem::path>& onbellek_yolu,
                                       const std::optional<std::filesystem::path>& program_yolu);

// The same with a given card list and limits.
std::vector<KartBilgisi> kartlari_sina(const std::vector<KartKimligi>& kartlar,
                                       const std::optional<std::filesystem::path>& onbellek_yolu,
                                       const std::optional<std::filesystem::path>& program_yolu,
                                       const SinamaSinirlari& sinirlar = {});

// How one child ended, as the run's status text shows it.
struct CocukSonu {
    std::string durum;        // "0x%08X" of the exit code, 0x80000000|signal, or the no-answer text
    bool temiz = false;       // exit code 0
    bool bicilmedi = false;   // not reaped even after the kill: no further child for this card
    std::string cikti;        // the lines read, each ended by one LF
};

// The trial of one card from a child's outputs, without processes: the decisions of one card's
// runs. `calistir(ilk)` runs one child from encoder `ilk`; an error is the start failure's text.
using CocukCalistirici = std::function<Sonuc<CocukSonu, std::string>(uint64_t ilk)>;
SinamaSonucu karti_sina(const CocukCalistirici& calistir, size_t azami_calisma = 8);

// One child run: the program with "--kart-yokla" luid ilk.
Sonuc<CocukSonu, std::string> cocugu_calistir(const std::filesystem::path& program, uint64_t luid, uint64_t ilk,
                                             const SinamaSinirlari& sinirlar);

}  // namespace cikis::sistem::kart
