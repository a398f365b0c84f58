// When the main window is drawn again: the repaint delay the interface pass asked for becomes the
// next repaint instant (or an immediate redraw), and the end of a frame asks for another at once
// while anything runs or waits for a second press. Pure; the frame gives the instant.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "uygulama/src/pencere/olay_kurallari.h"

namespace pencere {

struct CizimZamani {
    bool simdi_ciz = false;             // request a redraw now
    std::optional<Ani> sonraki_cizim;   // when the interface wants to be drawn again
};

// `gecikme`: none when the pass asked for no repaint. Zero draws now; up to one day gives an
// instant; longer (or an instant the clock cannot hold) gives none.
CizimZamani cizim_zamani(std::optional<std::chrono::duration<double>> gecikme, Ani simdi);

// The pass's repaint delay: 0 after input or while an item is active, the next caret blink while
// a text field has focus (`imlec_saniyesi`: the caret animation clock), else none.
std::optional<std::chrono::duration<double>> arayuz_gecikmesi(bool girdi_vardi, bool oge_etkin,
                                                              bool yazi_alani_odakta, double imlec_saniyesi);

// Whether a frame laid out by sizes that did not hold (`oturdu` false: a part measured otherwise
// than it was placed) asks for the next at once, without waiting for input. `ard_arda` counts the
// frames asked for so in a row; a settled frame and input start it again. Past
// `kEnFazlaOturmaKaresi` a layout that never settles (two parts pushing each other) waits for the
// next event, as an idle window does.
inline constexpr uint32_t kEnFazlaOturmaKaresi = 8;
bool oturmak_icin_ciz(bool oturdu, bool girdi_vardi, uint32_t& ard_arda);

// What keeps the main window redrawing after a frame: what moves on screen by itself. An open
// source is not in it: its new pictures bring their own frames (the event loop looks for them),
// so a frame with nothing new keeps the paint it has; nor is a running recording or stream,
// whose clocks tick once a second.
struct SurenIsler {
    bool kayit_basisi = false, kapatma_basisi = false, durdurma_basisi = false, yayin_basisi = false;
    bool otomasyon = false, akis = false, bekleme_ekrani = false, skor_saati = false;
    bool kayit = false, yayin_bosta_degil = false;  // a recording, a stream starting or ending
    bool mikrofon = false;
    bool gecis = false;      // a transition runs
    bool ses_olcer = false;  // a sound meter shows the programme's sound
};

bool hemen_yeniden_ciz(const SurenIsler& s);

}  // namespace pencere
