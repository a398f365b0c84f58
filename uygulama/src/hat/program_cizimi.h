// The composition seam of the media line: one programme frame per tick at the tick's size, made
// from the settings record of the tick. The GPU composition plugs in here; without it the line uses
// the processor composer below, which draws the programme source's newest picture scaled to the
// frame (black when there is none). "medya-hatti" thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kare/kodlayici_karesi.h"
#include "ortak/sonuc.h"
#include "uygulama/src/hat/hat_ayarlari.h"

namespace hat {

class ProgramCizici {
public:
    virtual ~ProgramCizici() = default;
    // The programme frame of this tick, or the text of a composition failure.
    virtual Sonuc<std::shared_ptr<kare::KodlayiciKaresi>, std::string> ciz(const HatAyarlari& ayarlar,
                                                                         uint32_t genislik, uint32_t yukseklik) = 0;
};

// The programme source's NV12 picture (BT.709 limited range) scaled to w × h as BGRA; black without
// a picture. Nearest-neighbour sampling.
std::vector<uint8_t> program_bgra(const yakalama::YakalamaKaresi* kaynak, uint32_t genislik, uint32_t yukseklik);

std::unique_ptr<ProgramCizici> islemci_cizicisi();

}  // namespace hat
