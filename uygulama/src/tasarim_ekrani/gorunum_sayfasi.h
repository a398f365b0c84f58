// The design area's "Görünüm" tab: theme, own colours with their legibility line, scoreboard
// style, scoreboard corner and the own scoreboard image's texts, in one to three columns. It reads
// the brand settings and writes at most one look request a frame (a later control replaces an
// earlier one); the applier carries it out. Main thread, inside the interface pass.
#pragma once

#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/veri/gorunum_istegi.h"
#include "uygulama/src/veri/icerik.h"

namespace hat {
class GrafikCizici;
}

namespace grafik {

// `cizici`: the window's renderer, which paints the style previews (none: unpainted tiles).
void gorunum_sayfasi(arayuz::Ui& ui, const MarkaAyarlari& marka, GorunumIstegi& istek,
                     hat::GrafikCizici* cizici = nullptr);

// "Yazı rengi: {beyaz|koyu} · okunurluk {c}:1" for the own colours as stored, the ratio with one
// decimal and a decimal comma, and whether the colours on air differ from the chosen ones.
struct Okunurluk {
    std::string satir;
    bool duzeltildi = false;
};
Okunurluk okunurluk(const MarkaAyarlari& marka);

}  // namespace grafik
