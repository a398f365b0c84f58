// Why a stream sender or the connection probe failed. Every connecting and sending step of the
// streaming protocols returns this value; the operator reads it through `yayin_hatasi_metni`.
// Plain data: made on the sender and probe threads, read on the media line and the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

// The kinds of platform I/O failure that the program tells apart; every other kind is `Diger`.
enum class IoTuru : uint8_t { Bulunamadi, BaglantiReddedildi, Bloklanirdi, ZamanAsimi, Kesildi, Diger };

// Which certificate-related TLS failure happened.
enum class TlsTuru : uint8_t {
    Sertifika,   // the server's certificate failed verification (or the roots or server name were unusable)
    Kurulamadi,  // the secure connection failed otherwise
};

struct YayinHatasi {
    // A failed resolution, connect, socket option, read or write.
    struct Io {
        IoTuru tur = IoTuru::Diger;
    };
    // The server closed the connection.
    struct Kapandi {};
    // No reply before the connection deadline; `asama` says which wait ran out.
    struct ZamanAsimi {
        // 0 RTMP handshake or SRT induction, 1 connect reply, 2 createStream reply,
        // 3 RTMP publish start or SRT conclusion.
        uint8_t asama = 0;
    };
    // The server refused, with its code text ("NetStream.Publish.BadName", "SRT.Ret.1404", ...).
    struct Reddedildi {
        std::string kod;
    };
    // A protocol fault or input the sender cannot use; the fixed text is logged, never shown.
    struct Beklenmeyen {
        std::string metin;
    };
    struct Tls {
        TlsTuru tur = TlsTuru::Kurulamadi;
    };

    std::variant<Io, Kapandi, ZamanAsimi, Reddedildi, Beklenmeyen, Tls> deger;
};

// The stage of `YayinHatasi::ZamanAsimi` that waits for the start of publishing.
inline constexpr uint8_t ZAMAN_ASIMI_YAYIN_BASLANGICI = 3;
