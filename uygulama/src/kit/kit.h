// The interface kit: small building blocks every screen uses (status notes, badges, notes and
// headings, the measurement tile, the on/off switch, the narrow label, the navigation button, the
// tab button, the design sub-tabs, the error line and the screen pieces with disabled groups).
// Each adds its elements to the given area and keeps no state; none changes the application
// state: a caller acts on the result itself.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/arayuz.h"

namespace kit {

using arayuz::Renk;
using arayuz::Ui;

// The text in capitals: Turkish rules (i → İ, ı → I) while the interface is Turkish, the standard
// full mapping while it is English; ß gives SS, µ gives Μ, ÿ gives Ÿ.
std::string turkce_buyuk_harf(std::string_view metin);

// One-line status note: a dot in `r`, then the text (11.5 pt, secondary text).
void durum_notu(Ui& ui, Renk r, std::string_view metin);
// What a status note's row holds (the 7 × 7 dot, 2 points, the text), for a row of the caller's.
void durum_notu_icerigi(Ui& ui, Renk r, std::string_view metin);
// Status note for texts of several lines: top-aligned, as high as the wrapped text.
void durum_notu_kaydirmali(Ui& ui, Renk r, std::string_view metin);
// Badge: the text in capitals in a pill; no fill and side margins 2 for the two greys, else the
// colour at 16 % and side margins 5.
void rozet(Ui& ui, std::string_view metin, Renk r);
// Measurement tile: the caption in capitals over the value in the monospace style at 15 pt.
void olcum_kutusu(Ui& ui, std::string_view baslik, std::string_view deger, Renk r);
// Labelled on/off switch; the caller flips its value on a click.
arayuz::Yanit acma_kapama_anahtari(Ui& ui, bool acik, std::string_view etiket);
// Explanatory note (11 pt, muted); the second always wraps at the free width.
void aciklama(Ui& ui, std::string_view metin);
void aciklama_kaydirmali(Ui& ui, std::string_view metin);
// The standard card, as wide as the free area: fill #212225, a faint 1-point outline, margins 12 × 9,
// radius 6; `vurgulu` gives the highlighted form (fill #2E3135, accent outline).
void kart(Ui& ui, const std::function<void(Ui&)>& icerik, bool vurgulu = false);
// A two-column grid, one row per label: the labels in the first column, and what `hucre` draws for
// row i lined up beside them in the second, however the labels differ in width (in either
// language); `x` points between the columns, `y` between the rows.
void iki_sutunlu_izgara(Ui& ui, std::span<const arayuz::Etiket> etiketler, float x, float y,
                        const std::function<void(Ui&, size_t)>& hucre);
// Section heading: 10 pt, "yazi-kalin", muted; callers pass upper-case titles.
void kalin_baslik(Ui& ui, std::string_view metin);
// A coloured label of 11.5 pt on one line, never wider than 170 points (cut with "…").
void dar_etiket(Ui& ui, std::string_view metin, Renk r);
// Navigation entry: icon (a private-use character of "simge") and label, 44 points high.
bool gezinme_dugmesi(Ui& ui, bool secili, std::string_view simge, std::string_view etiket, bool tam_genislik);

// A drag field on whole numbers, clamped to [en_az, en_cok], 90 points wide, shown with the printf
// format `bicim` ("%.0f sn"); true when the value changed.
bool sayi_alani(Ui& ui, std::string_view kimlik, uint32_t& deger, uint32_t en_az, uint32_t en_cok, const char* bicim);

// The compact button: the button style's text with side margins only, as high as the text.
bool kucuk_dugme(Ui& ui, std::string_view metin, std::string_view kimlik = {});
// The primary action button: framed, filled with the accent, white label ("yazi-kalin" when
// `kalin`), at least `en_az_yukseklik` high; true on a click.
bool birincil_dugme(Ui& ui, std::string_view metin, bool kalin = false, float en_az_yukseklik = 0);
// A plain button with hover text; true on a click.
bool dugme(Ui& ui, std::string_view metin, std::string_view ipucu = {});

// Tab button: true on a primary click, also when it is already selected.
bool sekme_dugmesi(Ui& ui, bool secili, std::string_view metin);
// The three design sub-tabs; a click stores the value in `alt_sayfa` at once.
void tasarim_sekmeleri(Ui& ui, uint8_t& alt_sayfa);
// The error line: the text in red, then "Cihaz raporu", which asks for the device-report page
// (page 0) and a device report.
void hata_satiri(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz);

// The red error banner: the error line in a frame filled red × 0.15, radius 6, margin 8.
void hata_bandi(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz);
// The page bodies' error box: the same frame as wide as the page, the text in it and under the
// text, at the right end, "Cihaz raporu".
void hata_kutusu(Ui& ui, std::string_view metin, std::optional<uint8_t>& acilacak_sayfa, bool& cihaz_raporu_yaz);
// The same red box with the text alone, for an error the operator mends on the page itself.
void hata_metni_kutusu(Ui& ui, std::string_view metin);

// Screen pieces with a disabled group: when not allowed the piece is greyed at its full size and
// ignores clicks.
// A scene button exactly `genislik` × 30 with the scene's title as hover text.
bool sahne_dugmesi(Ui& ui, bool izinli, float genislik, const arayuz::Dugme& dugme, std::string_view sahne_basligi);
// A choice button, shown selected when `mevcut` equals `bu`; reports a click also when selected.
// Its caption is set as a label's (size, family, colour).
bool secenek_dugmesi(Ui& ui, bool izinli, bool secili, const arayuz::Etiket& etiket);
inline bool secenek_dugmesi(Ui& ui, bool izinli, bool secili, std::string_view etiket) {
    return secenek_dugmesi(ui, izinli, secili, arayuz::Etiket{std::string(etiket)});
}
template <class T>
bool secenek_dugmesi(Ui& ui, bool izinli, const T& mevcut, const T& bu, std::string_view etiket) {
    return secenek_dugmesi(ui, izinli, mevcut == bu, etiket);
}
// One wrapping row of choices (the weak-connection reductions); returns the clicked one.
std::optional<size_t> zayif_baglanti_satiri(Ui& ui, bool izinli, std::span<const std::string> secenekler,
                                            size_t secili);
// One row holding the design sub-tabs.
void tasarim_sekmeleri_satiri(Ui& ui, uint8_t& alt_sayfa);

// A panel of the root at `yer`, named `kimlik` in the witness, with its fill and inner margins and,
// when given, its fixed height (top and bottom) or width (sides); `ayirici` draws the separator
// line along its edge that faces the rest of the window.
arayuz::Panel panel(arayuz::Panel::Yer yer, std::string kimlik, Renk dolgu, float sol, float sag, float ust, float alt,
                    std::optional<float> boy = {}, bool ayirici = false);

// A hosted screen that has not landed yet: its title, muted.
void yer_tutucu(Ui& ui, const char* baslik);

}  // namespace kit
