// Small values of the show that both the application state and the show settings document hold:
// the event kind, the match-data source, a saved scene layout and the mixer values as saved.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Order of the generic score match's sports, then the two kinds without a score sport.
enum class EtkinlikTuru : uint8_t {
    Basketbol = 0,
    Voleybol = 1,
    Tenis = 2,
    MasaTenisi = 3,
    PuanTablosu = 4,
    Macsiz = 5,
    Futbol = 6,
};

// Where the match data come from: the partner service, hand entry, or the external feed.
enum class VeriKaynagi : uint8_t { Ortak = 0, Elle = 1, Genel = 2 };

// One saved scene layout. Side by side, fill, corner and size mean something only with a
// picture-in-picture source.
struct KayitliDuzen {
    std::string ad;
    std::string ana_kaynak;
    std::optional<std::string> pip_kaynagi;
    uint32_t pip_boyutu = 30;  // percent
    bool yan_yana = false;
    bool doldur = false;
    uint8_t pip_kosesi = 3;  // 0 top left, 1 top right, 2 bottom left, 3 bottom right

    bool operator==(const KayitliDuzen&) const = default;
};

// The mixer's gains in whole dB and the mute switches, as the show file keeps them.
struct SesDegerleri {
    int32_t mikrofon_db = 0;
    bool mikrofon_sessiz = false;
    int32_t ana_db = 0;
    bool ana_sessiz = false;
    int32_t video_db = 0;
    bool video_sessiz = false;

    bool operator==(const SesDegerleri&) const = default;
};
