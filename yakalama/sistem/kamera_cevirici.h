// Turns one camera buffer, in the mode the driver settled on, into packed NV12 (BT.709 video range)
// of the mode's size with the lowest bit of each side cleared. Raw modes go through libswscale,
// MJPEG and H.264 through libavcodec first; YUV is then recoded from the matrix and range it came
// in (what the driver declares for a raw mode, the stream's own for H.264, BT.601 full range for
// JPEG and BT.601 for a camera that names none).
// Belongs to one "kamera" thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ortak/sonuc.h"
#include "platform/kamera.h"

namespace yakalama::sistem {

class KameraCevirici {
public:
    // Fails with "görüntü NV12'ye çevrilemiyor" (and the codec's text), untranslated, for a mode it
    // cannot take.
    static Sonuc<std::unique_ptr<KameraCevirici>, std::string> kur(const kamera::AkisBicimi& bicim);
    ~KameraCevirici();

    // The picture as NV12, or none when the buffer does not hold a whole picture of the mode (or a
    // compressed one did not decode). A decoder may also hold a picture back: none then too.
    std::optional<std::vector<uint8_t>> cevir(const uint8_t* veri, size_t uzunluk);

    uint32_t genislik() const { return bicim_.genislik; }
    uint32_t yukseklik() const { return bicim_.yukseklik; }

private:
    KameraCevirici() = default;
    struct Ic;
    kamera::AkisBicimi bicim_;
    uint32_t kod_ = 0;  // system FourCC
    std::unique_ptr<Ic> ic_;
};

}  // namespace yakalama::sistem
