// The programme frame composed on the GPU: each source's NV12 picture in BT.709 RGB with its crop,
// flips and colour, letterboxed, with cross-fade, wipe or slide, picture-in-picture or side by side;
// the vertical cut of a composed frame and the clean picture of one source for its ISO file.
// Lives on the media line: its EGL context is made on the first call, on the calling thread
// ("medya-hatti"), and every later call must come from that thread.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "kare/kodlayici_karesi.h"
#include "ortak/sonuc.h"
#include "uygulama/src/hat/program_cizimi.h"

namespace hat {

class GpuCizici final : public ProgramCizici {
public:
    GpuCizici();
    ~GpuCizici() override;

    // The programme frame of this tick (GL target filled; its pixels are read back on demand).
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar, uint32_t genislik,
                                                                 uint32_t yukseklik) override;

    // The middle of a composed frame cut to w × h (a vertical output); none without a target.
    std::shared_ptr<kare::KodlayiciKaresi> dikey_kare(kare::KodlayiciKaresi& program, uint32_t genislik,
                                                     uint32_t yukseklik);

    // One source alone, letterboxed in W × H (an ISO file's frame); none without a picture.
    std::shared_ptr<kare::KodlayiciKaresi> iso_karesi(yakalama::KareYuvasi& yuva, uint32_t genislik,
                                                     uint32_t yukseklik);

    // The context this composer draws with (made on first use); null before.
    const std::shared_ptr<gpu::Baglam>& baglam() const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

std::unique_ptr<ProgramCizici> gpu_cizicisi();

}  // namespace hat
