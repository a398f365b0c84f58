// What crosses the match reader "mac" and the writer "mac-yazici": the reader's requests, and the
// updates both send the console (the partner match list, snapshots of the followed match, its
// closing, failed reads, write outcomes and the writer's backlog), applied on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace mac {

// The time window of the partner match list: "today", "week", "open".
enum class KesifPenceresi : uint8_t { Bugun = 0, Hafta = 1, Acik = 2 };

// A league board: the standings ("standings") or the top scorers ("scorers").
enum class TabloTuru : uint8_t { PuanDurumu = 0, GolKralligi = 1 };

// One listed match of the partner list.
struct MacListeOgesi {
    std::string mac_kimligi;
    std::string turnuva;
    std::string ev_adi;
    std::string deplasman_adi;
    std::optional<std::string> saha;
    std::optional<std::string> tarih;  // "dd.mm.yyyy"
    std::optional<std::string> baslama_saati;
    CanliDurum canli_durum = CanliDurum::Planlandi;
    Devre devre = Devre::Baslamadi;
    bool operator==(const MacListeOgesi&) const = default;
};

// ---- Requests to the reader ------------------------------------------------------------------

namespace okuma {
struct Kesfet {
    KesifPenceresi pencere = KesifPenceresi::Bugun;
};
// Follow this match (replacing any followed one); its first refresh is sent whatever it holds.
// `takip` is the asker's number for this following: every answer about it carries the number back,
// so that answers still on their way when the asker let it go can be told from those of the next.
struct Takip {
    std::string mac_kimligi;
    uint64_t takip = 0;
};
struct Birak {};
// Fetch one board of the followed match now.
struct TabloYenile {
    TabloTuru tur = TabloTuru::PuanDurumu;
};
}  // namespace okuma

using MacOkumaIstegi = std::variant<okuma::Kesfet, okuma::Takip, okuma::Birak, okuma::TabloYenile>;
// The reader's channel carries std::optional<MacOkumaIstegi>: an empty one asks for a refresh of
// the followed match at once (the writer sends it after a write).

// ---- Updates to the console ------------------------------------------------------------------

enum class MacListesiHali : uint8_t { Istenmedi = 0, Yukleniyor = 1, Yuklendi = 2, Alinamadi = 3 };

// The console's list state: `maclar`, `okunamayan` and `eksik_olabilir` when Yuklendi; `ayrinti`
// and `sinif` when Alinamadi.
struct MacListesiDurumu {
    MacListesiHali hal = MacListesiHali::Istenmedi;
    std::vector<MacListeOgesi> maclar;
    uint64_t okunamayan = 0;
    bool eksik_olabilir = false;
    std::string ayrinti;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
    bool operator==(const MacListesiDurumu&) const = default;
};

enum class YazmaHali : uint8_t { Yazildi = 0, Reddedildi = 1, Belirsiz = 2, Gonderilmedi = 3 };

// The outcome of one write: `metin` for Reddedildi and Belirsiz, `sinif` for Reddedildi.
struct YazmaDurumu {
    YazmaHali hal = YazmaHali::Yazildi;
    std::string metin;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;

    static YazmaDurumu yazildi() { return {}; }
    static YazmaDurumu reddedildi(MacYazmaHatasi sinif, std::string metin) {
        return {YazmaHali::Reddedildi, std::move(metin), sinif};
    }
    bool operator==(const YazmaDurumu&) const = default;
};

namespace guncelleme {
// The partner match list; `atlanan` matches were dropped for an id that cannot go into an address.
struct Liste {
    std::vector<MacListeOgesi> ogeler;
    uint64_t atlanan = 0;
    bool kesik = false;  // the server cut the list short
};

// A new snapshot of the followed match, with the server clock's base (the server's ms at a local
// monotonic instant). `takip` is the following's number; 0 for a snapshot of the local match.
struct Durum {
    MacDurumu durum;
    std::optional<SaatReferansi> taban;
    bool elle_isaretler_gecerli = true;
    uint64_t takip = 0;
};

// The match is no longer followed; no text and no class when the operator let it go. `takip` is
// the number of the following that ended, 0 when nothing was followed.
struct Kapandi {
    std::optional<std::string> metin;
    std::optional<MacYazmaHatasi> sinif;
    uint64_t takip = 0;
};

// A failed read; `mac_icin` when it concerns the followed match, whose number `takip` then is.
struct Hata {
    std::string metin;
    bool mac_icin = false;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
    uint64_t takip = 0;
};

struct YazmaSonucu {
    uint64_t sira = 0;
    YazmaDurumu sonuc;
};

struct BekleyenSayisi {
    uint64_t sayi = 0;
};
}  // namespace guncelleme

using MacGuncellemesi = std::variant<guncelleme::Liste, guncelleme::Durum, guncelleme::Kapandi, guncelleme::Hata,
                                     guncelleme::YazmaSonucu, guncelleme::BekleyenSayisi>;

}  // namespace mac
