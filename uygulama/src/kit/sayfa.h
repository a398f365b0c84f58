// Page layout helpers: content centred in one, two or three columns whose number follows the free
// width, tiles laid out a fixed number per row, and the small containers of single screens built
// the same way. Generic over the content: the caller passes the drawing closures. Nothing scrolls
// here (pages wrap the frame in a scroll area of their own) and nothing outlives the frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/arayuz.h"

namespace sayfa {

using arayuz::Ui;

// The page geometry of a free width F with a column cap.
struct Geometri {
    uint32_t n = 0;      // columns that fit
    uint32_t k = 1;      // columns used
    float c = 0;         // column width
    float T = 0;         // content width
    float icerik = 0;    // content width used: min(T, F)
    float kenar = 0;     // margin on each side
};
Geometri geometri(float F, uint32_t sutun_siniri);

// Column of card i (from 0) among k columns: the first cards one each, the rest in the last.
uint32_t kart_sutunu(size_t i, uint32_t k);

// One page body, drawn at the content width.
using Govde = std::function<void(Ui&, float icerik_genisligi)>;
// One column: its index, its width and the cards placed in it.
using Sutun = std::function<void(Ui&, uint32_t sutun, float genislik, std::span<const size_t> kartlar)>;

// A page of one body; with cap 1 the single-column variant (16 points of space first).
void sayfa_cercevesi(Ui& ui, uint32_t sutun_siniri, const Govde& govde);
// A page of `kart_sayisi` cards in columns.
void sayfa_cercevesi(Ui& ui, uint32_t sutun_siniri, size_t kart_sayisi, const Sutun& sutun);
// The two inner steps (the theme page calls the second inside its own frame).
void sayfa_govdesi(Ui& ui, const Geometri& g, const Govde& govde);
void sayfa_sutunlari(Ui& ui, const Geometri& g, size_t kart_sayisi, const Sutun& sutun);

// Tiles `satir_basina` a row (values below 1 count as 1), rows 8 and tiles 24 points apart.
using Karo = std::function<void(Ui&, size_t karo)>;
void satir_izgarasi(Ui& ui, size_t sayi, uint32_t satir_basina, float bas_bosluk, const Karo& karo);
void izgara_satiri(Ui& ui, size_t satir, size_t sayi, uint32_t satir_basina, float bas_bosluk, const Karo& karo);

// The layer list body of the graphics pages: header row, note, then the layers from the top one
// down, each in a frame (faint with a dim outline when it has a record, else open with an accent
// outline) drawn by `katman`. `kaydi_var(i)` says whether layer i has a record.
void katman_listesi(Ui& ui, size_t katman_sayisi, const std::function<void(Ui&)>& baslik,
                    const std::function<bool(size_t)>& kaydi_var,
                    const std::function<void(Ui&, size_t katman, size_t son)>& katman);

// The frame around the go-to-live panel: 16 points of margin, nothing drawn.
void canliya_gec_cercevesi(Ui& ui, const std::function<void(Ui&)>& icerik);
// The scroll area of the live page's right-hand panel.
void sag_panel_kaydirma(Ui& ui, const std::function<void(Ui&)>& icerik);
// The template editor column: item spacing 8 and the given width as minimum.
void sablon_duzenleyici_sutunu(Ui& ui, float genislik, const std::function<void(Ui&)>& duzenleyici);

}  // namespace sayfa

// The main window's helpers (named `ana`, not `main`, which every program's entry takes).
namespace ana {

// The keyboard cheat sheet's columns: entry i goes to column floor(i / k) (k below 1 counts as 1;
// an entry past the last column stays in the last), one row of interaction height each, drawn by
// `satir`. The columns are laid out left to right in `ui`, each `sutun_genisligi` wide.
void kisayol_cizelgesi_sutunlari(arayuz::Ui& ui, size_t giris_sayisi, size_t k, uint32_t sutun_sayisi,
                                 float sutun_genisligi, const std::function<void(arayuz::Ui&, size_t)>& satir);

}  // namespace ana
