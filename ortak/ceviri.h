// Translation lookup: every visible text is a Turkish source text passed through `t`. With English
// chosen the English table applies first, then the platform-wording table; a text no table holds
// comes back unchanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ceviri {

// One named argument of `t_doldur`: fills "{ad}" in the translated text.
struct CeviriArgumani {
    std::string_view ad;
    std::string_view deger;
};

std::string_view t(std::string_view kaynak);

// Translates, then fills named placeholders; a placeholder without an argument writes nothing.
std::string t_doldur(std::string_view kaynak, std::initializer_list<CeviriArgumani> argumanlar);

}  // namespace ceviri
