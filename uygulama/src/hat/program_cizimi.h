// The composition seam of the media line: one programme frame per tick at the tick's size, made
// from the settings record of the tick, then the vertical cuts and ISO pictures derived from it, and
// last the graphics layer over it. The line composes on the GPU (gpu_cizici.h); the processor
// composer below stands in when no GPU context can be made: it draws the programme source's newest
// picture scaled to the frame (black when there is none) and nothing else. "medya-hatti" only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    // Pays the first use of a frame size (targets, read-back buffers, conversion workers) before an
    // output's clock starts at that size, so that its first ticks are not late. Draws no source.
    virtual void boyuta_hazirlan(uint32_t genislik, uint32_t yukseklik) { (void)genislik, (void)yukseklik; }
    // The programme frame of this tick, or the text of a composition failure.
    virtual Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar,
                                                                         uint32_t genislik, uint32_t yukseklik) = 0;

    // The middle of this tick's programme frame cut to w × h for a vertical output, with the
    // graphics laid out again for that canvas when `grafik` is given. Called after `ciz` and before
    // `grafikleri_ciz`, so the cut never holds the landscape graphics. None when it cannot be made.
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

}  // namespace hat
