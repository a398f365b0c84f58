// The texture mirror "doku-aynasi": forwards every on-air picture change that the interface's
// registry sends to the media line, in order, as an image-registration command. It touches no
// texture; it only moves messages. It ends when either channel closes; its owner joins it at exit,
// after the media line has quit and the registry's sender is gone.
#pragma once

#include "ortak/is_parcacigi.h"
#include "ortak/kanal.h"
#include "uygulama/src/hat/hat_olaylari.h"
#include "uygulama/src/grafik/yayin_gorselleri.h"

namespace hat {

struct DokuAynasi {
    // The renderer channel's sending end, for the interface's registry (or the self-test).
    kanal::Gonderici<grafik::GorselMesaji> gonderici;
    // Joined on destruction: drop `gonderici` (and every copy) and quit the media line first.
    is_parcacigi::IsParcacigi is_parcacigi;
};

// Starts the mirror with a clone of the media line's command sender. When the thread cannot be
// started the sender is still returned; its messages then go nowhere.
DokuAynasi doku_aynasini_baslat(kanal::Gonderici<HatKomutu> komutlar);

// The mirror loop: each message becomes one command; ends when either channel is closed.
void doku_aynasi_govdesi(kanal::Alici<grafik::GorselMesaji> mesajlar, kanal::Gonderici<HatKomutu> komutlar);

}  // namespace hat
