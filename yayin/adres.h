// Stream addresses: the one parser that turns every streaming address the program uses (a
// destination's, a self-test's, the connection test's) into a `YayinAdresi`. Pure; any thread.
// A stream key or a passphrase is never part of a `YayinAdresi`.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ortak/sonuc.h"

// The protocol of a destination, as the destinations file numbers it.
enum class Protokol : uint8_t { Rtmp = 0, Rtmps = 1, Srt = 2 };

// Schemes rtmp and rtmps.
struct RtmpAdresi {
    std::string sunucu;    // as written, without the brackets of an IPv6 literal
    std::string uygulama;  // everything after the host, leading and trailing "/" removed
    std::string tc_url;    // "rtmp://host:port/app"
    uint16_t kapi = 1935;
    bool tls = false;
    bool operator==(const RtmpAdresi&) const = default;
};

// Scheme srt.
struct SrtAdresi {
    std::string sunucu;
    uint16_t kapi = 0;
    std::optional<std::string> akis_kimligi;  // "streamid", percent-decoded
    std::optional<uint16_t> gecikme_ms;       // "latency", "rcvlatency" or "peerlatency"
    bool sifreleme_adreste = false;           // a non-empty "passphrase" or "pbkeylen" was written
    bool operator==(const SrtAdresi&) const = default;
};

struct YayinAdresi {
    using Rtmp = RtmpAdresi;
    using Srt = SrtAdresi;
    std::variant<Rtmp, Srt> deger;

    const Rtmp* rtmp() const { return std::get_if<Rtmp>(&deger); }
    const Srt* srt() const { return std::get_if<Srt>(&deger); }
    Protokol protokol() const;
    bool operator==(const YayinAdresi&) const = default;
};

// Why an address did not parse; no caller tells the kinds apart.
enum class YayinAdresiHatasi : uint8_t {
    Sema,      // no "://" or an unknown scheme
    Sunucu,    // host part unusable
    Kapi,      // port missing where required, or not 1..65535
    Uygulama,  // RTMP application path empty
};

Sonuc<YayinAdresi, YayinAdresiHatasi> yayin_adresini_coz(std::string_view metin);
