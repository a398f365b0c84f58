// TLS client over a connected TCP socket (OpenSSL 3), for RTMPS: the system's trust store stands for
// the built-in public roots, plus any CERTIFICATE sections of an extra PEM text; the server's
// certificate must be valid for the host name (with SNI) or the IP literal. One thread at a time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ortak/sonuc.h"
#include "platform/ag.h"
#include "platform/tcp.h"

namespace tls {

struct TlsHatasi {
    enum Tur : uint8_t {
        Io,          // a socket error or the handshake time-out; `io` tells its kind
        Sertifika,   // certificate not valid, extra roots unusable, or the server name unusable
        Kurulamadi,  // any other failure: protocol error, alert, no common suite, end of stream
    } tur;
    ag::IoTuru io = ag::IoTuru::Diger;
};

// Runs the handshake on `soket` (its receive time-out should bound each handshake read) and gives
// the encrypted byte stream. `sunucu` is the host as written: a DNS name (one trailing dot left out)
// or an IP literal. After the handshake, a read that finds nothing is of kind `Bekletir`.
Sonuc<std::unique_ptr<ag::BaytAkisi>, TlsHatasi> istemci_ac(std::unique_ptr<ag::TcpSoketi> soket,
                                                           const std::string& sunucu,
                                                           const std::optional<std::string>& ek_kok);

// True when `ad` is usable as a DNS name for SNI and certificate checks.
bool dns_adi_mi(const std::string& ad);

}  // namespace tls
