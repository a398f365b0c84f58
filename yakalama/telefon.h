// The phone input: a small RTMP server on one TCP port whose thread "telefon-alici" serves one
// publishing phone at a time (and, until one publishes, several connections at once), checks its
// stream key (the input's code) and decodes its H.264 into the source's frame slot. Started and dropped by the interface thread (or the self-test runner);
// the thread shares only the slot, the status record and the stop flag.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ortak/is_parcacigi.h"
#include "ortak/sonuc.h"
#include "yakalama/acik_kaynak.h"
#include "yakalama/giris_durumu.h"
#include "yakalama/kare_yuvasi.h"

namespace yakalama::telefon {

inline constexpr uint16_t VARSAYILAN_KAPI = 1936;

// How long a connection may stay at one step of its set-up (the handshake's two halves, connect,
// createStream, publish) without reaching the next, and without a byte at any stage. A phone on a
// slow link takes about a round trip a step and is not cut however long its set-up takes in all;
// a host that gets no further (silent, or repeating a step) holds a slot no longer than
// `adimsiz`, so a phone waiting behind eight of them is served within it, and one without the key
// no longer than one limit for each step before its publish is refused.
struct TelefonSureleri {
    std::chrono::milliseconds adimsiz{2500};
    std::chrono::milliseconds sessiz{10000};
    // Our replies may wait this long for a peer that does not read.
    std::chrono::milliseconds gonderme{1000};
};

// Connections served at once while none publishes. When all are taken, a new connection may only
// push out an older one that has sent nothing for `SUSKUN_PAYI`; otherwise it waits in the
// listening backlog, ahead of whoever connects after it, until a limit frees a slot.
inline constexpr size_t EN_COK_BEKLEYEN = 8;
inline constexpr std::chrono::milliseconds SUSKUN_PAYI{100};
// Replies that a peer has not taken; over this the server stops reading it until it does.
inline constexpr size_t EN_COK_GIDEN = 65536;

// The source handle. Dropping it sets the stop flag and joins the thread: the thread never waits on
// a socket (reads and writes do not block), only in its 50 ms poll.
class TelefonAlicisi final : public Yakalayici {
public:
    TelefonAlicisi(std::shared_ptr<KareYuvasi> yuva, std::shared_ptr<GirisDurumu> durum,
                   std::shared_ptr<std::atomic<bool>> dur, uint16_t kapi)
        : yuva_(std::move(yuva)), durum_(std::move(durum)), dur_(std::move(dur)), kapi_(kapi) {}
    ~TelefonAlicisi() override;
    TelefonAlicisi(const TelefonAlicisi&) = delete;
    TelefonAlicisi& operator=(const TelefonAlicisi&) = delete;
    void is_parcacigini_koy(is_parcacigi::IsParcacigi is) { is_ = std::move(is); }
    const std::shared_ptr<KareYuvasi>& yuva() const { return yuva_; }
    const std::shared_ptr<GirisDurumu>& durum() const { return durum_; }
    uint16_t kapi() const { return kapi_; }
    // Why the last connection ended, when it failed (a wrong key, a picture too large); cleared
    // by the next accepted publish.
    std::optional<std::string> giris_notu() const override { return durum_->mesaj_al(); }

private:
    std::shared_ptr<KareYuvasi> yuva_;
    std::shared_ptr<GirisDurumu> durum_;
    std::shared_ptr<std::atomic<bool>> dur_;
    is_parcacigi::IsParcacigi is_;
    uint16_t kapi_ = 0;
};

// What the source opener builds its open source from.
struct TelefonBaslangici {
    std::string ad;  // "Telefon kamerası", translated
    std::unique_ptr<TelefonAlicisi> alici;
    std::shared_ptr<KareYuvasi> yuva;
    double iddia_edilen_hiz = 30.0;
    uint32_t genislik = 1920;
    uint32_t yukseklik = 1080;
};

// Listens on 0.0.0.0:`kapi` (0 picks a free port, for tests) and starts the thread. Errors:
// "{} kapısı açılamadı ({})" with the port and the system's text; the system's text when the
// thread cannot start. Nothing is left running on failure.
Sonuc<TelefonBaslangici, std::string> telefon_alicisini_baslat(uint16_t kapi, std::string anahtar,
                                                              TelefonSureleri sureler = {});

}  // namespace yakalama::telefon
