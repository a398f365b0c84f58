// The hand-entered football match's set-up: one side's team editor (name, crest, short name and
// jersey colour). Each change becomes a local set-up command appended to the frame's requests, in
// the order written, so a name and a colour changed in one frame both arrive. Texts typed live in
// the page's `ElleKurulumTaslagi`. Main thread, inside the interface pass.
#pragma once

#include <cstdint>

#include "platform/arayuz.h"
#include "uygulama/src/mac/mac_istekleri.h"

namespace mac {

void takim_duzenleyici(arayuz::Ui& ui, uint8_t taraf, const Takim& takim, ElleKurulumTaslagi& taslak,
                       KonsolIstekleri& istek);

}  // namespace mac
