// The command-line self-tests: the record the flag parser builds and the runner reads, and the
// parser itself. Main thread, before anything else runs.
#pragma once

#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// Picture adjustments of the test's video source; present as soon as one of its options was given.
struct SinamaGoruntuAyari {
    bool ayna = false;
    bool ters = false;
    uint8_t kirp[4] = {0, 0, 0, 0};  // left, top, right, bottom, percent 0…40
    int8_t renk[3] = {0, 0, 0};      // brightness, contrast, saturation, percent −50…50
};

struct TelefonGirisi {
    uint16_t kapi = 0;
    std::string anahtar;  // never empty
};

struct SrtGirisi {
    uint16_t kapi = 0;
    std::string akis_kimligi;  // may be empty
};

struct SinamaAyarlari {
    std::optional<uint64_t> yayin_sure;
    std::optional<uint64_t> kayit_sure;
    std::optional<uint64_t> tekrar_sn;
    std::optional<std::string> kayit_yolu;
    std::optional<std::string> yayin_adresi;
    std::optional<std::string> yayin_2_adresi;
    std::optional<std::string> kalite;
    std::optional<std::string> gecis_video;
    std::optional<std::string> video;
    std::optional<std::string> yayin_2_kalite;
    std::optional<std::string> pip_video;
    std::optional<std::string> klip;
    std::optional<std::string> cerceve;
    std::optional<std::string> sablon;
    std::optional<TelefonGirisi> telefon;
    std::optional<SrtGirisi> srt_girisi;
    std::optional<int32_t> ses_kazanc;
    std::optional<int32_t> kisma;
    std::optional<uint32_t> mikrofon_gecikme;
    uint64_t sure = 3;
    bool kamera = false;
    bool ses_tonu = false;
    bool mikrofon = false;
    bool gecis = false;
    bool silme = false;
    bool kayma = false;
    bool pip_yan_yana = false;
    bool pip_doldur = false;
    bool yayin_2_dikey = false;
    bool iso = false;
    std::optional<SinamaGoruntuAyari> goruntu_ayari;
};

// No test was asked for: the interactive application starts.
struct SinamaYok {};

// A refused command line: the Turkish usage text, without the "HATA: " the caller adds.
struct KullanimHatasi {
    std::string metin;
};

using SinamaBayraklari = std::variant<SinamaYok, SinamaAyarlari, KullanimHatasi>;

// The extra root certificate of the self-tests' secure connections, read from the file that
// VAVUDEVI_SINAMA_KOK names: a regular file of at most 1 MiB. Anything else (unset, missing,
// unreadable, a device or FIFO, too large) counts as none, silently.
std::optional<std::string> sinama_koku();

// Parses the arguments after the program path. Checks form, ranges and combinations only; whether a
// quality, path or address is usable is the runner's to judge.
SinamaBayraklari sinama_bayraklarini_coz(const std::vector<std::string>& argumanlar);

// A whole number as the command line writes it: decimal digits after at most one sign; "+" always
// allowed, "-" only for a signed type; no blanks or separators. None when it is not one or does not
// fit `T`.
template <class T>
std::optional<T> tam_sayi(std::string_view metin) {
    static_assert(std::is_integral_v<T>);
    bool eksi = false;
    if (!metin.empty() && (metin[0] == '+' || metin[0] == '-')) {
        eksi = metin[0] == '-';
        metin.remove_prefix(1);
    }
    if (metin.empty() || (eksi && !std::is_signed_v<T>)) return std::nullopt;
    unsigned __int128 mutlak = 0;
    for (char c : metin) {
        if (c < '0' || c > '9') return std::nullopt;
        mutlak = mutlak * 10 + unsigned(c - '0');
        if (mutlak > (unsigned __int128)std::numeric_limits<uint64_t>::max() + 1) return std::nullopt;
    }
    if (eksi) {
        unsigned __int128 sinir = (unsigned __int128)(-(__int128)std::numeric_limits<T>::min());
        if (mutlak > sinir) return std::nullopt;
        return T(-(__int128)mutlak);
    }
    if (mutlak > (unsigned __int128)std::numeric_limits<T>::max()) return std::nullopt;
    return T(mutlak);
}
