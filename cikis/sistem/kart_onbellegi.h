// The card cache "kart.tsv": the trial's outcome per card kept between starts, used only when it
// fits the present cards line by line, and the memory watchdog's mark on a card.
// Used by the start-up card decision and the memory watchdog thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cikis/sistem/kart.h"
#include "ortak/sonuc.h"

namespace cikis::sistem::kart {

// The whole file text: "vavudevi-kart" TAB "3", then six fields a card.
std::string kart_onbellegi_metni(const std::vector<KartBilgisi>& satirlar);

// The stored rows when `metin` fits `kartlar` exactly, else nothing; never partial. The rows carry
// the present cards' own identities.
std::optional<std::vector<KartBilgisi>> onbellegi_oku(std::string_view metin, const std::vector<KartKimligi>& kartlar);

// The memory-growth mark (see kart.h) against a given list of present cards.
Sonuc<bool, std::string> kartlarda_bellek_buyumesi_isaretle(const std::filesystem::path& onbellek_yolu,
                                                            const KartTercihi& kart,
                                                            const std::vector<KartKimligi>& kartlar);

// Reads a file whole; a failure is "message (os error n)".
Sonuc<std::string, std::string> dosyayi_oku(const std::filesystem::path& yol);

// True when `metin` is well-formed UTF-8.
bool gecerli_utf8(std::string_view metin);

// An unsigned 64-bit decimal: an optional "+", then digits only, without overflow.
std::optional<uint64_t> isaretsiz_sayi(std::string_view metin);

}  // namespace cikis::sistem::kart
