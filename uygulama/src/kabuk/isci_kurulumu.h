// The workers that start with the application state, in start-up's order: the account worker
// "kimlik" with its two channels, the store entry "oturum" and the shared access-token slot; the
// match writer "mac-yazici" and reader "mac"; the three image downloaders; the MIDI inputs with
// their reader "midi-girisi". Main thread, once, while the state is built.
#pragma once

#include "kimlik/sunucu/istemci.h"

struct UygulamaDurumu;

// Starts "kimlik" with `istemci` and keeps its request sender and event receiver in `d`. A thread
// the system refuses stops the program ("kimlik iş parçacığı başlatılamadı: …").
void kimlik_iscisini_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci);

// Starts the match writer "mac-yazici", then the match reader "mac", each with a clone of the
// account client, the token slot and a clone of the account worker's request sender (for renewals);
// the writer also gets a clone of the reader's request sender (its nudge after a write). Keeps the
// reader's request sender, the shared update receiver and the writer's handle in `d`. After
// "kimlik". A thread the system refuses stops the program, with a text of its own for each
// ("maç yazıcı iş parçacığı başlatılamadı: …", "maç iş parçacığı başlatılamadı: …").
void mac_iscilerini_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci);

// Starts the three image downloaders "gorsel-indirici" and keeps their channel ends in `d`. After
// the match threads. A thread the system refuses stops the program.
void gorsel_indirme_iscilerini_baslat(UygulamaDurumu& d, const sunucu::ApiIstemcisi& istemci);

// Opens the MIDI inputs present now, listened to from before the first frame, their reader waking
// the loop. After the data half, whose last-refresh instant it keeps: the first frame lists them.
void midi_girislerini_baslat(UygulamaDurumu& d);
