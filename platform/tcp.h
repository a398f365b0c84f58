// TCP over POSIX sockets: the byte stream under RTMP and RTMPS (connect with a time-out, the socket
// options of a publishing connection, orderly close) and the listener of the phone ingest server.
// A socket belongs to one thread at a time. Writes never raise SIGPIPE: a dropped peer is an error.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/ag.h"

namespace ag {

// A connected byte stream (TCP, or TLS over TCP).
class BaytAkisi {
public:
    virtual ~BaytAkisi() = default;
    // Up to `n` bytes. 0 means the peer closed. Nothing within the receive time-out is an error of
    // kind `Bekletir` (or `ZamanAsimi`, `Kesildi`), not a failure of the stream.
    virtual Sonuc<size_t, IoTuru> oku(uint8_t* hedef, size_t n) = 0;
    // The whole buffer, or the error that stopped it.
    virtual Sonuc<void, IoTuru> yaz(std::span<const uint8_t> veri) = 0;
    virtual Sonuc<void, IoTuru> temizle() = 0;
    // Ends our side in order and closes: no more writes (TLS: close_notify), then reads until the
    // peer closes or `sure` passes, so what we sent last is not cut by a reset.
    virtual void duzgun_kapat(std::chrono::milliseconds sure) = 0;
};

class TcpSoketi final : public BaytAkisi {
public:
    explicit TcpSoketi(int fd) : fd_(fd) {}
    ~TcpSoketi() override;
    TcpSoketi(const TcpSoketi&) = delete;
    TcpSoketi& operator=(const TcpSoketi&) = delete;

    Sonuc<size_t, IoTuru> oku(uint8_t* hedef, size_t n) override;
    Sonuc<void, IoTuru> yaz(std::span<const uint8_t> veri) override;
    Sonuc<void, IoTuru> temizle() override { return {}; }
    void duzgun_kapat(std::chrono::milliseconds sure) override;

    Sonuc<void, IoTuru> gecikmesiz();  // TCP_NODELAY
    Sonuc<void, IoTuru> alma_zaman_asimi(std::chrono::milliseconds sure);   // SO_RCVTIMEO
    Sonuc<void, IoTuru> gonderme_zaman_asimi(std::chrono::milliseconds sure);  // SO_SNDTIMEO
    // O_NONBLOCK: reads and writes never wait (nothing there or no room is `Bekletir`).
    Sonuc<void, IoTuru> bloklamasiz();
    // As much of `veri` as the socket takes now without waiting: the bytes taken (0 when full), or
    // the error. For a server that must not wait on a peer that does not read.
    Sonuc<size_t, IoTuru> yazabildigini_yaz(std::span<const uint8_t> veri);
    // The peer's address (for log lines); family 0 when the system cannot tell.
    SoketAdresi karsi_adres() const;
    int tanitici() const { return fd_; }
    // errno of the last failed read or write (for the system's text of a failure).
    int son_hata_no() const { return hata_no_; }

private:
    int fd_;
    int hata_no_ = 0;
};

// Connects to the addresses in order, each with a non-blocking connect given `sure`; the first
// that connects is returned (blocking). All failing: the last attempt's kind. `durdu`, when given,
// is asked every 100 ms while a connect is in progress: true gives up at once with `Kesildi`.
Sonuc<std::unique_ptr<TcpSoketi>, IoTuru> tcp_baglan(const std::vector<SoketAdresi>& adresler,
                                                      std::chrono::milliseconds sure,
                                                      const std::function<bool()>& durdu = {});

// An IPv4 listener on 0.0.0.0:port (or 127.0.0.1 when `yalniz_yerel`), non-blocking. The error is
// errno, so the caller can show the system's text.
class TcpDinleyici {
public:
    static Sonuc<std::unique_ptr<TcpDinleyici>, int> ac(uint16_t kapi, bool yalniz_yerel = false);
    ~TcpDinleyici();
    TcpDinleyici(const TcpDinleyici&) = delete;
    TcpDinleyici& operator=(const TcpDinleyici&) = delete;

    // Waits at most `sure` for a connection; none when nothing came (or errno on failure).
    Sonuc<std::unique_ptr<TcpSoketi>, int> kabul_et(std::chrono::milliseconds sure);
    uint16_t kapi() const { return kapi_; }
    int tanitici() const { return fd_; }

private:
    TcpDinleyici(int fd, uint16_t kapi) : fd_(fd), kapi_(kapi) {}
    int fd_;
    uint16_t kapi_;
};

// One socket a wait looks at, for something to read and for room to write, each when asked (its
// errors and end are reported either way).
struct SoketIlgisi {
    TcpSoketi* soket = nullptr;
    bool okumak = true;
    bool yazmak = false;
};
// What the wait found for one socket: something to read (bytes, its end or an error) and room to
// write (or an error, which the write then reports).
struct Hazirlik {
    bool okunur = false;
    bool yazilir = false;
};

// Waits at most `sure` until one of `soketler` is ready as asked or, when `dinleyici` is given, a
// connection waits to be accepted. The answer holds one entry per socket, then the listener's
// (`okunur`).
std::vector<Hazirlik> hazir_olanlar(std::span<const SoketIlgisi> soketler, const TcpDinleyici* dinleyici,
                                    std::chrono::milliseconds sure);

// The system's text for an errno value.
std::string hata_metni(int hata_no);

}  // namespace ag
