#include "ortak/metin.h"

#include <cstdint>

namespace metin {

KodNoktasi coz(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    const uint8_t c = b(i);
    constexpr KodNoktasi gecersiz{0xFFFD, 1};
    if (c < 0x80) return {c, 1};
    size_t boy;
    char32_t kod;
    char32_t en_az;
    if ((c & 0xE0) == 0xC0) {
        boy = 2, kod = c & 0x1F, en_az = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        boy = 3, kod = c & 0x0F, en_az = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        boy = 4, kod = c & 0x07, en_az = 0x10000;
    } else {
        return gecersiz;
    }
    if (i + boy > s.size()) return gecersiz;
    for (size_t k = 1; k < boy; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return gecersiz;
        kod = (kod << 6) | (b(i + k) & 0x3F);
    }
    if (kod < en_az || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return gecersiz;
    return {kod, boy};
}

std::string utf8_onar(std::string_view s) {
    std::string cikti;
    cikti.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const KodNoktasi k = coz(s, i);
        if (k.boy == 1 && k.kod == 0xFFFD)
            cikti += "\xEF\xBF\xBD";
        else
            cikti.append(s.substr(i, k.boy));
        i += k.boy;
    }
    return cikti;
}

bool utf8_gecerli_mi(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        KodNoktasi k = coz(s, i);
        if (k.boy == 1 && k.kod == 0xFFFD) return false;
        i += k.boy;
    }
    return true;
}

size_t kod_noktasi_sayisi(std::string_view s) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); i += coz(s, i).boy) ++n;
    return n;
}

std::vector<std::string_view> bol(std::string_view s, char ayirici) {
    std::vector<std::string_view> parcalar;
    for (size_t bas = 0;;) {
        const size_t i = s.find(ayirici, bas);
        if (i == std::string_view::npos) {
            parcalar.push_back(s.substr(bas));
            return parcalar;
        }
        parcalar.push_back(s.substr(bas, i - bas));
        bas = i + 1;
    }
}

std::string satir_metnini_temizle(std::string_view s, size_t en_fazla) {
    std::string sonuc;
    size_t sayi = 0;
    bool bosluk_bekliyor = false;
    for (size_t i = 0; i < s.size() && sayi < en_fazla;) {
        const KodNoktasi k = coz(s, i);
        const bool denetim = k.kod <= 0x1F || (k.kod >= 0x7F && k.kod <= 0x9F);
        if (denetim || beyaz_bosluk_mu(k.kod)) {
            bosluk_bekliyor = !sonuc.empty();
        } else {
            if (bosluk_bekliyor) {
                sonuc += ' ';
                if (++sayi == en_fazla) break;
            }
            bosluk_bekliyor = false;
            sonuc.append(s.substr(i, k.boy));
            ++sayi;
        }
        i += k.boy;
    }
    return sonuc;
}

std::string_view bicim_karakterlerini_at(std::string_view s, std::string& yer) {
    // Every format character is three bytes led by 0xE2 (U+2000..U+2FFF) or 0xEF (U+F000..U+FFFF):
    // a text without those bytes goes no further.
    if (s.find_first_of("\xE2\xEF") == std::string_view::npos) return s;
    size_t i = 0;
    while (i < s.size()) {
        const KodNoktasi k = coz(s, i);
        if (bicim_karakteri_mi(k.kod)) break;
        i += k.boy;
    }
    if (i == s.size()) return s;
    yer.assign(s.substr(0, i));
    while (i < s.size()) {
        const KodNoktasi k = coz(s, i);
        if (!bicim_karakteri_mi(k.kod)) yer.append(s.substr(i, k.boy));
        i += k.boy;
    }
    return yer;
}

void ekle(std::string& hedef, char32_t kod) {
    if (kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) kod = 0xFFFD;
    if (kod < 0x80) {
        hedef += static_cast<char>(kod);
    } else if (kod < 0x800) {
        hedef += static_cast<char>(0xC0 | (kod >> 6));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    } else if (kod < 0x10000) {
        hedef += static_cast<char>(0xE0 | (kod >> 12));
        hedef += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    } else {
        hedef += static_cast<char>(0xF0 | (kod >> 18));
        hedef += static_cast<char>(0x80 | ((kod >> 12) & 0x3F));
        hedef += static_cast<char>(0x80 | ((kod >> 6) & 0x3F));
        hedef += static_cast<char>(0x80 | (kod & 0x3F));
    }
}

std::string_view kirp(std::string_view s) {
    size_t bas = s.size(), son = 0;
    for (size_t i = 0; i < s.size();) {
        const KodNoktasi k = coz(s, i);
        if (!beyaz_bosluk_mu(k.kod)) {
            if (bas == s.size()) bas = i;
            son = i + k.boy;
        }
        i += k.boy;
    }
    return bas == s.size() ? std::string_view() : s.substr(bas, son - bas);
}

std::string_view ilk_kod_noktalari(std::string_view s, size_t n) {
    size_t i = 0;
    for (size_t sayi = 0; i < s.size() && sayi < n; ++sayi) i += coz(s, i).boy;
    return s.substr(0, i);
}

std::vector<std::string_view> kelimeler(std::string_view s) {
    std::vector<std::string_view> parcalar;
    size_t bas = std::string_view::npos;
    for (size_t i = 0; i < s.size();) {
        const KodNoktasi k = coz(s, i);
        if (beyaz_bosluk_mu(k.kod)) {
            if (bas != std::string_view::npos) parcalar.push_back(s.substr(bas, i - bas));
            bas = std::string_view::npos;
        } else if (bas == std::string_view::npos) {
            bas = i;
        }
        i += k.boy;
    }
    if (bas != std::string_view::npos) parcalar.push_back(s.substr(bas));
    return parcalar;
}

std::optional<uint64_t> ondalik_oku(std::string_view s, uint64_t en_cok) {
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
    }
    if (s.empty()) {
        return std::nullopt;
    }
    uint64_t deger = 0;
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto rakam = static_cast<uint64_t>(c - '0');
        if (rakam > en_cok || deger > (en_cok - rakam) / 10) {
            return std::nullopt;
        }
        deger = deger * 10 + rakam;
    }
    return deger;
}

}  // namespace metin
