// Pixel and sound conversions of the codec layer: BGRA (or RGBA) to NV12 (BT.709, limited range,
// 16.16 fixed point, nearest lower neighbour when scaling), copying a strided NV12 picture into a tight one,
// and the 48 kHz stereo resampler. Pure functions; any thread; the resampler state belongs to one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"

namespace kare::donustur {

// The byte order of a 32-bit source pixel. GPU read-backs come in whatever order the driver keeps
// its targets in (asking for another makes it swap every pixel); everything else is BGRA.
enum class PikselSirasi : uint8_t { Bgra, Rgba };

// NV12 of the even target size (width and height with the lowest bit cleared): W×H luma, then
// H/2 rows of W interleaved Cb,Cr bytes. An invalid source (a zero size, a pitch below width × 4,
// fewer than (height − 1) × pitch + width × 4 bytes) gives W×H×3/2 zero bytes; 1×1 gives nothing.
// `tampon` (any size) is resized and written in place instead of a new zero-filled buffer.
std::vector<uint8_t> bgra_nv12(const uint8_t* bgra, size_t uzunluk, uint32_t kaynak_genislik,
                               uint32_t kaynak_yukseklik, size_t adim, uint32_t hedef_genislik,
                               uint32_t hedef_yukseklik, std::vector<uint8_t> tampon = {},
                               PikselSirasi sira = PikselSirasi::Bgra);

// Same-size conversion of the source rows [ilk, son) into the given planes (the band's own luma
// rows and chroma rows). `ilk` and the band height are even except for the picture's last band.
// The unit of work of one conversion worker.
struct BantIsi {
    const uint8_t* kaynak = nullptr;
    size_t adim = 0;
    uint32_t genislik = 0;  // even
    uint32_t ilk = 0;
    uint32_t son = 0;
    uint8_t* luma = nullptr;   // row `ilk` of the target luma plane
    uint8_t* kroma = nullptr;  // chroma row ilk/2 of the target
    PikselSirasi sira = PikselSirasi::Bgra;
};
void bant_donustur(const BantIsi& is);

// Same-size conversion split over `bant_sayisi` workers (at most 8, one more band when the even
// band height leaves a short tail). Byte for byte what the single-threaded conversion gives.
// The caller checks the source: at least yukseklik × width × 4 bytes, tight rows. `tampon`, when
// it already has the NV12 size, is written in place instead of a new zero-filled buffer.
std::vector<uint8_t> bantli_donustur(const uint8_t* bgra, uint32_t genislik, uint32_t yukseklik,
                                     unsigned isci_sayisi, std::vector<uint8_t> tampon = {},
                                     PikselSirasi sira = PikselSirasi::Bgra);

// A rectangle of a picture in pixels, row 0 at the top.
struct PikselAlani {
    uint32_t x = 0, y = 0, genislik = 0, yukseklik = 0;
    bool operator==(const PikselAlani&) const = default;
};

// Lays a premultiplied 32-bit layer over the rectangle `alan` of a W × H NV12 picture, in place:
// what drawing the picture in RGB, blending the layer over it (ONE, ONE_MINUS_SRC_ALPHA) and
// converting as bgra_nv12 does would give, up to rounding (luma from each pixel, chroma from the
// 2 × 2 average). `katman` holds alan.genislik pixels per `adim` bytes, alan.yukseklik rows. The
// rectangle's corners must be even and inside the picture; false, with nothing written, otherwise.
// Fully transparent blocks are left as they are.
bool katmani_karistir(uint8_t* nv12, uint32_t genislik, uint32_t yukseklik, const uint8_t* katman, size_t adim,
                      PikselAlani alan, PikselSirasi sira = PikselSirasi::Bgra);

// Tight NV12 of the top-left w×h of a strided picture; none when a plane is too short for it
// (luma ≥ w + pitch × (h − 1); chroma ≥ w + pitch × (⌊h/2⌋ − 1), or ≥ w when h is 1).
std::optional<std::vector<uint8_t>> nv12_sikistir(const uint8_t* luma, size_t luma_uzunluk, size_t luma_adim,
                                                  const uint8_t* kroma, size_t kroma_uzunluk, size_t kroma_adim,
                                                  uint32_t w, uint32_t h);

// One sound stream's resampler state: linear interpolation to 48,000 Hz stereo, the position
// carried between packets so consecutive packets join without a gap.
struct YenidenOrnekleyici {
    uint32_t kanal_sayisi = 2;
    uint32_t kaynak_hizi = 48000;
    double konum = 1.0;
    float son_sol = 0.0f;
    float son_sag = 0.0f;

    // Refuses rates outside 8,000…384,000 Hz and a stream without channels with a text; the
    // caller then plays the stream without sound and logs that text.
    static Sonuc<YenidenOrnekleyici, std::string> yeni(uint32_t kanal_sayisi, uint32_t kaynak_hizi);
};

// Interleaved 32-bit float samples of one packet → interleaved stereo at 48 kHz. Mono is doubled,
// only the first two of more channels are kept, an incomplete last frame is ignored.
std::vector<float> yeniden_ornekle(YenidenOrnekleyici& durum, const float* ornekler, size_t sayi);

}  // namespace kare::donustur
