// The records that cross between the media line, the request applier, the self-tests and one stream
// output's sender thread: its settings, the parameters of its encoded streams, the packets on its
// queue, its status messages and the error of every connecting and sending step. Plain values, used
// on any thread; the shared resolver closes the file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/ag.h"
#include "yayin/adres.h"

// Picture settings of one output, carried for the media line; the sender never reads them.
struct GoruntuAyari {
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    uint32_t kare_hizi = 0;  // frames per second
    uint32_t bit_hizi = 0;   // bit/s
};

// The settings of one stream output, copied unchanged into every sender started for it.
struct GondericiAyari {
    std::string anahtar;                       // RTMP stream key, or the SRT stream id (may be empty)
    YayinAdresi adres;                         // its variant chooses the RTMP or the SRT half
    std::optional<std::string> srt_parolasi;   // present: the SRT connection is encrypted
    std::optional<std::string> ek_kok;         // PEM text of extra trust roots (RTMPS only)
    std::optional<GoruntuAyari> goruntu;       // for the media line only
    uint32_t hedef_kimligi = 0;                // destination id; labels this output's events
};

// The parameters of the encoded streams of one output, as the media line opened its encoders.
struct AkisParametreleri {
    uint32_t ses_var = 1;            // 1: the output carries sound
    uint32_t ornekleme_hizi = 48000; // AAC sampling rate, Hz
    uint32_t ses_bit_hizi = 160000;  // AAC bitrate, bit/s
    uint8_t kanal_sayisi = 2;
    double kare_hizi = 30;
    uint32_t genislik = 0;
    uint32_t yukseklik = 0;
    uint32_t goruntu_bit_hizi = 0;   // H.264 bitrate, bit/s
};

// Kinds of `YayinPaketi::tur`.
inline constexpr uint8_t PAKET_AVC_KAYDI = 0;   // AVCDecoderConfigurationRecord
inline constexpr uint8_t PAKET_ERISIM_BIRIMI = 1;  // length-prefixed NAL units of one access unit
inline constexpr uint8_t PAKET_AAC = 2;         // one raw AAC frame (any kind other than 0 and 1)

// One encoded packet on an output's queue; the sender owns its bytes once taken.
struct YayinPaketi {
    uint8_t tur = PAKET_AVC_KAYDI;
    bool anahtar_kare = false;  // kind 1 only
    uint32_t ms = 0;            // presentation time, one clock for sound and picture; unused for kind 0
    std::vector<uint8_t> veri;
};

// Why a sender (or the connection probe) failed.
struct YayinHatasi {
    struct Io {
        ag::IoTuru tur;
    };
    struct Kapandi {};
    // Stage: 0 RTMP handshake or SRT induction, 1 connect reply, 2 createStream reply,
    // 3 RTMP publish start or SRT conclusion.
    struct ZamanAsimi {
        uint8_t asama;
    };
    struct Reddedildi {
        std::string kod;
    };
    struct Beklenmeyen {
        std::string metin;
    };
    enum class TlsTuru : uint8_t { Sertifika, Kurulamadi };
    struct Tls {
        TlsTuru tur;
    };
    using Deger = std::variant<Io, Kapandi, ZamanAsimi, Reddedildi, Beklenmeyen, Tls>;
    Deger deger;

    static YayinHatasi io(ag::IoTuru t) { return {Io{t}}; }
    static YayinHatasi kapandi() { return {Kapandi{}}; }
    static YayinHatasi zaman_asimi(uint8_t asama) { return {ZamanAsimi{asama}}; }
    static YayinHatasi reddedildi(std::string kod) { return {Reddedildi{std::move(kod)}}; }
    static YayinHatasi beklenmeyen(std::string metin) { return {Beklenmeyen{std::move(metin)}}; }
    static YayinHatasi tls(TlsTuru t) { return {Tls{t}}; }

    template <class T>
    const T* al() const { return std::get_if<T>(&deger); }
    template <class T>
    bool mi() const { return std::holds_alternative<T>(deger); }
};

bool operator==(const YayinHatasi& a, const YayinHatasi& b);

// A short developer text for log lines and test output, e.g. "Io(ZamanAsimi)"; never the operator's
// text (that is `yayin_hatasi_metni`).
std::string yayin_hatasi_ozeti(const YayinHatasi& h);

// A status message from a sender to the media line.
struct GondericiOlayi {
    struct Baglandi {};
    struct Hata {
        YayinHatasi hata;
    };
    std::variant<Baglandi, Hata> deger;
};

// The first address the system resolver gives for (host, port), for UDP use (SRT and the probe).
// A resolver failure keeps its kind; an empty answer is "not found".
Sonuc<ag::SoketAdresi, YayinHatasi> sunucu_adresini_cozumle(const std::string& sunucu, uint16_t kapi);
