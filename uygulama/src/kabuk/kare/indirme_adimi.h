// The frame's downloaded-image step: the crests, photos and tournament logo the open server match
// shows are asked of the image downloaders, registered for the painters once they arrive, and
// forgotten when the match no longer shows them. Local crests ("yerel:") are loaded elsewhere and
// never asked for. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct UygulamaDurumu;

namespace mac {
struct MacKonsolAlani;
}

namespace kare {

// One reference the frame asked for: 0 requested, 1 loaded, 2 given up, and how often it was sent.
struct GorselIndirmeKaydi {
    uint8_t durum = 0;
    uint8_t istek_sayisi = 1;
};
using IndirilenGorseller = std::unordered_map<std::string, GorselIndirmeKaydi>;

inline constexpr size_t kEnCokIstenenGorsel = 96;

// What the open match shows, in order and without repeats, at most 96: the tournament logo, the
// home then away crest, each event's photo, the starting players' photos (home, away), then the
// bench's (home, away). Empty with no match or the local one.
std::vector<std::string> istenen_gorseller(const mac::MacKonsolAlani& alan);

void gorsel_indirmelerini_isle(UygulamaDurumu& d);

}  // namespace kare
