#include "yayin/utf8.h"

namespace utf8 {

namespace {

// How many leading bytes of p form the start of a valid sequence (the maximal subpart), at least 1.
size_t gecerli_on_ek(const uint8_t* p, size_t kalan, bool* tam) {
    *tam = false;
    const uint8_t b0 = p[0];
    size_t n;
    uint8_t alt = 0x80, ust = 0xBF;
    if (b0 < 0x80) {
        *tam = true;
        return 1;
    } else if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        if (b0 == 0xE0) alt = 0xA0;
        if (b0 == 0xED) ust = 0x9F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        if (b0 == 0xF0) alt = 0x90;
        if (b0 == 0xF4) ust = 0x8F;
    } else {
        return 1;
    }
    size_t i = 1;
    for (; i < n; ++i) {
        if (i >= kalan) return i;
        const uint8_t b = p[i];
        const uint8_t a = i == 1 ? alt : 0x80;
        const uint8_t u = i == 1 ? ust : 0xBF;
        if (b < a || b > u) return i;
    }
    *tam = true;
    return n;
}

}  // namespace

size_t sira_uzunlugu(const uint8_t* p, size_t kalan) {
    if (kalan == 0) return 0;
    bool tam;
    size_t n = gecerli_on_ek(p, kalan, &tam);
    return tam ? n : 0;
}

bool gecerli_mi(std::string_view metin) {
    const auto* p = reinterpret_cast<const uint8_t*>(metin.data());
    size_t i = 0;
    while (i < metin.size()) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        size_t n = sira_uzunlugu(p + i, metin.size() - i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string onar(std::string_view bayt) {
    const auto* p = reinterpret_cast<const uint8_t*>(bayt.data());
    std::string cikti;
    cikti.reserve(bayt.size());
    size_t i = 0;
    while (i < bayt.size()) {
        bool tam;
        size_t n = gecerli_on_ek(p + i, bayt.size() - i, &tam);
        if (tam) cikti.append(bayt.substr(i, n));
        else cikti.append("\xEF\xBF\xBD");
        i += n;
    }
    return cikti;
}

}  // namespace utf8
