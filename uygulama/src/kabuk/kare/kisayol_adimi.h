// The frame's shortcut step: this frame's key events and the MIDI bytes received since the last
// frame become operator requests, before the interface pass fills the record further. The MIDI
// inputs are listed again at most every 2 s. Main thread.
#pragma once

#include <chrono>
#include <vector>

#include "uygulama/src/denetim/midi/kisayol.h"

struct UygulamaDurumu;
struct ArayuzIstekleri;

namespace kare {

// What key and MIDI handling read of the application state; `metin_odakta`: a text field of the
// interface holds keyboard focus.
kisayol::KisayolBaglami kisayol_baglami(const UygulamaDurumu& d, bool metin_odakta);

// The shortcut requests written into the frame's record, under the record's own names.
void kisayol_isteklerini_yaz(const kisayol::KisayolIstekleri& k, ArayuzIstekleri& istekler);

void kisayollari_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi, bool metin_odakta,
                      ArayuzIstekleri& istekler);

}  // namespace kare
