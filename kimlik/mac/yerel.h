// The local match store: a match entered by hand, kept as an ordinary `MacDurumu` (so the console
// and the graphics read it as they read a server match) plus the substitutions made, its own time
// base, one id counter for players and events, and the marks of short names typed by hand. Also
// the minute label that local and server clocks share. Main thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "kimlik/mac/tipler.h"

namespace mac {

// The short name: `ad` upper-cased with Turkish rules; the whole of it when it has at most 14
// characters, else the longest run of leading words that fits in 14, else its first 14 characters.
std::string kisa_ad_uret(std::string_view ad);

// The minute label of a clock, with `simdi_ms` now in the clock's time base: "12'", "45+2'",
// "45'" at half-time, empty outside the two halves and half-time.
std::string dakika_metni(const MacSaati& saat, int64_t simdi_ms);

// Closes the clock's current run at `simdi_ms`: unless paused, the time since `kosu_baslangici`
// (nothing when negative) joins `gecen_ms`, saturating; `kosu_baslangici` becomes none.
void kosuyu_kapat(MacSaati& saat, int64_t simdi_ms);

namespace yerel {

inline constexpr size_t AZAMI_AD = 40;
inline constexpr size_t AZAMI_KISA_AD = 14;

// A substitution as the store keeps it, to undo it on a new match.
struct OyuncuDegisikligi {
    std::string olay_kimligi;
    std::string giren;
    uint8_t taraf = 0;
    std::string cikan;
    bool operator==(const OyuncuDegisikligi&) const = default;
};

// One player of a stored set-up.
struct YerelOyuncuAyari {
    std::string ad;
    std::optional<uint32_t> forma_no;
    uint8_t yedek = 0;
    Mevki mevki = Mevki::Yok;
    bool operator==(const YerelOyuncuAyari&) const = default;
};

// One team of a stored set-up; `kisa_ad` only when typed by hand, `arma` only for an imported
// crest (the asset file name, without the "yerel:" prefix).
struct YerelTakimAyari {
    std::string ad;
    std::vector<YerelOyuncuAyari> oyuncular;
    std::optional<std::string> kisa_ad;
    std::optional<std::string> arma;
    MacRengi renk;
    bool operator==(const YerelTakimAyari&) const = default;
};

// What the show file keeps of the local match: the teams as they stood before kick-off.
struct YerelMacAyari {
    std::string turnuva;
    YerelTakimAyari ev;
    YerelTakimAyari deplasman;
    uint32_t devre_suresi_dk = 25;
    bool operator==(const YerelMacAyari&) const = default;
};

struct YerelMacDeposu {
    MacDurumu mac;
    std::vector<OyuncuDegisikligi> degisiklikler;  // newest last
    SaatReferansi taban;                           // the store's clock: 0 ms when it was made
    uint64_t sayac = 0;                            // feeds "yerel-o{n}" and "yerel-e{n}"
    bool kisa_ad_elle[2] = {false, false};
};

// "yerel-mac", the key under which the console shows the local match.
std::string mac_kimligi();

// A new team with the given id and name, its short name derived from the name.
Takim takim_olustur(std::string takim_kimligi, std::string_view ad);

// A new store from a stored set-up, its time base starting at `simdi`.
YerelMacDeposu maci_kur(const YerelMacAyari& ayar, std::chrono::steady_clock::time_point simdi);

// Control characters become blanks, runs of white space one blank, trimmed, at most 40 characters.
std::string ad_temizle(std::string_view metin);

Takim& takim(YerelMacDeposu& depo, uint8_t taraf);  // 0 home, anything else away

void takim_adi_ata(YerelMacDeposu& depo, uint8_t taraf, std::string_view metin);
void kisa_ad_ata(YerelMacDeposu& depo, uint8_t taraf, std::string_view metin);

// Adds a player with the next id; an empty cleaned name or a full roster adds nothing.
void oyuncu_ekle(YerelMacDeposu& depo, uint8_t taraf, std::string_view ad, std::optional<uint32_t> forma_no,
                 Mevki mevki, uint8_t yedek);

// The outcome of looking a player up by id.
struct OyuncuArama {
    enum class Sonuc : uint8_t { KimlikYok, Bulundu, KadrodaYok } sonuc = Sonuc::KimlikYok;
    std::optional<std::string> ad;  // set when Bulundu
};

// In one roster, or in the store (home roster first, then away).
OyuncuArama oyuncu_adini_bul(const std::vector<Oyuncu>& kadro, const std::optional<std::string>& kimlik);
OyuncuArama oyuncu_adini_bul(const YerelMacDeposu& depo, const std::optional<std::string>& kimlik);

// Appends an event with the next id and returns the id; scores are the caller's.
std::string olay_ekle(YerelMacDeposu& depo, OlayTuru tur, uint8_t taraf, std::optional<uint32_t> dakika,
                      std::optional<uint32_t> uzatma_dakikasi, std::optional<std::string> oyuncu,
                      std::optional<std::string> ikinci_oyuncu);

// Back to before kick-off: substitutions undone newest first, events gone, scores 0, the clock
// reset (half length kept, 25 when unset). Teams, rosters, time base and counter stay.
void degisiklikleri_geri_al(YerelMacDeposu& depo);

// "Now" in the store's time base.
int64_t simdi_ms(const YerelMacDeposu& depo, std::chrono::steady_clock::time_point simdi);

// The stored set-up of the store as it stood before kick-off; the store is not changed.
YerelMacAyari kayda_donustur(const YerelMacDeposu& depo);
YerelTakimAyari takim_kaydi(const Takim& takim, bool kisa_ad_elle);

}  // namespace yerel
}  // namespace mac
