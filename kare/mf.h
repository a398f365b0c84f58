// The base of the codec layer over FFmpeg: the one start-up check (are the codecs there), the one
// text form of every codec failure, codec lookup, the card's encoding device and the clock that
// stamps frames and sound. Free functions, callable from any thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ortak/sonuc.h"

extern "C" {
struct AVCodec;
struct AVCodecContext;
struct AVBufferRef;
struct AVPacket;
struct AVFrame;
}

namespace kare::mf {

// Owners of FFmpeg objects; each frees with FFmpeg's own function.
struct BaglamSilici { void operator()(AVCodecContext* b) const; };
struct KareSilici { void operator()(AVFrame* k) const; };
struct PaketSilici { void operator()(AVPacket* p) const; };
struct TamponSilici { void operator()(AVBufferRef* t) const; };
using BaglamTutucu = std::unique_ptr<AVCodecContext, BaglamSilici>;
using KareTutucu = std::unique_ptr<AVFrame, KareSilici>;
using PaketTutucu = std::unique_ptr<AVPacket, PaketSilici>;
using TamponTutucu = std::unique_ptr<AVBufferRef, TamponSilici>;

// Checks once per process that libavcodec holds the libx264 and "aac" encoders and the H.264 and
// AAC decoders, and routes FFmpeg's own log into ours (FFmpeg never writes to stderr). Every call
// returns the stored result; the check is never repeated.
Sonuc<void, std::string> baslat();

// The codecs libavcodec lacks, in the order the start-up checks them: the libx264 encoder, the "aac"
// encoder, the AAC decoder, the H.264 decoder (untranslated names). Empty when all are there. The
// program's entry refuses to start (exit code 2) on the first one.
const std::vector<std::string>& eksik_kodekler();

// "context (0xCCCCCCCC: message)": the code is the AVERROR as an unsigned 32-bit number in eight
// upper-case hex digits; the message is av_strerror's, trimmed; a blank one leaves ": message" out.
std::string hata_metni(std::string_view baglam, int averror);
std::string hata_metni(std::string_view baglam, uint32_t kod, std::string_view mesaj);

// The program's one monotonic clock in microseconds (frame, packet and sound times).
int64_t simdi_us();

// An unopened codec context of the software codec: by name ("libx264", "aac") or, for decoders, by
// codec name ("h264", "aac"). Errors: "bu sistemde uygun dönüştürücü yok" when absent; translated
// unless `cevrilsin` is false, for a caller whose texts reach the operator through a notice that
// translates only its own words (the camera's).
enum class Yon : uint8_t { Kodlayici, Cozucu };
Sonuc<BaglamTutucu, std::string> donusturucu_bul(Yon yon, std::string_view ad, bool cevrilsin = true);

// One hardware H.264 encoder of a card: FFmpeg's codec name and the codec.
struct DonanimDonusturucu {
    std::string ad;
    const AVCodec* kodek = nullptr;
};

// The hardware H.264 encoders (h264_vaapi, then h264_nvenc) usable on the card whose render node
// has device number `kart` (st_rdev), or on any card when none is given. Empty when anything is
// missing; never fails.
std::vector<DonanimDonusturucu> donanim_donusturuculeri(std::optional<uint64_t> kart);

// The render node of a card ("/dev/dri/renderD128"), found by its device number; none when gone.
std::optional<std::string> kart_dugumu(uint64_t kart);

// One card's render node as the system shows it.
struct KartDugumu {
    std::string yol;      // /dev/dri/renderD128
    uint64_t numara = 0;  // st_rdev
    uint32_t satici = 0;  // PCI vendor id
    std::string pci;      // its PCI address, "0000:01:00.0"; empty when it is no PCI device
};

// The render nodes present now, in the order sysfs lists them.
std::vector<KartDugumu> kart_dugumleri();

// The GPU index of card `kart` for NVIDIA's encoder: its place among the NVIDIA cards of `dugumler`
// in PCI bus order (domain, bus, device, function; a card without an address after those with
// one). CUDA numbers its devices so only with CUDA_DEVICE_ORDER=PCI_BUS_ID, which
// `cuda_sirasini_kur` sets; its default puts the fastest card first. None when `kart` is not an
// NVIDIA card of the list.
std::optional<uint32_t> nvidia_sirasi(const std::vector<KartDugumu>& dugumler, uint64_t kart);

// Sets CUDA_DEVICE_ORDER=PCI_BUS_ID, over any other order the environment names. CUDA reads it once,
// when it starts in the process, and the program's entry calls this before any thread exists (the
// card-trial child runs the same entry, and inherits it as well).
void cuda_sirasini_kur();

// An FFmpeg hardware device (VAAPI) on that card's render node. "ekran kartı bulunamadı" when no
// node has that number; "kodlama aygıtı kurulamadı (…)" when FFmpeg refuses it.
Sonuc<TamponTutucu, std::string> kodlama_aygiti_kur(uint64_t kart);

// A packet holding a copy of `veri`, stamped in microseconds (time base 1/1,000,000); a duration
// below 1 is left unset. Errors: "örnek kurulamadı (…)".
Sonuc<PaketTutucu, std::string> paket_olustur(const uint8_t* veri, size_t uzunluk, int64_t zaman_us,
                                             int64_t sure_us);

// The picture of a decoded or captured frame as tight NV12 of w×h (w×h luma, then w×h/2
// interleaved chroma): an AVFrame in NV12, or in yuv420p/yuvj420p with U and V interleaved in the
// same copy. Nothing when a plane is shorter than the picture needs, a pitch is negative or the
// format is another one.
std::optional<std::vector<uint8_t>> ornekten_nv12(const AVFrame* kare, uint32_t w, uint32_t h);

// The same from a raw buffer known only by its byte count (a V4L2 buffer): the first layout whose
// size matches exactly, strides w, then w rounded up to 16, 32, 64, 128, each with plane heights
// h, then h rounded up to 16, 32.
std::optional<std::vector<uint8_t>> ornekten_nv12(const uint8_t* veri, size_t uzunluk, uint32_t w, uint32_t h);

// Processors this process may run on (sched_getaffinity), at least 1.
unsigned islemci_sayisi();

}  // namespace kare::mf
