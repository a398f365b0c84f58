// The window event handler's two decisions that depend only on time and state: whether a close of
// the main window ends the program or only arms the warning (the close-twice rule while a stream
// or recording runs), until when the event loop may sleep, and how far apart two frames must be.
// Pure; the loop gives the instant and the display's rate.
#pragma once

#include <chrono>
#include <optional>

namespace pencere {

using Ani = std::chrono::steady_clock::time_point;

enum class KapatmaSonucu { Cik, Uyar };

// The close rule. `mesgul`: a recording runs or the stream is not idle. `basis` is the instant of
// the first close while busy; it is armed (set to `simdi`) on a warning and emptied on an exit
// that it allowed. A first close less than 3 whole seconds ago, or one in the future, allows it.
KapatmaSonucu kapatma_kurali(bool mesgul, std::optional<Ani>& basis, Ani simdi);

// What the wake-up instant reads of the state.
struct UyanmaDurumu {
    int sayfa = 1;                      // 1 live, 4 preparation, others other pages
    bool mac_yuklu = false;
    bool bekleyen_mac_duzenlemesi = false;
    bool mac_listesi_bekleniyor = false;  // the match list is requested or loading
    bool yayin_paneli = false;
    double genislik_nokta = 0;          // the main window's width in interface points
    bool elle_veri = false;             // the effective match-data source is manual
    int etkinlik_turu = 0;              // 5: a broadcast without a match
    std::optional<Ani> sonraki_cizim;   // the interface's own repaint instant
    bool cizim_istendi = false;         // a redraw was asked for (input, a wake-up, the last frame)
    bool kaynak_acik = false;           // a source is open: its pictures are looked for each refresh
    bool kaynakta_yenilik = false;      // a source delivered a picture, or reported anything, since the last frame
    Ani son_kare{};                     // when the last frame began: the wake-ups count from it
};

// The short wake-up (0.25 s) applies.
bool kisa_uyanma(const UyanmaDurumu& d);

// The instant the loop waits until: at most 1 s after `taban`, at most 0.25 s with the short
// wake-up, and no later than the interface's repaint instant.
Ani uyanma_ani(const UyanmaDurumu& d, Ani taban);

// What the loop does after draining what came: a frame now, or a wait until `ani`, after which a
// frame runs (`sonra_ciz`) or the loop only looks again. Nothing new keeps the paint the window
// has: with no source open the wait is the wake-up instant's; with one open the loop looks for its
// pictures once a refresh (`aralik`), so a frame follows a new picture and only one. The wake-up
// instant counts from the last frame, not from the look: a source that delivers nothing would
// otherwise push it on at every look, and no frame would come at all.
struct Bekleme {
    bool simdi_ciz = false;
    Ani ani{};
    bool sonra_ciz = false;
};
Bekleme bekleme(const UyanmaDurumu& d, Ani simdi, std::chrono::nanoseconds aralik);

// The time between two frames: one refresh of the display the window is on (`yenileme_hz`, as the
// window library reports it), or of a 60 Hz display when it reports none (0, as a virtual
// display does). A swap that waits for the display paces the loop already; one that does not
// (software drawing, a virtual or remote display) would let it draw as fast as it can.
std::chrono::nanoseconds kare_araligi(int yenileme_hz);

// The earliest instant the next frame may start: one interval after the last one started, or at
// once before the first.
Ani siradaki_kare_ani(std::optional<Ani> son_kare, std::chrono::nanoseconds aralik, Ani simdi);

}  // namespace pencere
