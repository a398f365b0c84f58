// Carrying out one show-control action against what is on air, and the label the pages show for an
// action. The show content and the brand settings are switched here directly; the match console's
// scene slots and the program sources are other subsystems' state, reached through the plain slot
// record and the callables of `EylemHedefi` (an absent one makes its actions change nothing).
// Main thread; the instant is passed in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "uygulama/src/denetim/akis/akis_plani.h"
#include "uygulama/src/denetim/akis/eylem.h"
#include "uygulama/src/veri/icerik.h"

namespace akis {

// A scene slot: scene kind and side.
using SahneYuvasi = std::optional<std::pair<uint8_t, uint8_t>>;

// The scene slots of an open match console that holds a match state.
struct SahneYuvalari {
    SahneYuvasi program;
    SahneYuvasi onizleme;
    bool onizleme_once = false;           // scene buttons fill the preview slot
    std::optional<uint8_t> tablo_istegi;  // 0 standings, 1 top scorers, for the match-data worker
};

struct EylemHedefi {
    YayinIcerigi& icerik;
    MarkaAyarlari& marka;
    Ani simdi;

    // The console's slots; none while no console is open or it holds no match state yet.
    SahneYuvalari* sahneler = nullptr;
    // Why a scene (kind, side) cannot go on air, or nothing when it can.
    std::function<std::optional<std::string>(uint8_t, uint8_t)> sahne_engeli;

    // Program sources: the temporary source key ("tekrar:" or "video:<file>"), switching to a media
    // video's source (true when it opened), and returning from a temporary source (true when one was
    // active).
    std::function<std::optional<std::string>()> gecici_kaynak_anahtari;
    std::function<bool(uint32_t medya_id)> videoya_gec;
    std::function<bool()> onceki_kaynaga_don;

    // Replay and clips: a failure text or nothing. A clip's failure is kept in the clip status by the
    // callable itself.
    std::function<std::optional<std::string>()> tekrari_baslat;
    std::function<std::optional<std::string>()> klibi_kaydet;
};

// True when the on-air state changed as the action asked.
bool eylemi_uygula(EylemHedefi& h, const Eylem& e);

// The translated label of a content ("Skor kartı", "Alt bant: {}", "Medya (silinmiş)", ...).
std::string eylem_etiketi(const EylemIcerigi& e, const YayinIcerigi& icerik);

}  // namespace akis
