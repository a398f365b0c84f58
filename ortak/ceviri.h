// Translation lookup: every visible text is a Turkish source text passed through `t` just before it
// is shown. With English chosen the English table applies first, then the Linux-wording table to
// its result; in Turkish only the Linux-wording table applies; a text no table holds comes back
// unchanged. Both tables are compiled in (ortak/ceviri/*.tsv) and parsed once, on first use.
// Any thread; lookups take no lock and allocate nothing once the tables are built.
#pragma once

#include <atomic>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ceviri {

// The interface language: 0 Turkish (at start), 1 English. Read on every lookup.
inline std::atomic<uint8_t> DIL{0};

// One argument of `t_doldur`: fills "{ad}", or with an empty name the next "{}".
struct CeviriArgumani {
    std::string_view ad;
    std::string_view deger;
};

// The translation (valid for the life of the process) or `kaynak` itself.
std::string_view t(std::string_view kaynak);

// Translates, then fills the placeholders: "{ad}" by name, "{}" by position among the arguments
// without a name, "{{" and "}}" as single braces; a placeholder without an argument writes nothing.
std::string t_doldur(std::string_view kaynak, std::initializer_list<CeviriArgumani> argumanlar);
std::string t_doldur(std::string_view kaynak, std::span<const CeviriArgumani> argumanlar);

// Fills placeholders of an already translated text (what `t_doldur` does after `t`).
std::string doldur(std::string_view metin, std::span<const CeviriArgumani> argumanlar);

// Table text: lines "source<TAB>translation"; "#" comments, empty lines and lines without a TAB are
// skipped; a CR before the LF is dropped; "\n" then "\t" are unescaped in both parts.
using CeviriCifti = std::pair<std::string, std::string>;
std::optional<CeviriCifti> sonraki_cift(std::string_view& imlec);
std::vector<CeviriCifti> tablo_satirlari(std::string_view tablo);

// The compiled-in tables, as text.
std::string_view ingilizce_tablosu();
std::string_view linux_tablosu();

// Build the maps (each at most once per process); `t` calls them itself.
void ingilizce_tablosunu_kur();
void linux_tablosunu_kur();

}  // namespace ceviri
