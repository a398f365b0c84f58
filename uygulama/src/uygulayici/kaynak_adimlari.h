// The request applier's steps for sources: the source settings of the live-view group (step 8), the
// screen picker and the phone and SRT inputs (step 9), the camera report and the device report
// (steps 21 and 22) and the selected source's start and stop (step 24). Main thread.
#pragma once

#include "uygulama/src/uygulayici/istekler.h"

struct UygulamaDurumu;

// The mixer settings, replaced whole; dropped when their lock is broken.
void mikser_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);

// In this order: the selected source's picture settings, the replay settings and the screen
// input switch (the last two rebuild the list when the entry comes or goes).
void kaynak_ayarlarini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);

// The screen list and its answer, the capture target, the input switches, new codes, the SRT
// passphrase and port.
void ekran_ve_giris_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);

// "Kaynakları yenile": the camera section again, the notices cleared, the list asked anew.
void kamera_raporu_istegini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);

// The device report written to the Desktop, and the log file shown in the file manager.
void cihaz_raporu_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);

// "Başlat" and the twice-pressed "Durdur" on the selected source, and a selected source opened on
// request (the digit keys).
void secili_kaynak_isteklerini_uygula(UygulamaDurumu& d, const ArayuzIstekleri& i);
