// The X11 side of the screen source, over xcb with one connection per thread: RandR 1.5 monitors,
// MIT-SHM grabs into a reused segment, XFIXES for the pointer, Composite window pixmaps and DAMAGE
// to learn whether anything changed. Used on the threads "ekran" and "ekran-listesi".
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "ortak/kanal.h"
#include "yakalama/ekran.h"

namespace ekran {

// The monitors in list order (primary first); the root window as one screen when RandR reports
// none. Without a display, `EKRAN_SUNUCUSU_YOK`.
Sonuc<std::vector<EkranCiktisi>, std::string> cikislari_listele();

// Appends one choice per top-level window of another program that can be captured: titled,
// viewable and not minimised, on the current desktop, not a tool window, at least 160×120.
void pencereleri_listele(std::vector<EkranSecenegi>& liste);

// The screen path: captures the monitor at `konum` until `dur` is set.
void ekrani_yakala(uint32_t konum, yakalama::KareYuvasi& yuva, const std::atomic<bool>& dur,
                   kanal::Gonderici<BaslangicMesaji>& gonderici);

// The window path: captures the client area of window `pencere` until `dur` is set or it closes.
void pencereyi_yakala(uint32_t pencere, yakalama::KareYuvasi& yuva, const std::atomic<bool>& dur,
                      kanal::Gonderici<BaslangicMesaji>& gonderici);

}  // namespace ekran
