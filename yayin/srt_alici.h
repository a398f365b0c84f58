// The SRT listener of the SRT input: answers inductions, accepts one sender at a time (stream id,
// passphrase), acknowledges and reorders its data packets, decrypts them, and reports losses. A
// state machine fed one datagram and one timer pass at a time, producing batches (packets to send,
// in-order payload, events); the thread "srt-girisi" owns it and the socket.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ag.h"
#include "platform/udp.h"
#include "yayin/srt_kek_deposu.h"
#include "yayin/srt_paket.h"
#include "yayin/srt_sifre.h"

namespace srt_alici {

using srt::Bayt;

constexpr uint16_t kKendiGecikmeMs = 120;
// The flow window announced and enforced: data is accepted only this far after next-to-deliver.
constexpr uint32_t kPencere = 8192;

struct AliciAyarlari {
    std::string beklenen_kimlik;        // empty: any stream id
    std::optional<std::string> parola;  // none: only plain senders
};

// Event kinds; the argument is the message index of a rejection.
enum OlayTuru : uint8_t { kKabul = 0, kRet = 1, kGitti = 2 };
inline uint32_t olay(OlayTuru t, uint8_t arguman = 0) { return uint32_t(t) | uint32_t(arguman) << 8; }

struct GidenPaket {
    ag::SoketAdresi hedef;
    Bayt veri;
};

// What one packet or one timer pass produced.
struct Parti {
    std::vector<GidenPaket> paketler;
    Bayt teslim;                   // in-order payload for the TS reader
    std::vector<uint32_t> olaylar;
};

struct AckKaydi {
    uint32_t numara;
    int64_t zaman_us;
};

// One accepted sender.
struct SrtBaglantisi {
    Bayt sonuc_yaniti;
    std::vector<AckKaydi> ack_gecmisi;  // at most 64
    std::optional<srt_sifre::AnahtarMalzemesi> anahtarlar;
    int64_t gecikme_us = 0;
    int64_t son_duyulan = 0, son_gonderilen = 0, son_ack = 0, son_nak = 0;
    std::optional<int64_t> bosluk_zamani;
    ag::SoketAdresi gonderen;
    uint32_t karsi_soket = 0;
    uint32_t sonraki_teslim = 0;
    bool ack_gerekli = false;
    // Reorder store: a ring indexed by sequence number, valid for the window after next-to-deliver.
    std::vector<std::optional<Bayt>> depo = std::vector<std::optional<Bayt>>(kPencere);
    uint32_t depodaki = 0;

    bool depoda(uint32_t sira) const {
        return srt::sira_farki(sonraki_teslim, sira) < kPencere && depo[sira % kPencere].has_value();
    }
};

struct Dinleyici {
    AliciAyarlari ayar;
    uint32_t soket_kimligi = 0;
    uint32_t cerez_tohumu = 0;
    // The seed before the last renewal: a caller whose induction was answered just before a peer
    // loss still completes its handshake with that cookie (it never asks for a new one).
    std::optional<uint32_t> onceki_cerez_tohumu;
    bool tohum_var = false;
    int64_t zaman_tabani_us = 0;
    uint32_t sonraki_beklenen = 0;
    uint32_t sonraki_ack = 1;
    uint32_t rtt = 100000;
    std::optional<SrtBaglantisi> baglanti;
    // Keys derived from `ayar.parola`, which stays the same for the listener's life.
    KekDeposu kekler;
};

// New own socket id and cookie seed (from the system random source; the id odd and below 2^30) and
// a new time base. False when the random source fails.
bool kimlikleri_yenile(Dinleyici& d, int64_t simdi_us);

// The SYN cookie of an address and port.
uint32_t cerez(uint32_t tohum, const ag::SoketAdresi& adres);

// One received datagram.
void paket_isle(Dinleyici& d, std::span<const uint8_t> veri, const ag::SoketAdresi& kimden, int64_t simdi_us, Parti& p);

// The timed work of one pass.
void zamanlayicilar(Dinleyici& d, int64_t simdi_us, Parti& p);

// The listener's rejection handshake to a requester.
void reddet(const Dinleyici& d, const srt::ElSikisma& istek, const ag::SoketAdresi& kimden, int64_t simdi_us,
            uint8_t mesaj, uint32_t neden, Parti& p);

// Hands every stored payload from next-to-deliver on, in order, and keeps the gap timer.
void sirayla_teslim_et(SrtBaglantisi& b, int64_t simdi_us, Bayt& cikti);

// Datagrams one pass takes at most before the timers run.
constexpr size_t kGecisteEnCokPaket = 256;

// One pass of the listener's loop: every datagram waiting (the first waiting at most the socket's
// receive time-out, then up to kGecisteEnCokPaket without waiting), then the timers. The batches' packets are sent (send errors ignored); the batches are
// returned for their payload and events.
std::array<Parti, 2> gecis(Dinleyici& d, udp::UdpSoketi& soket);

// Operator texts of the rejections, by message index.
extern const char* const kRetMesajlari[5];

}  // namespace srt_alici
