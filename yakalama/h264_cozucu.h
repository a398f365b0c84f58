// The H.264 decoder of the two remote inputs (the phone's RTMP server and the SRT input): set up from
// an AVC decoder configuration record, fed length-prefixed access units, it puts every decoded
// picture, cut to its shown size, into the source's frame slot as NV12. It runs on its caller's
// thread ("telefon-alici" or "srt-girisi"); nothing here has a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "kare/donusturucu.h"
#include "ortak/sonuc.h"
#include "yakalama/kare_yuvasi.h"

struct SwsContext;

namespace yakalama::telefon {

struct SwsSilici {
    void operator()(SwsContext* s) const;
};

struct H264Cozucu {
    // Every SPS, then every PPS, each behind 00 00 00 01: goes in front of every key frame.
    std::vector<uint8_t> parametre_basligi;
    std::shared_ptr<KareYuvasi> yuva;
    std::mutex kilit;  // over the driver and the sizes
    kare::mf::Donusturucu surucu;
    // The four sizes belong to the decoder's current output; 0 until the first picture and after a
    // picture whose sizes could not be read.
    uint32_t boyut_biliniyor = 0;
    uint32_t kodlu_genislik = 0, kodlu_yukseklik = 0;      // the decoded frame (e.g. 1920 × 1088)
    uint32_t gorunen_genislik = 0, gorunen_yukseklik = 0;  // after the SPS crop (1920 × 1080)
    uint32_t nal_boy_uzunlugu = 4;                         // 1 to 4
    // Offsets of the shown part inside the decoded frame (the SPS crop's left and top).
    uint32_t gorunen_x = 0, gorunen_y = 0;
    // Pictures that are not 8-bit 4:2:0 go through libswscale (their matrix and range are recoded
    // afterwards, as every picture's are).
    std::unique_ptr<SwsContext, SwsSilici> sws;
    // Why the last access unit was dropped undecoded: an SPS inside it declared a picture larger
    // than `EN_BUYUK_KENAR`. The caller shows it and ends the stream.
    std::optional<std::string> ret;
};

// The largest side of a remote input's picture, coded size included: the largest output is 3840
// wide, and an SPS of 8192 × 8192 followed by junk pictures makes libavcodec allocate hundreds of
// megabytes before any picture fails.
inline constexpr uint32_t EN_BUYUK_KENAR = 4096;

// The text for a refused SPS: none when `sps_nal` is an SPS within the limit, or one that ends
// before its sizes (libavcodec refuses it, and no buffer over the limit is made either way).
std::optional<std::string> sps_reddi(std::span<const uint8_t> sps_nal);

inline constexpr const char* kYapilandirmaOkunamadi = "görüntü yapılandırması (SPS/PPS) okunamadı";

// Sets a decoder up from a configuration record (version 1, NAL length size, SPS and PPS lists).
// Errors: "görüntü yapılandırması (SPS/PPS) okunamadı" for a short or broken record;
// "görüntü çok büyük ({}×{}; en çok {}×{})" for an SPS over `EN_BUYUK_KENAR` on either side;
// "H.264 çözücüsü açılamadı ({})" when libavcodec has no H.264 decoder; the driver's text when it
// cannot start. The slot reference is dropped on failure.
Sonuc<std::unique_ptr<H264Cozucu>, std::string> h264_cozucuyu_kur(std::span<const uint8_t> kayit,
                                                                 std::shared_ptr<KareYuvasi> yuva);

// A decoded picture, cut to its shown size, with its presentation time in µs.
struct CozulenKare {
    int64_t sunum_us = 0;
    std::shared_ptr<const YakalamaKaresi> kare;
};

// Decodes one access unit (NAL units, each behind a big-endian length of `nal_boy_uzunlugu` bytes)
// with its decode time and composition offset in milliseconds, and gives back the pictures that came
// out; a unit or picture that cannot be used is dropped without a trace, except a unit carrying an
// SPS over the limit, which sets `ret`.
std::vector<CozulenKare> cozulen_kareler(H264Cozucu& c, std::span<const uint8_t> birim, uint32_t kod_cozme_ms,
                                         int32_t kompozisyon_ms, bool anahtar_kare);

// The same, every picture landing in the slot at once.
void cozulen_kareyi_al(H264Cozucu& c, std::span<const uint8_t> birim, uint32_t kod_cozme_ms, int32_t kompozisyon_ms,
                       bool anahtar_kare);

// The Annex B form of one access unit: the header first for a key frame, then 00 00 00 01 and each
// NAL unit; a length field or unit that runs past the end stops the walk (what came before is kept).
std::vector<uint8_t> annex_b(std::span<const uint8_t> birim, uint32_t nal_boy_uzunlugu,
                             std::span<const uint8_t> baslik);

// The parameter-set header of a configuration record, and its NAL length size; none when the record
// is short or broken (the first failure text of the set-up).
struct ParametreKumeleri {
    std::vector<uint8_t> baslik;
    uint32_t nal_boy_uzunlugu = 4;
};
Sonuc<ParametreKumeleri, std::string> yapilandirmayi_oku(std::span<const uint8_t> kayit);

}  // namespace yakalama::telefon
