// SRT packet layer shared by the caller and the listener: data and control headers, the handshake
// with its extension blocks, stream-id and loss-list encodings, 31-bit sequence arithmetic.
// Pure functions over bytes; every field is big-endian. Any thread may call them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace srt {

using Bayt = std::vector<uint8_t>;
using EsIp = std::array<uint8_t, 16>;

constexpr size_t kEnBuyukPaket = 1500;
constexpr size_t kEnBuyukYuk = 1316;
constexpr uint32_t kSiraMaske = 0x7FFFFFFF;
constexpr uint32_t kMesajMaske = 0x03FFFFFF;
constexpr uint16_t kSrtSihri = 0x4A17;
constexpr uint32_t kSrtSurumu = 0x00010500;
// A loss-list range expands to at most this many numbers.
constexpr uint32_t kAralikSiniri = 8192;

enum DenetimTuru : uint16_t {
    kElSikisma = 0,
    kCanliTut = 1,
    kOnay = 2,
    kKayip = 3,
    kKapanis = 5,
    kOnayOnayi = 6,
    kDusurmeIstegi = 7,
    kKullanici = 0x7FFF,
};

enum UzantiTuru : uint16_t {
    kHsIstek = 1,
    kHsYanit = 2,
    kKmIstek = 3,
    kKmYanit = 4,
    kAkisKimligi = 5,
};

// Handshake types; a rejection is 1000 + reason.
constexpr int32_t kTanisma = 1;
constexpr int32_t kSonuclanma = -1;

// SRT flags of HSREQ/HSRSP.
constexpr uint32_t kBayrakTsbpdGonderen = 0x01;
constexpr uint32_t kBayrakTsbpdAlan = 0x02;
constexpr uint32_t kBayrakSifre = 0x04;
constexpr uint32_t kBayrakGecDusur = 0x08;
constexpr uint32_t kBayrakKayipRaporu = 0x10;
constexpr uint32_t kBayrakYenidenGonderim = 0x20;
constexpr uint32_t kBayraklarSifresiz = 0x3B;

struct ElSikismaUzantisi {
    uint16_t tur = 0;
    Bayt icerik;  // a multiple of 4 bytes
};

// The handshake CIF without MTU, flow window and peer IP, which are fixed or not read.
struct ElSikisma {
    uint32_t surum = 5;
    uint16_t sifreleme = 0;
    uint16_t uzanti = 0;
    uint32_t ilk_sira = 0;
    int32_t tur = kTanisma;
    uint32_t soket_kimligi = 0;
    uint32_t cerez = 0;
    std::vector<ElSikismaUzantisi> uzantilar;

    const ElSikismaUzantisi* uzanti_bul(uint16_t tur) const;
};

// --- sequence arithmetic -----------------------------------------------------------------------

inline uint32_t sira_ekle(uint32_t a, uint32_t n) { return (a + n) & kSiraMaske; }
// (b - a) mod 2^31.
inline uint32_t sira_farki(uint32_t a, uint32_t b) { return (b - a) & kSiraMaske; }
// a comes before b.
inline bool sira_once(uint32_t a, uint32_t b) {
    const uint32_t f = sira_farki(a, b);
    return f >= 1 && f <= 0x3FFFFFFF;
}

// --- byte helpers ------------------------------------------------------------------------------

inline uint32_t oku32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
inline void yaz32(uint8_t* p, uint32_t v) {
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}
inline void ekle32(Bayt& b, uint32_t v) {
    uint8_t p[4];
    yaz32(p, v);
    b.insert(b.end(), p, p + 4);
}

// --- packets -----------------------------------------------------------------------------------

// A control packet: header (type, subtype, type-specific word, timestamp, destination) and CIF.
Bayt denetim_paketi(uint16_t tur, uint16_t alt_tur, uint32_t bilgi, uint32_t zaman, uint32_t hedef,
                    std::span<const uint8_t> cif);

// The 20-byte packets whose CIF is four zero bytes: keep-alive, shutdown, ACKACK.
Bayt bos_denetim_paketi(uint16_t tur, uint32_t bilgi, uint32_t zaman, uint32_t hedef);

// A whole handshake packet.
Bayt el_sikisma_paketi(const ElSikisma& e, uint32_t zaman, uint32_t hedef, const EsIp& es_ip);

// A handshake from received bytes, or nothing.
std::optional<ElSikisma> el_sikisma_coz(std::span<const uint8_t> paket);

// The stream id of a SID block: padded to 4 bytes and every group reversed.
Bayt akis_kimligini_kodla(std::string_view kimlik);
std::string akis_kimligini_coz(std::span<const uint8_t> icerik);

// Appends one loss-list entry for first..last.
void kayip_araligi_yaz(Bayt& cikti, uint32_t ilk, uint32_t son);

// The ranges of a loss list in list order, each cut to at most 8192 numbers (first, last).
std::vector<std::pair<uint32_t, uint32_t>> kayip_araliklari(std::span<const uint8_t> liste);

// Every number of a loss list in order, with the same cut; for tests and small lists.
std::vector<uint32_t> kayip_listesini_ac(std::span<const uint8_t> liste);

// The peer-IP field of an address: 16 IPv6 bytes, or 4 IPv4 octets then 12 zeros.
EsIp es_ip_alani(std::span<const uint8_t> adres);

}  // namespace srt
