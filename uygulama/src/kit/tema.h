// The look of every screen: the five fonts and their families, the five text styles, the dark
// palette, the widget states and spacing, installed on a GUI context by `stili_kur`; and two small
// text helpers the other screens use.
#pragma once

#include <string>

#include "platform/arayuz.h"

namespace tema {

// The palette, premultiplied (opaque unless a tint is taken of it).
namespace renk {
inline constexpr arayuz::Renk YAZI = arayuz::renk(0xEDEEF0);           // text
inline constexpr arayuz::Renk IKINCIL = arayuz::renk(0xB0B4BA);        // secondary text
inline constexpr arayuz::Renk SOLUK = arayuz::renk(0x777B84);          // muted text
inline constexpr arayuz::Renk PENCERE = arayuz::renk(0x18191B);        // window and bar fill
inline constexpr arayuz::Renk SAYFA = arayuz::renk(0x111113);          // page fill
inline constexpr arayuz::Renk SOLUK_ZEMIN = arayuz::renk(0x212225);    // faint fill
inline constexpr arayuz::Renk UC_ZEMIN = arayuz::renk(0x0A0A0B);       // extreme fill
inline constexpr arayuz::Renk ARAC = arayuz::renk(0x272A2D);           // widget
inline constexpr arayuz::Renk ARAC_UZERINDE = arayuz::renk(0x2C323F);  // widget hovered
inline constexpr arayuz::Renk ARAC_ACIK = arayuz::renk(0x2E3135);      // widget open
inline constexpr arayuz::Renk CIZGI = arayuz::renk(0x363A3F);          // stroke
inline constexpr arayuz::Renk KART_CIZGISI{0x26, 0x29, 0x2C, 0xB3};    // a card's border: the stroke at 70 %
inline constexpr arayuz::Renk VURGU = arayuz::renk(0x0090FF);          // accent
inline constexpr arayuz::Renk UYARI = arayuz::renk(0xFFC53D);          // warning
inline constexpr arayuz::Renk HATA = arayuz::renk(0xEC5D5E);           // error
inline constexpr arayuz::Renk TAMAM = arayuz::renk(0x71D083);          // ok
}  // namespace renk

// Font families the text helpers name; proportional and monospace are the toolkit's own.
inline constexpr const char* YAZI_ORTA = "yazi-orta";
inline constexpr const char* YAZI_KALIN = "yazi-kalin";

// The style `stili_kur` installs (text styles, colours, widget states, spacing).
arayuz::Stil stil();

// The font definitions `stili_kur` installs: the five fonts in front of the fallbacks.
arayuz::YaziTanimlari yazi_tanimlari();

// Installs fonts, theme preference and style on the context. Once per context, before its first
// frame; a second call gives the same result.
void stili_kur(arayuz::Baglam& b);

// A button not yet added: the title (14 pt, "yazi-kalin", white), spare width, then the key hint
// (10.5 pt, "yazi-orta", white at 70 %). The caller may set its fill and minimum size.
arayuz::Dugme kisayollu_dugme(std::string baslik, std::string ipucu);

// A label of 12.5 pt, "yazi-orta", in `r`, with the toolkit's default wrapping.
arayuz::Yanit orta_etiket(arayuz::Ui& ui, std::string metin, arayuz::Renk r);

}  // namespace tema
