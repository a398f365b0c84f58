// The font check of the construction: every letter of the Turkish alphabet, the digits, the
// symbols the screens use and the interface's icons must have a glyph in the proportional family
// at 14 points; a character without one would show as an empty box, so the program stops.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace arayuz {
class Baglam;
}

namespace yazi_sinamasi {

// The checked characters in order: the texts, then the 61 icons.
const std::u32string& sinanacak_karakterler();

// The characters `glif_var` says have no glyph, in order, duplicates kept; white space is skipped.
std::vector<char32_t> eksikleri_bul(const std::function<bool(char32_t)>& glif_var);

// The same against a GUI context's proportional family at 14 points (its fonts and their fallbacks).
std::vector<char32_t> yazi_tiplerini_sina(arayuz::Baglam& b);

// The fatal text: "YAZI TİPİ EKSİK — şu karakterler tofu kutusu çıkar: ['ş', 'ğ']. …".
std::string eksik_metni(const std::vector<char32_t>& eksikler);

}  // namespace yazi_sinamasi
