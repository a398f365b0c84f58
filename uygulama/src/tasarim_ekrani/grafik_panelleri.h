// The graphics panels of the live page's "Grafik" tab ("GRAFİKLER" heading, "ALT BANT",
// "DUYURU ŞERİDİ", "MEDYA", "BEKLEME EKRANI") and the media library panel of the design page, with
// the rows and buttons inside them. They read the show content and the tab's screen memory and only
// write the frame's graphics request (a later write replaces an earlier one); the request applier
// changes the content after the pass. Main thread, inside an interface pass.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/arayuz.h"
#include "uygulama/src/grafik/grafik_istegi.h"
#include "uygulama/src/tasarim_ekrani/ekran_durumu.h"
#include "uygulama/src/veri/icerik.h"

namespace grafik {

// The shared on-air toggle: "Yayına al" off air, "Yayından kaldır" in white on red on air.
bool yayin_dugmesi(arayuz::Ui& ui, bool yayinda, bool etkin = true);

// The whole tab: the heading row, then (while the controls are shown) the four content panels.
// Fills the buffers from the content the first time.
void grafik_sekmesi(arayuz::Ui& ui, GrafikSekmesiDurumu& s, const YayinIcerigi& c, GrafikIstegi& istek);

// Something is still on air for the hidden controls' badge: a lower third in range, or the ticker
// switched on with a text.
bool grafik_yayinda(const YayinIcerigi& c);

// The media library inside its frame: the note, and per item its row (a video also its loop row).
// `acik_videolar` are the ids of library videos open as sources.
void medya_kutuphanesi_paneli(arayuz::Ui& ui, const YayinIcerigi& c, GrafikIstegi& istek,
                              std::span<const uint32_t> acik_videolar);

}  // namespace grafik
