// The server side of one phone's RTMP connection, without its socket: the handshake, the chunk
// stream with limits that keep a peer without the key small, the commands of a publishing client,
// the key check and the video messages it turns into decoder actions. Pure; the "telefon-alici"
// thread owns one per accepted connection and applies what each pass collects.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "yayin/parca.h"

// The protocol failures that end a phone's connection; the text form is the name.
enum class TelefonHatasi : uint8_t { SurumDegil, BozukParca, BozukKomut, AnahtarYanlis, KodekDesteklenmiyor };
std::string_view telefon_hatasi_adi(TelefonHatasi h);

namespace sunucu {

// Until a publish is accepted the reader holds little: a peer that does not know the key cannot
// make us allocate much. After it the limits fit a phone's key frames.
inline constexpr size_t ONCE_EN_COK_KANAL = 8;
inline constexpr size_t ONCE_EN_COK_BAYT = 1 << 20;
inline constexpr size_t SONRA_EN_COK_KANAL = 16;
inline constexpr size_t SONRA_EN_COK_BAYT = 32u << 20;
inline constexpr size_t ALMA_TAMPONU = 65536;  // one pass reads at most this much
inline constexpr uint32_t ONAY_PENCERESI = 2500000;

// What one pass's handling leaves for the thread to do after its replies were sent.
struct TelefonEylemi {
    enum class Tur : uint8_t { YayinKabul, CozucuAyari, ErisimBirimi, YayinBitti } tur;
    std::vector<uint8_t> veri;  // the configuration record, or the length-prefixed NAL units
    uint32_t zaman = 0;         // decode time, ms
    int32_t kompozisyon = 0;    // composition offset, ms
    bool anahtar_kare = false;
};

// One connection's protocol state.
struct TelefonBaglantisi {
    explicit TelefonBaglantisi(std::string anahtar);

    uint8_t el_sikisma = 0;  // 0 waiting for C0+C1, 1 waiting for C2, 2 done
    // The furthest step of a publishing client's set-up reached so far, which only grows: 1 C0+C1,
    // 2 C2, 3 connect, 4 createStream, 5 an accepted publish. A peer that repeats a step goes no
    // further.
    uint8_t adim = 0;
    std::vector<uint8_t> bekleyen;
    ParcaOkuyucu okuyucu;
    std::string anahtar;
    uint64_t alinan = 0;  // chunk-stream bytes handed to the reader
    uint64_t onaylanan = 0;
    uint64_t onay_penceresi = ONAY_PENCERESI;
    bool yayinda = false;
};

// The outcome of one pass: bytes to send (always, even when it failed), the actions (dropped by the
// caller when it failed) and the failure that ends the connection.
struct GecisSonucu {
    std::vector<uint8_t> gonderilecek;
    std::vector<TelefonEylemi> eylemler;
    std::optional<TelefonHatasi> hata;
};

// Handles the bytes of one receive.
GecisSonucu baytlari_isle(TelefonBaglantisi& b, std::span<const uint8_t> bayt);

}  // namespace sunucu
