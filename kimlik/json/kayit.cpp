#include "kimlik/json/kayit.h"

#include <limits>

namespace json_oku {
namespace {

// A string as it is quoted in a fault message: quotes, backslashes and control characters escaped.
std::string tirnakli(const std::string& s) {
    std::string o = "\"";
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            o += '\\';
            o += c;
        } else if (c == '\n') {
            o += "\\n";
        } else if (c == '\r') {
            o += "\\r";
        } else if (c == '\t') {
            o += "\\t";
        } else if (b < 0x20 || b == 0x7F) {
            static const char hex[] = "0123456789abcdef";
            o += "\\u{";
            if (b >= 16) o += hex[b >> 4];
            o += hex[b & 15];
            o += '}';
        } else {
            o += c;
        }
    }
    return o + "\"";
}

OkumaHatasi gecersiz_deger(Deger d, std::string_view beklenen) {
    return OkumaHatasi{"invalid value: integer `" + d.sayi_metni() + "`, expected " + std::string(beklenen), d.bayt()};
}

// An integer within [enaz, encok] of a signed or unsigned width named `ad`.
template <class T>
Okuma tamsayi_oku(Deger d, T& hedef, std::string_view ad) {
    const Dugum& n = d.dugum();
    if (n.tur == Tur::Isaretsiz) {
        if (n.isaretsiz > uint64_t(std::numeric_limits<T>::max())) return gecersiz_deger(d, ad);
        hedef = T(n.isaretsiz);
        return std::nullopt;
    }
    if (n.tur == Tur::Isaretli) {
        if constexpr (std::is_unsigned_v<T>) {
            if (n.isaretli < 0) return gecersiz_deger(d, ad);
            hedef = T(n.isaretli);
        } else {
            if (n.isaretli < int64_t(std::numeric_limits<T>::min())) return gecersiz_deger(d, ad);
            hedef = T(n.isaretli);
        }
        return std::nullopt;
    }
    return beklenmeyen_tur(d, ad);
}

}  // namespace

std::string gorunus(Deger d) {
    const Dugum& n = d.dugum();
    switch (n.tur) {
        case Tur::Bos:
            return "null";
        case Tur::Mantik:
            return n.mantik ? "boolean `true`" : "boolean `false`";
        case Tur::Isaretsiz:
        case Tur::Isaretli:
            return "integer `" + d.sayi_metni() + "`";
        case Tur::Kesirli:
            return "floating point `" + n.metin + "`";
        case Tur::Metin:
            return "string " + tirnakli(n.metin);
        case Tur::Dizi:
            return "sequence";
        case Tur::Nesne:
            return "map";
    }
    return {};
}

OkumaHatasi beklenmeyen_tur(Deger d, std::string_view beklenen) {
    return OkumaHatasi{"invalid type: " + gorunus(d) + ", expected " + std::string(beklenen), d.bayt()};
}

Okuma metni_oku(Deger d, std::string& hedef) {
    if (d.tur() != Tur::Metin) return beklenmeyen_tur(d, "a string");
    hedef = d.dugum().metin;
    return std::nullopt;
}

Okuma metni_oku(Deger d, std::optional<std::string>& hedef) {
    if (d.tur() != Tur::Metin) return beklenmeyen_tur(d, "a string");
    hedef = d.dugum().metin;
    return std::nullopt;
}

Okuma mantigi_oku(Deger d, bool& hedef) {
    if (d.tur() != Tur::Mantik) return beklenmeyen_tur(d, "a boolean");
    hedef = d.dugum().mantik;
    return std::nullopt;
}

Okuma u32_oku(Deger d, uint32_t& hedef) { return tamsayi_oku(d, hedef, "u32"); }
Okuma u64_oku(Deger d, uint64_t& hedef) { return tamsayi_oku(d, hedef, "u64"); }
Okuma i64_oku(Deger d, int64_t& hedef) { return tamsayi_oku(d, hedef, "i64"); }

}  // namespace json_oku
