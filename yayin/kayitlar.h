// The records that cross between the media line, the request applier, the self-tests and one stream
// output's sender thread. Plain values, used on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

#include "platform/ag.h"

// Why a sender (or the connection probe) failed.
struct YayinHatasi {
    struct Io {
        ag::IoTuru tur;
    };
    struct Kapandi {};
    // Stage: 0 RTMP handshake or SRT induction, 1 connect reply, 2 createStream reply,
    // 3 RTMP publish start or SRT conclusion.
    struct ZamanAsimi {
        uint8_t asama;
    };
    struct Reddedildi {
        std::string kod;
    };
    struct Beklenmeyen {
        std::string metin;
    };
    enum class TlsTuru : uint8_t { Sertifika, Kurulamadi };
    struct Tls {
        TlsTuru tur;
    };
    using Deger = std::variant<Io, Kapandi, ZamanAsimi, Reddedildi, Beklenmeyen, Tls>;
    Deger deger;

    static YayinHatasi io(ag::IoTuru t) { return {Io{t}}; }
    static YayinHatasi kapandi() { return {Kapandi{}}; }
    static YayinHatasi zaman_asimi(uint8_t asama) { return {ZamanAsimi{asama}}; }
    static YayinHatasi reddedildi(std::string kod) { return {Reddedildi{std::move(kod)}}; }
    static YayinHatasi beklenmeyen(std::string metin) { return {Beklenmeyen{std::move(metin)}}; }
    static YayinHatasi tls(TlsTuru t) { return {Tls{t}}; }
};
