// The match workers' texts are shown only simplified: runs of white space become one blank and an
// over-long word "…", so a server text cannot stretch the console or the graphics. Identifiers and
// image references are left exactly as the server gave them: they are keys and addresses.
#pragma once

#include "kimlik/mac/guncelleme.h"

namespace kare {

void mac_metinlerini_sadelestir(mac::MacGuncellemesi& g);

}  // namespace kare
