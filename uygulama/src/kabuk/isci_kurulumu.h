// The workers that start with the application state, in start-up's order: the account worker
// "kimlik" with its two channels, the store entry "oturum" and the shared access-token slot; the
// match reader "mac". Main
// thread, once, while the state is built.
#pragma once

#include "kimlik/sunucu/istemci.h"

struct UygulamaDurumu;

// Starts "kimlik" with `istemci` and keeps its request sender and event receiver in `d`. A thread
// the system refuses stops the program ("kimlik iş parçacığı başlatılamadı: …").
void kimlik_iscisini_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci);

// Starts the match reader "mac" with a clone of the account client, the token slot and a clone of
// the account worker's request sender (for renewals), and keeps its request sender and the update
// receiver in `d`. After "kimlik". A thread the system refuses stops the program.
void mac_okuyucusunu_baslat(UygulamaDurumu& d, sunucu::ApiIstemcisi istemci);
