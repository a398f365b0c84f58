// The frame's measurement of the open sources: each one's newest picture taken from its slot
// (stamping its arrival), then the status list every screen of the frame reads. Main thread.
#pragma once

#include <vector>

#include "yakalama/kaynak_durumu.h"

struct UygulamaDurumu;

namespace kare {

std::vector<yakalama::KaynakDurumu> kaynaklari_olc(UygulamaDurumu& d, yakalama::Ani simdi);

}  // namespace kare
