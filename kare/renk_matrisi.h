// The colours of decoded and captured pictures brought to the one coding the frame slot, the
// composition and every output use: BT.709, limited range. Each source codes its YUV with its own
// matrix and range (a USB camera and JPEG in BT.601, a phone often in BT.601 full range, a video
// file as it was mastered); passed on as they are, they would be read as BT.709 and go on air in
// the wrong colours. Pure functions; any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

extern "C" {
struct AVFrame;
}

namespace kare::renk {

// The YUV matrix a picture was coded with.
enum class Matris : uint8_t { Bt709, Bt601, Bt2020, Smpte240m, Fcc };

struct Kodlama {
    Matris matris = Matris::Bt709;
    bool tam_aralik = false;  // 0-255 (JPEG) instead of luma 16-235, chroma 16-240
    bool operator==(const Kodlama&) const = default;
};

// The usual guess for a picture that names no matrix: BT.601 up to standard-definition size
// (narrower than 1280 and no taller than 576), BT.709 above it.
Matris boyuta_gore(uint32_t genislik, uint32_t yukseklik);

// The matrix an FFmpeg colour-space value (AVColorSpace) names; none for "unspecified" and for
// values that are no YUV matrix of these.
std::optional<Matris> av_matrisi(int av_renk_uzayi);

// What a decoded frame declares: its matrix (or `varsayilan` when it names none) and its range
// (full for AVCOL_RANGE_JPEG and the yuvj pixel formats).
Kodlama kare_kodlamasi(const AVFrame& kare, Matris varsayilan);

// Recodes a tight NV12 picture (W×H luma, W×H/2 interleaved Cb,Cr; W and H even) from `kaynak`
// into BT.709 limited range, in place: each luma sample with the chroma of its 2×2 block, each
// chroma pair on its own. A picture already in BT.709 limited range is left untouched, as is a
// buffer of any other size (false then).
bool bt709e_cevir(std::vector<uint8_t>& nv12, uint32_t genislik, uint32_t yukseklik, Kodlama kaynak);

}  // namespace kare::renk
