// The composition seam of the media line: one programme frame per tick at the tick's size, made
// from the settings record of the tick, then the vertical cuts and ISO pictures derived from it, and
// last the graphics layer over it. The line composes on the GPU (gpu_cizici.h); the processor
// composer below stands in when no GPU context can be made: it draws the programme source's newest
// picture scaled to the frame (black when there is none) and nothing else. "medya-hatti" only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "cikis/turler.h"
#include "kare/donustur.h"
#include "kare/kodlayici_karesi.h"
#include "ortak/sonuc.h"
#include "uygulama/src/grafik/grafik_durumu.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"
#include "uygulama/src/hat/hat_ayarlari.h"

namespace hat {

class ProgramCizici {
public:
    virtual ~ProgramCizici() = default;
    // Builds the drawing kit (context, programs, registry) on the calling thread, once, at the start
    // of the line's thread, so that the first tick does not pay for it.
    virtual void kur() {}
    // Runs one part of the first-use work `kur` left for later (what no first frame draws), on the
    // line's thread in a pause between ticks; false when nothing is left, and then at once.
    virtual bool isinmayi_surdur() { return false; }
    // Pays the first use of a frame size (targets, read-back buffers, conversion workers) before an
    // output's clock starts at that size, so that its first ticks are not late. Draws no source.
    virtual void boyuta_hazirlan(uint32_t genislik, uint32_t yukseklik) { (void)genislik, (void)yukseklik; }
    // The programme frame of this tick, or the text of a composition failure.
    virtual Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar,
                                                                         uint32_t genislik, uint32_t yukseklik) = 0;

    // This tick's programme frame without drawing the sources, when `cizimsiz_program` allows it
    // for the encodings open now: the on-air source's NV12 as it is, with the graphics laid over it
    // when they paint something. None: it must be drawn with `ciz` (and `grafikleri_ciz`).
    virtual std::shared_ptr<kare::KodlayiciKaresi> cizimsiz_kare(const HatAyarlari& ayarlar, uint32_t genislik,
                                                                uint32_t yukseklik,
                                                                std::span<const cikis::GoruntuAyari> kodlamalar) {
        (void)ayarlar, (void)genislik, (void)yukseklik, (void)kodlamalar;
        return nullptr;
    }

    // The middle of this tick's programme frame cut to w × h for a vertical output, with the
    // graphics laid out again for that canvas when `grafik` is given. Called after `ciz` and before
    // `grafikleri_ciz`, or after `cizimsiz_kare` (the cut is then made from the on-air picture, not
    // from the frame with the landscape graphics over it), so the cut never holds the landscape
    // graphics. None when it cannot be made.
    virtual std::shared_ptr<kare::KodlayiciKaresi> dikey_kare(kare::KodlayiciKaresi& program, uint32_t genislik,
                                                             uint32_t yukseklik,
                                                             const grafik::GrafikDurumu* grafik = nullptr) {
        (void)program, (void)genislik, (void)yukseklik, (void)grafik;
        return nullptr;
    }

    // One source alone, letterboxed in W × H, for its ISO file; none without a picture.
    virtual std::shared_ptr<kare::KodlayiciKaresi> iso_karesi(yakalama::KareYuvasi& yuva, uint32_t genislik,
                                                             uint32_t yukseklik) {
        (void)yuva, (void)genislik, (void)yukseklik;
        return nullptr;
    }

    // The graphics layer over this tick's programme frame (last, over everything, without clearing).
    virtual void grafikleri_ciz(kare::KodlayiciKaresi& program, const grafik::GrafikDurumu& grafik) {
        (void)program, (void)grafik;
    }

    // Applies an image message to the line's own registry of on-air pictures (between ticks).
    virtual void gorsel_uygula(grafik::GorselMesaji mesaj) { (void)mesaj; }
};

// The programme source's NV12 picture (BT.709 limited range) scaled to w × h as BGRA; black without
// a picture. Nearest-neighbour sampling.
std::vector<uint8_t> program_bgra(const yakalama::YakalamaKaresi* kaynak, uint32_t genislik, uint32_t yukseklik);

std::unique_ptr<ProgramCizici> islemci_cizicisi();

// The picture in `yuva` when it is a W × H frame as it stands: that size, no flip, crop or colour
// change. Drawing it would only round it through RGB.
std::shared_ptr<const yakalama::YakalamaKaresi> oldugu_gibi_kare(yakalama::KareYuvasi& yuva, uint32_t genislik,
                                                                uint32_t yukseklik);

// The NV12 picture of a programme with nothing on air at W × H, exactly what the drawn frame's
// opaque black converts to; shared and never written. None for a size NV12 cannot hold.
std::shared_ptr<const yakalama::YakalamaKaresi> siyah_resim(uint32_t genislik, uint32_t yukseklik);

// A programme frame made without drawing the sources: the on-air source's picture, and the
// rectangles the graphics paint over it (none: the picture is the frame as it is).
struct CizimsizProgram {
    std::shared_ptr<const yakalama::YakalamaKaresi> resim;
    std::vector<kare::donustur::PikselAlani> grafik_alanlari;
    // Nothing on air: the picture is `siyah_resim`, and so is any cut of it.
    bool siyah = false;
};

// The frame of this tick when it would be the on-air source's picture (black with none on air)
// with at most the graphics over it: no transition, no second source showing, and every open
// encoding taking the frame at its own size or a vertical cut of it (another landscape size is
// made from the drawn frame on the GPU), which is all the frame is used for then: the graphics are
// laid over the picture's NV12 on the processor, and a vertical cut is drawn from the picture.
// `grafik_alanlari` tells where a graphics state paints at W × H; it is asked last, because laying
// the graphics out costs more than all the rest.
std::optional<CizimsizProgram> cizimsiz_program(
    const HatAyarlari& ayarlar, uint32_t genislik, uint32_t yukseklik, std::span<const cikis::GoruntuAyari> kodlamalar,
    const std::function<std::vector<kare::donustur::PikselAlani>(const grafik::GrafikDurumu&)>& grafik_alanlari);

// A frame whose NV12 at its own size is `resim`'s bytes, shared: no read-back or conversion.
std::shared_ptr<kare::KodlayiciKaresi> nv12_karesi(std::shared_ptr<const yakalama::YakalamaKaresi> resim);

}  // namespace hat
