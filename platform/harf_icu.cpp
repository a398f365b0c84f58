#include "platform/harf.h"

#include "ortak/metin.h"

#include <algorithm>

#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace harf {

namespace {

icu::UnicodeString unicode(std::string_view s) {
    icu::UnicodeString u;
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        u.append(static_cast<UChar32>(k.kod));
        i += k.boy;
    }
    return u;
}

std::string utf8(const icu::UnicodeString& u) {
    std::string s;
    u.toUTF8String(s);
    return s;
}

char32_t turkce_kucuk(char32_t c) {
    if (c == U'I') return 0x0131;
    if (c >= U'A' && c <= U'Z') return c + 32;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c < 0x100) return c;
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

}  // namespace

std::string turkce_buyuk_harf(std::string_view metin) {
    icu::UnicodeString u = unicode(metin);
    u.toUpper(icu::Locale("tr"));
    return utf8(u);
}

std::string turkce_kucuk_harf(std::string_view s) {
    icu::UnicodeString u;
    for (size_t i = 0; i < s.size();) {
        const metin::KodNoktasi k = metin::coz(s, i);
        u.append(static_cast<UChar32>(turkce_kucuk(k.kod)));
        i += k.boy;
    }
    return utf8(u);
}

std::string_view bilesik_bicim(std::string_view metin, std::string& yer) {
    // Below U+0300 (no lead byte from 0xCC on) there is no combining mark and nothing to compose:
    // most text goes no further.
    if (std::none_of(metin.begin(), metin.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; }))
        return metin;
    UErrorCode hata = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(hata);
    if (U_FAILURE(hata)) return metin;
    const icu::StringPiece parca(metin.data(), static_cast<int32_t>(metin.size()));
    if (nfc->isNormalizedUTF8(parca, hata) && U_SUCCESS(hata)) return metin;
    hata = U_ZERO_ERROR;
    yer.clear();
    icu::StringByteSink<std::string> hedef(&yer);
    nfc->normalizeUTF8(0, parca, hedef, nullptr, hata);
    if (U_FAILURE(hata)) return metin;
    return yer;
}

std::string buyuk_harf(std::string_view metin) {
    icu::UnicodeString u = unicode(metin);
    u.toUpper(icu::Locale::getRoot());
    return utf8(u);
}

std::string kucuk_harf(std::string_view metin) {
    icu::UnicodeString u = unicode(metin);
    u.toLower(icu::Locale::getRoot());
    return utf8(u);
}

bool harf_ya_da_rakam_mi(char32_t kod) {
    const auto c = static_cast<UChar32>(kod);
    return u_hasBinaryProperty(c, UCHAR_ALPHABETIC) || (U_GET_GC_MASK(c) & U_GC_N_MASK) != 0;
}

}  // namespace harf
