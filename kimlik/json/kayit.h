// Reading records out of the JSON tree by a table of fields: each field is required, optional or
// defaulted; keys are compared exactly; unknown keys are skipped whatever their value; numbers are
// integers of a fixed width. Faults carry the messages the server records are known by ("missing
// field `k`", "duplicate field `k`", "invalid type: floating point `2.0`, expected u32", "invalid
// value: integer `-1`, expected u32", "invalid type: null, expected struct Hesap") and the offset
// where they were found. Pure; any thread.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kimlik/json/agac.h"

namespace json_oku {

// None: the value was read.
using Okuma = std::optional<OkumaHatasi>;

enum class Gereklilik : uint8_t {
    Zorunlu,     // absent: "missing field `k`"; null goes to the field's reader (a type fault for most)
    Istege,      // absent or null: the field is left as it is (none)
    Varsayilan,  // absent: the field keeps its default; null goes to the field's reader
};

enum class Yineleme : uint8_t {
    Reddedilir,    // a known key given twice is "duplicate field `k`"; members are read in text order
    SonuncuGecer,  // each known key's last value counts; keys are read in ascending byte order
};

template <class T>
struct Alan {
    std::string_view ad;
    Gereklilik gereklilik;
    Okuma (*oku)(Deger, T&);
};

template <class T>
struct KayitTanimi {
    std::string_view ad;  // the record's name in messages: "expected struct {ad}"
    Yineleme yineleme;
    std::span<const Alan<T>> alanlar;
};

// "invalid type: {what the value is}, expected {beklenen}" at the end of the value.
OkumaHatasi beklenmeyen_tur(Deger d, std::string_view beklenen);
// What a value is, in those messages: "null", "boolean `true`", "integer `-1`", "floating point
// `2.0`", "string \"a\"", "sequence", "map".
std::string gorunus(Deger d);

Okuma metni_oku(Deger d, std::string& hedef);
Okuma metni_oku(Deger d, std::optional<std::string>& hedef);  // sets it (null is the caller's rule)
Okuma mantigi_oku(Deger d, bool& hedef);
Okuma u32_oku(Deger d, uint32_t& hedef);
Okuma u64_oku(Deger d, uint64_t& hedef);
Okuma i64_oku(Deger d, int64_t& hedef);

// A record by its table.
template <class T>
Okuma kayit_oku(Deger d, const KayitTanimi<T>& t, T& hedef) {
    const size_t n = t.alanlar.size();
    if (d.tur() != Tur::Nesne) return beklenmeyen_tur(d, "struct " + std::string(t.ad));
    auto bul = [&](const std::string& anahtar) {
        for (size_t i = 0; i < n; ++i)
            if (t.alanlar[i].ad == anahtar) return i;
        return n;
    };
    auto alan_oku = [&](size_t i, Deger u) -> Okuma {
        const Alan<T>& a = t.alanlar[i];
        if (a.gereklilik == Gereklilik::Istege && u.bos_mu()) return std::nullopt;
        return a.oku(u, hedef);
    };
    std::vector<bool> goruldu(n, false);
    if (t.yineleme == Yineleme::Reddedilir) {
        for (Deger u : d) {
            const size_t i = bul(u.anahtar());
            if (i == n) continue;
            if (goruldu[i]) return OkumaHatasi{"duplicate field `" + u.anahtar() + "`", u.anahtar_bayti()};
            goruldu[i] = true;
            if (Okuma h = alan_oku(i, u)) return h;
        }
    } else {
        std::vector<uint32_t> son(n, 0);
        for (Deger u : d) {
            const size_t i = bul(u.anahtar());
            if (i == n) continue;
            goruldu[i] = true;
            son[i] = u.indeks();
        }
        std::vector<size_t> sira;
        for (size_t i = 0; i < n; ++i)
            if (goruldu[i]) sira.push_back(i);
        std::sort(sira.begin(), sira.end(), [&](size_t a, size_t b) { return t.alanlar[a].ad < t.alanlar[b].ad; });
        for (size_t i : sira)
            if (Okuma h = alan_oku(i, d.belge().deger(son[i]))) return h;
    }
    for (size_t i = 0; i < n; ++i)
        if (!goruldu[i] && t.alanlar[i].gereklilik == Gereklilik::Zorunlu)
            return OkumaHatasi{"missing field `" + std::string(t.alanlar[i].ad) + "`", d.bayt()};
    return std::nullopt;
}

// An array, each element by `eleman`.
template <class T>
Okuma diziyi_oku(Deger d, std::vector<T>& hedef, Okuma (*eleman)(Deger, T&)) {
    if (d.tur() != Tur::Dizi) return beklenmeyen_tur(d, "a sequence");
    hedef.clear();
    // Room up front, but never more than 1 MiB of records: a longer list grows as it is read.
    hedef.reserve(std::min<size_t>(d.dugum().cocuk_sayisi, std::max<size_t>(1, (size_t(1) << 20) / sizeof(T))));
    for (Deger e : d) {
        T t{};
        if (Okuma h = eleman(e, t)) return h;
        hedef.push_back(std::move(t));
    }
    return std::nullopt;
}

}  // namespace json_oku
