// The request applier's steps on the destinations page: the connection test a card asked for
// (step 12) and the page's edits (step 29). Main thread.
#pragma once

#include "uygulama/src/canli/hedef_istekleri.h"

struct UygulamaDurumu;

// Starts the test the card left in the page state, then takes every result that has arrived.
void baglanti_sinamasini_uygula(UygulamaDurumu& d);

// Adds, edits and removes destinations and their secrets; saves the destinations file once when
// anything was asked.
void hedef_isteklerini_uygula(UygulamaDurumu& d, HedefIstekleri istekler);
