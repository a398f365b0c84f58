// The RTMP publisher's session: handshake, connect, publish, metadata, the message operations of an
// open session (read once, control messages, send, the poll while publishing, deleteStream) and
// the connection probe. A session belongs to one thread ("yayin-agi" or "baglanti-sinamasi").
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/tcp.h"
#include "yayin/adres.h"
#include "yayin/amf.h"
#include "yayin/kayitlar.h"
#include "yayin/parca.h"

struct RtmpOturumu {
    std::unique_ptr<ag::BaytAkisi> akis;  // TCP or TLS, 2 ms receive time-out
    ParcaOkuyucu parca_okuyucu = parca::okuyucu(parca::YAYINCI_EN_BUYUK_MESAJ);
    std::deque<RtmpMesaji> bekleyen_mesajlar;  // read, not yet handled, oldest first
    uint64_t okunan_bayt = 0;
    uint64_t onaylanan_bayt = 0;  // `okunan_bayt` when the last Acknowledgement went out
    uint32_t onay_penceresi = 0;  // 0: never acknowledge
    uint64_t yazilan_bayt = 0;
    int64_t son_yoklama_us = 0;   // monotonic, when the last poll began
    uint32_t akis_kimligi_no = 0; // message stream id from createStream
    std::vector<uint8_t> gonderme_tamponu;
    std::vector<uint8_t> okuma_tamponu = std::vector<uint8_t>(4096);
};

namespace istemci {

// Chunk streams of the publisher's messages.
inline constexpr uint32_t KANAL_DENETIM = 2;
inline constexpr uint32_t KANAL_KOMUT = 3;
inline constexpr uint32_t KANAL_SES = 4;
inline constexpr uint32_t KANAL_UST_VERI = 5;
inline constexpr uint32_t KANAL_VIDEO = 6;

// The 1537 bytes of C0 and C1 for a seed (the wall clock in nanoseconds + 1).
std::vector<uint8_t> c0_c1(uint64_t tohum);
uint64_t saat_tohumu();

// Handshake, Set Chunk Size 4096, connect and its reply, all before `son_an_us` (monotonic).
Sonuc<RtmpOturumu, YayinHatasi> rtmp_baglan(std::unique_ptr<ag::BaytAkisi> akis, const YayinAdresi::Rtmp& adres,
                                            std::string_view anahtar, int64_t son_an_us);
Sonuc<void, YayinHatasi> komut_yanitini_bekle(RtmpOturumu& o, int64_t son_an_us, std::string_view anahtar);
// releaseStream, FCPublish, createStream (stream id into `akis_kimligi_no`), publish, and the start.
Sonuc<void, YayinHatasi> yayini_ac(RtmpOturumu& o, std::string_view anahtar, int64_t son_an_us);
Sonuc<void, YayinHatasi> yayin_baslangicini_bekle(RtmpOturumu& o, int64_t son_an_us, std::string_view anahtar);
Sonuc<void, YayinHatasi> ust_veri_gonder(RtmpOturumu& o, const AkisParametreleri& p);

// One read of up to 4096 bytes: the bytes read (0: nothing now), messages queued.
Sonuc<size_t, YayinHatasi> bir_kez_oku(RtmpOturumu& o);
// Answers pings, takes the acknowledgement window; a command's values (none for anything else).
Sonuc<std::optional<std::vector<AmfDegeri>>, YayinHatasi> denetim_mesajini_isle(RtmpOturumu& o,
                                                                             const RtmpMesaji& m);
// Chunks and writes one message; its payload is consumed.
Sonuc<void, YayinHatasi> mesaj_gonder(RtmpOturumu& o, uint32_t kanal, RtmpMesaji m);
// The poll while publishing: reads what the server sent, answers it, and ends on a refusal. The
// stream key only keeps itself out of a refusal's code text.
Sonuc<void, YayinHatasi> gelenleri_yokla(RtmpOturumu& o, std::string_view anahtar);
// deleteStream; gives back the byte stream for the caller to close.
Sonuc<std::unique_ptr<ag::BaytAkisi>, YayinHatasi> yayini_kapat(RtmpOturumu o);

// The connection probe: connects as far as the connect reply (or the SRT induction) and leaves.
// Result: milliseconds from the start to closing the test connection.
Sonuc<uint64_t, YayinHatasi> baglantiyi_sina(const YayinAdresi& adres, const std::optional<std::string>& ek_kok);

}  // namespace istemci
