// The SRT caller of a stream output: induction and conclusion handshake (with key material when a
// passphrase is set), data packets carrying the transport stream, the control loop (ACK, NAK,
// retransmission, keep-alive, silence) and the clean close. Live mode, sending half only; it runs
// on the output's "yayin-agi" thread and has no thread of its own.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/ag.h"
#include "platform/udp.h"
#include "yayin/kayitlar.h"
#include "yayin/srt_paket.h"
#include "yayin/srt_sifre.h"

namespace srt {

constexpr uint16_t kVarsayilanGecikmeMs = 120;
constexpr int64_t kKurulumSuresiUs = 10'000'000;
constexpr int64_t kTekrarAraligiUs = 250'000;
constexpr int64_t kSessizlikUs = 5'000'000;

// What the caller is given.
struct SrtAyarlari {
    std::string sunucu;
    uint16_t kapi = 0;
    uint16_t gecikme_ms = kVarsayilanGecikmeMs;
    std::string akis_kimligi;            // empty: no stream id is sent
    std::optional<std::string> parola;   // none: no encryption
    // Asked at every handshake repetition (250 ms): true gives the set-up up with `Io(Kesildi)`.
    std::function<bool()> durdu;
};

// One sent data packet kept until acknowledged or expired.
struct GonderimKaydi {
    Bayt paket;        // header and encrypted payload, as first sent
    int64_t ilk_us = 0;
    int64_t son_us = 0;
    uint32_t sira = 0;
    uint64_t nak_damgasi = 0;  // the NAK that last resent it: one resend per NAK packet
};

// The established connection; dropping it closes the socket.
struct SrtArayanBaglantisi {
    std::deque<GonderimKaydi> gonderim_tamponu;  // in sequence order, oldest first
    // A passphrase was set: the conclusion announced encryption and carried the key, so every data
    // packet is encrypted, and one that cannot be ends the connection instead of leaving in clear.
    bool sifreli = false;
    std::optional<srt_sifre::YukSifresi> sifre;  // the even key's cipher; none when it could not be made
    srt_sifre::Tuz tuz{};
    int64_t baslangic_us = 0;
    int64_t tutma_us = 0;    // latency + 1 s
    int64_t bekleme_us = 0;  // latency
    int64_t son_gonderim_us = 0;
    int64_t son_alim_us = 0;
    udp::UdpSoketi soket;
    uint64_t gonderilen_bayt = 0;
    uint32_t hedef_soket = 0;
    uint32_t sonraki_sira = 0;
    uint32_t sonraki_mesaj = 1;
    uint32_t rtt = 100000;
    uint64_t nak_sayaci = 0;

    uint32_t zaman(int64_t simdi_us) const { return uint32_t(simdi_us - baslangic_us); }
};

// The socket and identifiers of an accepted induction.
struct Tanisma {
    udp::UdpSoketi soket;
    int64_t baslangic_us = 0;
    uint32_t soket_kimligi = 0;
    uint32_t ilk_sira = 0;
    ElSikisma yanit;
    EsIp es_ip{};
};

// Socket id and initial sequence number from the wall clock and the process id (not secrets).
struct Kimlikler {
    uint32_t soket_kimligi;
    uint32_t ilk_sira;
};
Kimlikler kimlikleri_uret(uint64_t ns, uint64_t pid);

// RTO = 3 x RTT, within 30 ms .. 500 ms.
int64_t rto_us(uint32_t rtt);

// The rejection code of a conclusion reply of another type: "SRT.Ret." and type - 1000.
std::string ret_kodu(int32_t tur);

// Makes the payload cipher of a connection (`srt_sifre::YukSifresi::kur`). Replaceable so that a
// test can see a connection whose cipher could not be made; null puts the real one back. Returns
// the one it replaced.
using YukSifresiKurucusu = std::optional<srt_sifre::YukSifresi> (*)(std::span<const uint8_t> anahtar,
                                                                   const srt_sifre::Tuz& tuz);
YukSifresiKurucusu yuk_sifresi_kurucusu_koy(YukSifresiKurucusu kurucu);

// Resolution, induction, key material and conclusion under one 10 s deadline.
Sonuc<SrtArayanBaglantisi, YayinHatasi> baglan(const SrtAyarlari& ayar);

// The induction alone, to an address already resolved; `durdu` as in `SrtAyarlari`.
Sonuc<Tanisma, YayinHatasi> tanisma_yap(const ag::SoketAdresi& adres, int64_t son_an_us,
                                        const std::function<bool()>& durdu = {});

// One handshake packet before `son_an_us`, or `ZamanAsimi` with `asama`.
Sonuc<ElSikisma, YayinHatasi> el_sikisma_bekle(udp::UdpSoketi& soket, int64_t son_an_us, uint8_t asama);

// One transport-stream buffer as data packets of at most 1316 bytes, then one control pass.
Sonuc<void, YayinHatasi> veri_gonder(SrtArayanBaglantisi& b, std::span<const uint8_t> veri);

// One packet on the socket, waiting out a full send buffer.
Sonuc<void, YayinHatasi> paket_gonder(SrtArayanBaglantisi& b, std::span<const uint8_t> paket);

// Reads and handles everything the listener sent, then the timed work.
Sonuc<void, YayinHatasi> denetim_dongusu(SrtArayanBaglantisi& b);

// The clean end: acknowledgement wait, final wait, SHUTDOWN, socket closed. Both waits end at
// `son_an_us` when given: a stopped output's drain bound holds whatever latency the listener asked.
Sonuc<void, YayinHatasi> kapat(SrtArayanBaglantisi& b, std::optional<int64_t> son_an_us = std::nullopt);

// The connection test: resolve, induction, close at once. Success or the failure.
Sonuc<void, YayinHatasi> baglantiyi_sina(const std::string& sunucu, uint16_t kapi);

// NAK handling, apart from the socket for tests: the send-buffer positions to resend for a loss
// list, in list order, each at most once, ranges clipped to the buffer's span.
std::vector<size_t> nak_konumlari(std::deque<GonderimKaydi>& tampon, std::span<const uint8_t> liste,
                                  uint64_t damga);

}  // namespace srt
