// The downloaded pictures of the open server match: which crests, photos and the tournament logo
// it wants, what has been asked of the image downloaders, and their answers registered for the
// painters and the on-air renderer under the address itself. Local crests ("yerel:") are loaded
// from the assets folder elsewhere and never downloaded. Main thread, once per frame.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "kimlik/mac/tipler.h"
#include "uygulama/src/grafik/gorsel_indirici.h"

namespace grafik {
class YayinGorselleri;
}

enum class GorselIndirmeDurumu : uint8_t { Istendi = 0, Yuklendi = 1, Birakildi = 2 };

struct IndirilenGorsel {
    GorselIndirmeDurumu durum = GorselIndirmeDurumu::Istendi;
    uint8_t istek_sayisi = 1;
};

using IndirilenGorseller = std::unordered_map<std::string, IndirilenGorsel>;

inline constexpr size_t AZAMI_ISTENEN_GORSEL = 96;

// The references a server match shows, first occurrence kept, at most 96: the tournament logo, the
// home then away crest (not "yerel:"), each event's photo, then the photos of the starting players
// (home, away) and of the bench (home, away).
std::vector<std::string> istenen_gorseller(const mac::MacDurumu& mac);

// Brings `indirilen` in step with `istenen`: forgets (and unregisters) what is no longer wanted,
// asks for what is new, takes every waiting answer (a picture is registered; kinds 1–3 give up; a
// transport failure is asked again once). `kayit` may be null (no registry: nothing is drawn).
void indirmeleri_esle(IndirilenGorseller& indirilen, const std::vector<std::string>& istenen,
                      GorselIndiriciler& indiriciler, grafik::YayinGorselleri* kayit);
