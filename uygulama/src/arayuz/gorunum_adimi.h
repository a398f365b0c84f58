// The match wizard's look step: the look card (theme, scoreboard style or the own-image note, the
// scoreboard's corner), whose picks are look changes in the frame's requests and reach the air at
// once, and the scoreboard card, whose checkbox only says whether "Maçı hazırla" will show the
// scoreboard. Main thread, inside the interface pass.
#pragma once

#include <optional>

#include "platform/arayuz.h"
#include "uygulama/src/mac/konsol_istekleri.h"
#include "uygulama/src/veri/icerik.h"

namespace mac {

void gorunum_karti(arayuz::Ui& ui, const MarkaAyarlari& marka, KonsolIstekleri& istek);

// `acik`: whether the scoreboard starts on air (the wizard's state 1); a toggle gives the new value.
std::optional<bool> skorbord_baslangici_karti(arayuz::Ui& ui, bool acik);

}  // namespace mac
