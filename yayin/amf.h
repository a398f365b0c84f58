// AMF0 values and commands: the value model, encoder and decoder shared by the RTMP publisher and
// the phone ingest server. Pure functions; one connection's thread at a time. The decoder bounds
// every length by the bytes left, the nesting depth and the number of values, so any input ends
// in values or an `AmfHatasi`.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"

enum class AmfTuru : uint8_t { Sayi, Mantiksal, Metin, Nesne, EcmaDizisi, Bos, Tanimsiz, KatiDizi };

struct AmfOzelligi;

// One AMF0 value. Only the fields of its kind are used.
struct AmfDegeri {
    AmfTuru tur = AmfTuru::Bos;
    double sayi = 0;
    bool mantik = false;
    std::string metin;
    std::vector<AmfOzelligi> ozellikler;  // Object, ECMA array: in order, duplicates kept
    std::vector<AmfDegeri> ogeler;         // Strict array

    static AmfDegeri sayi_(double v);
    static AmfDegeri mantiksal(bool v);
    static AmfDegeri metin_(std::string v);
    static AmfDegeri nesne(std::vector<AmfOzelligi> o);
    static AmfDegeri ecma_dizisi(std::vector<AmfOzelligi> o);
    static AmfDegeri bos();
    static AmfDegeri tanimsiz();
    static AmfDegeri kati_dizi(std::vector<AmfDegeri> o);

    // The value of the first property named `ad` (Object or ECMA array), or null.
    const AmfDegeri* ozellik(std::string_view ad) const;
};

struct AmfOzelligi {
    std::string ad;
    AmfDegeri deger;
};

// Equal kinds and contents; numbers compare bit for bit (so NaN equals the same NaN).
bool operator==(const AmfDegeri& a, const AmfDegeri& b);
bool operator==(const AmfOzelligi& a, const AmfOzelligi& b);

struct AmfHatasi {
    enum Tur : uint8_t {
        Eksik,             // the data ended inside a value
        BilinmeyenIsaret,  // a marker outside the eight kinds; `isaret` keeps it
        CokDerin,          // nested more than 16 containers deep
        GecersizUtf8,      // a string or property name that is not UTF-8
        CokFazlaDeger,     // more values in one decode than any real command holds
    } tur;
    uint8_t isaret = 0;
    bool operator==(const AmfHatasi&) const = default;
};

namespace amf {
inline constexpr size_t EN_COK_DEGER = 65536;  // values per decode, at any depth
inline constexpr unsigned EN_DERIN = 16;       // containers around a value
}  // namespace amf

void amf_degeri_yaz(const AmfDegeri& deger, std::vector<uint8_t>& cikti);
std::vector<uint8_t> amf_degerlerini_yaz(const std::vector<AmfDegeri>& degerler);
Sonuc<std::vector<AmfDegeri>, AmfHatasi> amf_degerlerini_oku(std::span<const uint8_t> bayt);

// The values as an AMF0 command message (type 20, timestamp 0) on chunk stream 3, appended to `cikti`.
void amf_komutu_yaz(std::vector<uint8_t>& cikti, uint32_t mesaj_akisi, const std::vector<AmfDegeri>& degerler);

// "onStatus", 0, null, {level, code} on message stream 1, appended to `cikti`.
void amf_durum_komutu(std::vector<uint8_t>& cikti, std::string_view seviye, std::string_view kod);
