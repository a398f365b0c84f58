// UDP sockets of the SRT caller and the SRT listener. A caller's socket is bound to the wildcard
// address of the peer's family and connected, so only the peer's datagrams arrive and a closed
// port shows as "connection refused" on the next receive. One thread owns a socket; errors come
// back as the kinds of ag::IoTuru, with the system's error number for texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/ag.h"

namespace udp {

struct UdpHatasi {
    ag::IoTuru tur = ag::IoTuru::Diger;
    int sistem_kodu = 0;  // errno, 0 when none

    std::string metin() const;  // the system's text for the error
};

// One received datagram: its length and, for an unconnected socket, where it came from.
struct Alinan {
    size_t boy = 0;
    ag::SoketAdresi kimden;
};

class UdpSoketi {
public:
    UdpSoketi() = default;
    UdpSoketi(UdpSoketi&& o) noexcept;
    UdpSoketi& operator=(UdpSoketi&& o) noexcept;
    UdpSoketi(const UdpSoketi&) = delete;
    UdpSoketi& operator=(const UdpSoketi&) = delete;
    ~UdpSoketi();

    // Caller: bound to 0.0.0.0:0 or [::]:0 by the peer's family, then connected to the peer.
    static Sonuc<UdpSoketi, UdpHatasi> baglan(const ag::SoketAdresi& karsi);
    // Listener: bound to 0.0.0.0 and `kapi` on every IPv4 interface (127.0.0.1 only for tests),
    // without address reuse.
    static Sonuc<UdpSoketi, UdpHatasi> dinle(uint16_t kapi, bool yalniz_yerel = false);

    // Makes every later call non-blocking.
    Sonuc<void, UdpHatasi> bloklamasiz_yap();
    // Receive time-out for blocking receives (the listener's pass rhythm).
    Sonuc<void, UdpHatasi> alma_suresi_koy(int ms);

    // One datagram to the connected peer; `Bekletir` when the send buffer is full.
    Sonuc<void, UdpHatasi> gonder(std::span<const uint8_t> veri);
    // One datagram to `hedef` (listener).
    Sonuc<void, UdpHatasi> gonder(std::span<const uint8_t> veri, const ag::SoketAdresi& hedef);

    // One datagram into `tampon`, waiting at most `bekleme_ms` (0: only what is there now, -1: the
    // socket's own blocking rule). Nothing there in time is `Bekletir` (or `ZamanAsimi` after a
    // wait). A datagram longer than the buffer is cut to it.
    Sonuc<Alinan, UdpHatasi> al(std::span<uint8_t> tampon, int bekleme_ms);

    // The local port (listener tests bind port 0).
    uint16_t yerel_kapi() const;
    bool acik() const { return fd_ >= 0; }
    void kapat();

private:
    explicit UdpSoketi(int fd) : fd_(fd) {}
    int fd_ = -1;
};

// The IP address bytes of a socket address: 4 for IPv4, 16 for IPv6, none otherwise.
std::vector<uint8_t> ip_baytlari(const ag::SoketAdresi& adres);
uint16_t kapi(const ag::SoketAdresi& adres);

}  // namespace udp
