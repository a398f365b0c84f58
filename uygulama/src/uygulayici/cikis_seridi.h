// Step 2 of the request applier: the output strip's command. Recording, microphone and headphone
// commands in one file, going live, stopping, the destinations page and the going-live message in
// the other. Main thread.
#pragma once

#include <cstdint>

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

// Whether the program has a picture: a source is on program and is open.
bool program_goruntusu_var(const UygulamaDurumu& d);

// Recording, microphone, headphones; false for the stream's commands, which it leaves alone. For a
// start or stop that asks for a second press, `deger` 1 says the press was made on the
// confirmation the screen showed.
bool kayit_komutunu_uygula(UygulamaDurumu& d, KayitEkraniKomutu komut, uint8_t deger);

// Going live, stopping, the destinations page, dismissing the message.
void yayin_komutunu_uygula(UygulamaDurumu& d, KayitEkraniKomutu komut, uint8_t deger = 0);
