// The show file "yayin.tsv": the text of a show settings document, and storing that text. The same
// text, without the input codes, is the content of a saved set-up.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ortak/sonuc.h"
#include "uygulama/src/durum/yayin_ayarlari/belge.h"

inline constexpr std::string_view YAYIN_DOSYASI = "yayin.tsv";
inline constexpr std::string_view YAYIN_DOSYASI_BASLIGI = "vavudevi-yayin\t1";

// What the "telefon" and "srt" lines carry: the show file keeps the codes; a saved set-up, which is
// meant to travel, keeps only the switches and writes "-" in place of the code.
enum class KodYazimi : uint8_t { Kodlu, Kodsuz };

// The whole text: the kind line, then key by key in the fixed order, each line ended by one LF.
std::string yayin_dosyasi_metni(const YayinAyarlari& belge, KodYazimi kodlar = KodYazimi::Kodlu);

// Writes the text as "yayin.tsv" in `veri_klasoru` (made, with its parents, mode 0700) through a
// temporary file and a rename; a failed write leaves the old file. Fails with the system's text, or
// the translated "ev dizini okunamadı" when there is no data folder.
Sonuc<void, std::string> yayin_dosyasini_yaz(std::string_view metin,
                                             const std::optional<std::filesystem::path>& veri_klasoru);
