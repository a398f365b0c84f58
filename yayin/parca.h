// RTMP chunk stream: the reader that turns received bytes into whole messages and the writer that
// cuts one message into chunks. Pure; a reader belongs to one connection's thread ("yayin-agi" or
// "telefon-alici"). Any bytes a peer sends end in messages or an error, within bounded memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "ortak/sonuc.h"

// One complete RTMP message.
struct RtmpMesaji {
    uint8_t tur = 0;           // message type id (1 Set Chunk Size, 3 Ack, 4 User Control, 5 Window
                               // Ack Size, 8 audio, 9 video, 17 AMF3 command, 18 data, 20 AMF0 command)
    uint32_t zaman = 0;        // absolute timestamp, ms, wraps at 2^32
    uint32_t mesaj_akisi = 0;  // message stream id
    std::vector<uint8_t> veri;
    bool operator==(const RtmpMesaji&) const = default;
};

// The state of one chunk stream id.
struct ParcaKanali {
    uint32_t zaman = 0;        // absolute timestamp of the message being assembled
    uint32_t zaman_farki = 0;  // last timestamp field: absolute after type 0, delta after 1 or 2
    uint32_t mesaj_boyu = 0;
    uint8_t tur = 0;
    uint32_t mesaj_akisi = 0;
    bool genis_zaman = false;  // an extended timestamp follows this stream's headers and type-3 chunks
    std::vector<uint8_t> veri; // payload collected so far
};

enum class ParcaHatasi : uint8_t {
    BilinmeyenKanal,    // a type-1, 2 or 3 chunk on a chunk stream id without state
    MesajCokBuyuk,      // message length above `en_buyuk_mesaj`
    GecersizParcaBoyu,  // Set Chunk Size of 0 or above 16,777,216
    SinirAsildi,        // too many chunk streams, or too many bytes held across them
    TutarsizUzunluk,    // a new header declares a length below what its stream already collected
};

// The reader's state, one per connection. The owner sets the limits before the first feed.
struct ParcaOkuyucu {
    std::vector<uint8_t> tampon;  // received bytes not yet consumed start at `bas`
    size_t bas = 0;
    std::map<uint32_t, ParcaKanali> kanallar;
    uint32_t parca_boyu = 128;
    uint32_t en_buyuk_mesaj = 1048576;
    // A peer that has proved nothing may not make us hold much: at most this many chunk stream
    // states, and at most this many payload bytes across all of them (0: twice `en_buyuk_mesaj`).
    size_t en_cok_kanal = 64;
    size_t en_cok_bayt = 0;
    size_t tutulan_bayt = 0;  // payload bytes held in all states' `veri`

    size_t bayt_siniri() const { return en_cok_bayt ? en_cok_bayt : size_t(en_buyuk_mesaj) * 2; }
};

namespace parca {

inline constexpr uint32_t YAYINCI_EN_BUYUK_MESAJ = 1048576;  // the publisher's reader
inline constexpr uint32_t ALICI_EN_BUYUK_MESAJ = 8388608;    // the ingest server's reader
inline constexpr uint32_t GIDEN_PARCA_BOYU = 4096;           // every writer's chunk size
inline constexpr uint32_t EN_BUYUK_PARCA_BOYU = 16777216;

// A reader with `en_buyuk_mesaj` and the default limits.
ParcaOkuyucu okuyucu(uint32_t en_buyuk_mesaj);

// Appends the bytes and returns the messages they complete, in order. On failure the messages of
// this call are dropped, the buffer is emptied, and the caller ends the connection.
Sonuc<std::vector<RtmpMesaji>, ParcaHatasi> parca_akisi(ParcaOkuyucu& o, std::span<const uint8_t> bayt);

// Appends the chunks of one message on chunk stream id `kanal` (2..63) to `cikti`, 4096-byte chunks.
void parcala(uint32_t kanal, const RtmpMesaji& mesaj, std::vector<uint8_t>& cikti);

}  // namespace parca
