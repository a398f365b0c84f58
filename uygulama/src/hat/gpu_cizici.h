// The programme frame composed on the GPU: each source's NV12 picture in BT.709 RGB with its crop,
// flips and colour, letterboxed, with cross-fade, wipe or slide, picture-in-picture or side by side;
// the vertical cut of a composed frame, the clean picture of one source for its ISO file, and the
// on-air graphics layer painted from the line's own registry of pictures.
// Lives on the media line: its EGL context is made on the first call, on the calling thread
// ("medya-hatti"), and every later call must come from that thread. When no context can be made
// it says so once in the log and composes on the processor from then on.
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
    // Draws with the given context (the device the start-up opened on the chosen card) instead of
    // making one. It may be current on another thread now: `kur` there, then release it there.
    explicit GpuCizici(std::shared_ptr<gpu::Baglam> baglam);
    ~GpuCizici() override;

    // Builds the kit on the calling thread and runs the programs a first frame draws once on a small
    // target, so that the driver's first-use work is done before the first tick: without settings
    // a source, a corner picture and the graphics; with them, what those draw (their sources and
    // graphics, whatever they show). Once: a second call does nothing.
    void kur() override;
    void kur(const HatAyarlari& ilk);

    // One part of the warm-up `kur` left (the transitions, the vertical cut); false when none is left.
    bool isinmayi_surdur() override;

    // A black frame of this size drawn, read back and converted, then dropped, with the memory of
    // boyut_tamponlarini_hazirla (once per size).
    void boyuta_hazirlan(uint32_t genislik, uint32_t yukseklik) override;

    // The programme frame of this tick (GL target filled; its pixels are read back on demand).
    Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar, uint32_t genislik,
                                                                 uint32_t yukseklik) override;

    // The on-air source's NV12 as the programme frame, when nothing but the graphics would be
    // drawn over or done to it: the graphics are drawn alone and blended over the picture's NV12
    // on the processor (laid out first to find where they paint); none otherwise.
    std::shared_ptr<kare::KodlayiciKaresi> cizimsiz_kare(const HatAyarlari& ayarlar, uint32_t genislik,
                                                        uint32_t yukseklik,
                                                        std::span<const cikis::GoruntuAyari> kodlamalar) override;

    // The middle of a composed frame cut to w × h (a vertical output), with the graphics laid out
    // for the w × h canvas at the programme's scale; none without a target.
    std::shared_ptr<kare::KodlayiciKaresi> dikey_kare(kare::KodlayiciKaresi& program, uint32_t genislik,
                                                     uint32_t yukseklik,
                                                     const grafik::GrafikDurumu* grafik = nullptr) override;

    // One source alone, letterboxed in W × H (an ISO file's frame); none without a picture.
    std::shared_ptr<kare::KodlayiciKaresi> iso_karesi(yakalama::KareYuvasi& yuva, uint32_t genislik,
                                                     uint32_t yukseklik) override;

    // The graphics layer over the programme frame, on a canvas 468 points high.
    void grafikleri_ciz(kare::KodlayiciKaresi& program, const grafik::GrafikDurumu& grafik) override;

    // Applied to the registry at once (the context is made if it is not yet).
    void gorsel_uygula(grafik::GorselMesaji mesaj) override;

    // The line's registry of on-air pictures; null before the context exists.
    const grafik::YayinGorselleri* gorseller() const;

    // The context this composer draws with (made on first use); null before.
    const std::shared_ptr<gpu::Baglam>& baglam() const;

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
};

std::unique_ptr<ProgramCizici> gpu_cizicisi();

// The memory part of the size warm-up, which needs no GPU: the read-back and NV12 buffers that
// frames of this size take, made now on the calling thread (any thread), so that a start-up can
// pay for them while its GPU is being set up. What is there already is not made again.
void boyut_tamponlarini_hazirla(uint32_t genislik, uint32_t yukseklik);

}  // namespace hat
