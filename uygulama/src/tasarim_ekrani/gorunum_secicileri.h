// The built-in scoreboard's look pickers: the theme tiles, the style list, the corner buttons and
// the wrappers with their notes that the appearance page and the match wizard share. They change
// nothing: a pick of something other than the current value writes one look request into the slot
// the caller hands down (a later pick of the frame replaces it). Main thread, inside the interface
// pass; every text is translated here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/arayuz.h"
#include "uygulama/src/veri/gorunum_istegi.h"
#include "uygulama/src/veri/icerik.h"
#include "uygulama/src/veri/yayin_temasi.h"

namespace hat {
class GrafikCizici;
}

namespace grafik {

inline constexpr uint8_t kBicimSayisi = 4;
inline constexpr uint8_t kKoseSayisi = 5;

// "Şerit", "Kompakt", "Yayın bandı", "Rozet" and their descriptions; "Sol üst" .. "Sağ alt".
std::string bicim_adi(uint8_t bicim);
std::string bicim_aciklamasi(uint8_t bicim);
std::string kose_adi(uint8_t kose);

// The nine theme tiles in a wrapping row, each a small scoreboard in the theme's preset palette.
void tema_izgarasi(arayuz::Ui& ui, uint8_t mevcut, GorunumIstegi& istek);
// The tiles, then "{name}: {description}" of the current theme and the note that it is on air at once.
void tema_dugmesi(arayuz::Ui& ui, uint8_t mevcut, GorunumIstegi& istek);

// The four styles as selectable names, each with its description as hover text.
void bicim_listesi(arayuz::Ui& ui, uint8_t mevcut, GorunumIstegi& istek);

// The four styles as tiles, each a sample scoreboard (the brand's theme, own colours and corner)
// painted by the on-air painter through the window's renderer, with the style's name under it;
// without a renderer the tiles show only their fill and names.
void bicim_onizlemeleri(arayuz::Ui& ui, const MarkaAyarlari& marka, uint8_t mevcut, hat::GrafikCizici* cizici,
                        GorunumIstegi& istek);

// The own-colour rows "Zemin" and "Vurgu" as a two-column grid, the labels in one column and the
// two colour buttons lined up in the other; the picked colours are written back into `zemin` and
// `vurgu` every frame. True when either changed.
bool ozel_renk_dugmeleri(arayuz::Ui& ui, yayin_temasi::Rgb& zemin, yayin_temasi::Rgb& vurgu);

// Whether `kose` is held by the other item: for the logo (item 1) the scoreboard's corner; for the
// scoreboard (item 0) the logo's, while a logo image is set. The current corner is never held.
bool kose_tutulu(const MarkaAyarlari& marka, uint8_t oge, uint8_t mevcut, uint8_t kose);
// The five corner buttons of an item (0 scoreboard, 1 logo).
void kose_dugmeleri_satiri(arayuz::Ui& ui, uint8_t oge, uint8_t mevcut, const MarkaAyarlari& marka,
                           GorunumIstegi& istek);
// The buttons and, under them, why a corner is disabled.
void kose_dugmesi(arayuz::Ui& ui, const MarkaAyarlari& marka, uint8_t oge, uint8_t mevcut, GorunumIstegi& istek);

}  // namespace grafik
