// What the match workers and the local store tell the console: the partner match list, snapshots
// of the open match, its closing, failed reads, write outcomes and the writer's backlog. Sent over
// the match update channel and applied on the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace mac {

// The time window of the partner match list: "today", "week", "open".
enum class MacFiltresi : uint8_t { Bugun = 0, BuHafta = 1, Tumu = 2 };

struct ListedekiMac {
    std::string kimlik;
    std::string turnuva_adi;
    std::string ev_adi;
    std::string deplasman_adi;
    std::optional<std::string> saha;
    std::optional<std::string> tarih;  // "dd.mm.yyyy"
    std::optional<std::string> saat;
    CanliDurum canli_durum = CanliDurum::Planlandi;
    Devre devre = Devre::Baslamadi;
    bool operator==(const ListedekiMac&) const = default;
};

enum class MacListesiHali : uint8_t { Istenmedi = 0, Yukleniyor = 1, Yuklendi = 2, Alinamadi = 3 };

// The list's state: `maclar`, `okunamayan` and `eksik_olabilir` when Yuklendi; `ayrinti` and
// `sinif` when Alinamadi.
struct MacListesiDurumu {
    MacListesiHali hal = MacListesiHali::Istenmedi;
    std::vector<ListedekiMac> maclar;
    uint64_t okunamayan = 0;
    bool eksik_olabilir = false;
    std::string ayrinti;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
    bool operator==(const MacListesiDurumu&) const = default;
};

enum class YazmaHali : uint8_t { Yazildi = 0, Reddedildi = 1, Belirsiz = 2, Gonderilmedi = 3 };

// The outcome of one write: `metin` for Reddedildi and Belirsiz, `sinif` for Reddedildi.
struct YazmaSonucu {
    YazmaHali hal = YazmaHali::Yazildi;
    std::string metin;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;

    static YazmaSonucu yazildi() { return {}; }
    static YazmaSonucu reddedildi(MacYazmaHatasi sinif, std::string metin) {
        return {YazmaHali::Reddedildi, std::move(metin), sinif};
    }
    bool operator==(const YazmaSonucu&) const = default;
};

struct ListeGuncellemesi {
    MacListesiDurumu durum;
};

struct AnlikGoruntu {
    MacDurumu durum;
    std::optional<SaatReferansi> saat_referansi;
    bool sahne_dugmeleri_kullanilir = true;
};

// `sinif` MESAJ_YOK: closed without a message.
struct KonsolKapandi {
    std::optional<std::string> neden;
    uint8_t sinif = MESAJ_YOK;
};

struct OkumaBasarisiz {
    std::string metin;
    bool konsol_icin = false;
    MacYazmaHatasi sinif = MacYazmaHatasi::Diger;
};

struct YazmaSonucuGeldi {
    YazmaSonucu sonuc;
    uint64_t n = 0;
};

struct YaziciBirikimi {
    uint64_t sayi = 0;
};

using MacGuncellemesi =
    std::variant<ListeGuncellemesi, AnlikGoruntu, KonsolKapandi, OkumaBasarisiz, YazmaSonucuGeldi, YaziciBirikimi>;

}  // namespace mac
