// Saved set-ups: a whole production set-up kept under a name in "kurulumlar" of the data folder, as
// a show-file text, opened again another week. Name rules, listing, reading, saving and deleting the
// files, and the engine an opened set-up brings; the request applier calls these on the main
// thread and applies the rest of an opened document itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "uygulama/src/denetim/akis/otomasyon.h"

namespace akis {

inline constexpr size_t kKurulumSiniri = 30;
inline constexpr size_t kKurulumAdiSiniri = 40;  // characters
inline constexpr std::string_view kKurulumUzantisi = "vavudevikurulum";
inline constexpr std::string_view kEskiKurulumUzantisi = "veskkurulum";
inline constexpr std::string_view kKurulumKlasoru = "kurulumlar";

struct KurulumHatasi {
    enum Tur : uint8_t {
        AdBos = 0,         // empty after trimming
        AdUzun = 1,        // more than 40 characters
        AdGecersiz = 2,    // starts with "." or holds "/", "\", ":" or a control character
        Dolu = 3,          // 30 set-ups and the name is new
        Okunamadi = 4,     // not a show file
        YayinSuruyor = 5,  // open while live or recording
        Yok = 6,           // no readable file of that name
    };
    Tur tur;

    KurulumHatasi(Tur t) : tur(t) {}
    std::string metin() const;  // translated
    bool operator==(const KurulumHatasi&) const = default;
};

// The page message of a set-up request: success in green, failure ("Olmadı — {e}") in red.
struct KurulumMesaji {
    bool basarili = false;
    std::string metin;

    bool operator==(const KurulumMesaji&) const = default;
};

// The trimmed name, or why it cannot name a set-up.
Sonuc<std::string, KurulumHatasi> kurulum_adini_dogrula(std::string_view ad);

// "kurulumlar" in the data folder; none when the data folder is unknown.
std::optional<std::filesystem::path> kurulum_klasoru();
std::filesystem::path kurulum_yolu(const std::filesystem::path& klasor, std::string_view ad,
                                   std::string_view uzanti = kKurulumUzantisi);

// The names of the set-up files of both extensions, sorted by their lower-case forms (stable: equal
// forms keep folder order); names the rules refuse, or that carry blanks at their ends, are left out.
std::vector<std::string> kurulumlari_listele();

// The text of the named set-up (the current extension first; the applier's `kurulum_dosyasi_yolu`), or nothing: invalid name, no data
// folder, no such file, not a regular file within 16 MiB (a FIFO is not waited on), or not UTF-8.
std::optional<std::string> kurulum_metnini_oku(std::string_view ad);

// Saves `yayin_metni` (the show text of the current state, its input codes written "-") under the
// name; `liste` is the page's current name list. Success: "“{ad}” kaydedildi.", the older-extension
// file removed.
KurulumMesaji kurulumu_kaydet(std::string_view ad, const std::vector<std::string>& liste,
                              std::string_view yayin_metni);

// Removes both extensions' files; succeeds when either went.
KurulumMesaji kurulumu_sil(std::string_view ad);

// Creates the folder when missing and opens it in the file manager; no message.
void kurulum_klasorunu_goster();

// Opening, first steps: refused while live or recording (no file is read), then the text of the
// file. The caller parses it; a text its show-file reader refuses is `KurulumHatasi::Okunamadi`.
Sonuc<std::string, KurulumHatasi> kurulum_acmaya_hazirla(std::string_view ad, bool canli_ya_da_kayitta);

// "Olmadı — {e}" with the error's text, and the success texts of opening.
KurulumMesaji kurulum_hata_mesaji(std::string_view e);
KurulumMesaji kurulum_acildi_mesaji(std::string_view ad);

// Opening, the engine: a running flow step is finished (its off action returned, to be applied) and
// the engine is replaced by one built from the set-up's rules, switch and flow steps (the first 30,
// durations cut to 3600, stopped). Nothing the old queue showed is switched off.
std::vector<Eylem> kurulumun_otomasyonunu_kur(Otomasyon& o, const std::vector<OtomasyonKurali>& kurallar,
                                              bool acik, const std::vector<AkisAdimi>& adimlar);

}  // namespace akis
