// Network names and error kinds shared by the RTMP publisher, the SRT caller, the connection test and
// the ingest servers: the system resolver, and the one place where the system's resolver and socket
// error codes are sorted into the kinds the program tells apart. Any thread may call these.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ortak/sonuc.h"

namespace ag {

// The kinds of an I/O failure that the program tells apart; every other failure is `Diger`.
enum class IoTuru : uint8_t {
    Bulunamadi,  // the name did not resolve
    Reddedildi,  // connection refused
    Bekletir,    // the operation would block (nothing there now)
    ZamanAsimi,  // timed out
    Kesildi,     // interrupted by a signal
    Diger,
};

// A socket error number (errno) sorted into its kind.
IoTuru errno_turu(int hata_no);

// A resolver (getaddrinfo) result code sorted into its kind; `sistem_hatasi` is errno as it stood
// right after the call, read only for EAI_SYSTEM.
IoTuru cozumleyici_turu(int eai, int sistem_hatasi);

// One socket address as the system gives it (IPv4 or IPv6), kept as opaque bytes.
struct SoketAdresi {
    std::array<uint8_t, 128> bayt{};
    uint32_t uzunluk = 0;
    int aile = 0;  // address family

    std::string metin() const;  // "127.0.0.1:1935" or "[::1]:1935", for log lines
};

enum class Tasima : uint8_t { Tcp, Udp };

// Every address of (host, port) in the resolver's order: any family, no AI_ADDRCONFIG (so loopback
// works on a machine without a configured address). An empty answer is `Bulunamadi`.
Sonuc<std::vector<SoketAdresi>, IoTuru> coz(const std::string& sunucu, uint16_t kapi, Tasima tasima);

// A text that reads as an IPv4 or IPv6 address literal.
bool ip_metni_mi(const std::string& metin);

// An address that reaches this computer or only its own link: loopback (127.0.0.0/8, ::1),
// link-local (169.254.0.0/16, fe80::/10) and "this host" (0.0.0.0/8, ::, which Linux connects to
// itself), IPv4 ones also in their IPv4-mapped IPv6 form (::ffff:127.0.0.1).
bool yerel_adres_mi(const SoketAdresi& adres);

// The same for an address literal without brackets or port ("127.0.0.1", "::1"); false for any
// other text.
bool yerel_ip_metni_mi(const std::string& metin);

}  // namespace ag
