// The reply envelope of the account and match server and the errors of its calls: a status and a
// body become the call's data or a SunucuHatasi (`yaniti_coz`), every SunucuHatasi has one operator
// text (`hata_metni`), refused account actions map to HesapHataKodu, and server time texts give a
// calendar date. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "kimlik/json/agac.h"
#include "ortak/sonuc.h"
#include "ortak/sunucu_metni.h"

// The error of an API call. Which fields are used depends on the kind (see the comments).
struct SunucuHatasi {
    enum class Tur : uint8_t {
        Ulasilamiyor,      // the server could not be reached or the reply not received
        OturumReddedildi,  // status 401 with a code that names the session or token
        Reddedildi,        // the server refused the call
        SunucuArizasi,     // status 500 or above
        GecersizAdres,     // the base address, the proxy or an id cannot be put into an address
        Okunamadi,         // the reply could not be understood
    };
    Tur tur = Tur::Ulasilamiyor;
    std::string metin;                    // Ulasilamiyor, GecersizAdres, Okunamadi
    uint16_t durum = 0;                   // OturumReddedildi, Reddedildi, SunucuArizasi
    std::string kod;                      // OturumReddedildi, Reddedildi
    std::string mesaj;                    // OturumReddedildi, Reddedildi, SunucuArizasi
    std::optional<std::string> referans;  // SunucuArizasi: a support reference safe to show

    static SunucuHatasi ulasilamiyor(std::string metin) { return {Tur::Ulasilamiyor, std::move(metin)}; }
    static SunucuHatasi gecersiz_adres(std::string metin) { return {Tur::GecersizAdres, std::move(metin)}; }
    static SunucuHatasi okunamadi(std::string metin) { return {Tur::Okunamadi, std::move(metin)}; }
    static SunucuHatasi reddedildi(Tur tur, uint16_t durum, std::string kod, std::string mesaj) {
        return {tur, {}, durum, std::move(kod), std::move(mesaj)};
    }
    static SunucuHatasi ariza(uint16_t durum, std::optional<std::string> referans, std::string mesaj) {
        return {Tur::SunucuArizasi, {}, durum, {}, std::move(mesaj), std::move(referans)};
    }
    bool operator==(const SunucuHatasi&) const = default;
};

// Why the server refused an account action.
struct HesapHataKodu {
    enum class Tur : uint8_t {
        ParolaYanlis,         // "DESKTOP_PASSWORD_WRONG"
        SilmeOnayiUyusmuyor,  // "DESKTOP_DELETE_CONFIRM_MISMATCH"
        BekleyenSiparis,      // "DESKTOP_ACCOUNT_PENDING_ORDER"
        GeriAlmaSuresiDoldu,  // "DESKTOP_RESTORE_EXPIRED"
        GirisBasarisiz,       // "DESKTOP_LOGIN_FAILED"
        CokFazlaDeneme,       // "RATE_LIMIT_EXCEEDED"
        Diger,                // any other code, kept in `kod`
    };
    Tur tur = Tur::Diger;
    std::string kod;

    // The whole code compared exactly (case matters).
    static HesapHataKodu koddan(std::string_view kod);
    bool operator==(const HesapHataKodu&) const = default;
};

// A calendar date read from a server time text.
struct Tarih {
    uint16_t yil = 0;
    uint8_t ay = 0;   // 1..12
    uint8_t gun = 0;  // 1..31
    bool operator==(const Tarih&) const = default;
};

// The error body of an envelope.
struct HataGovdesi {
    std::optional<std::string> kod;       // "code"
    std::optional<std::string> mesaj;     // "message"
    std::optional<std::string> referans;  // "reference"
};

// The reply envelope. A key whose value is null counts as missing; a known key given twice, a
// value of the wrong type, or a top level that is no object make the whole body unreadable.
struct Zarf {
    std::optional<bool> basari;          // "success"
    std::optional<uint32_t> veri;        // "data": its node in the body's tree
    std::optional<std::string> kod;      // "code"
    std::optional<HataGovdesi> hata;     // "error"
};

namespace sunucu {

inline constexpr std::string_view BILINMEYEN_KOD = "BILINMEYEN";
inline constexpr std::string_view VARSAYILAN_MESAJ = "Bir şey ters gitti.";
inline constexpr std::string_view ARIZA_MESAJI = "Sunucu şu an yanıt veremiyor.";

// Reads a body as one envelope; the fault is the JSON reader's message with its position.
Sonuc<std::pair<json_oku::Belge, Zarf>, std::string> zarfi_oku(std::string_view govde);

// The call's `data` (a tree that keeps duplicate keys for its reader) or the error that the
// status and the body make.
Sonuc<json_oku::Veri, SunucuHatasi> yaniti_coz(uint16_t durum, std::string_view govde);

// The operator text (Turkish; the screens translate it piece by piece). Every text taken from the
// error is cleaned with `metni_sadelestir` first.
std::string hata_metni(const SunucuHatasi& h);

// The date in the first ten characters "YYYY-MM-DD" of a server time; none otherwise.
std::optional<Tarih> tarih_ayikla(std::string_view metin);

}  // namespace sunucu
