// The show snapshot: the show settings document rebuilt from the application state, as the frame
// saves it every frame and start-up takes it once as the text already on disk.
#pragma once

#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/durum/yayin_ayarlari/belge.h"

// Gains rounded to whole dB (halves away from zero) and clamped to -60..+12, a NaN or infinite
// gain 0; ducking clamped to -30..-3, NaN or infinite -12; the delay at most 500 ms.
int32_t kazanc_db(float db);
int32_t kisma_db(float db);

YayinAyarlari yayin_anligi(const UygulamaDurumu& d);

// The frame's save step: the snapshot's text, written when it differs from the text last written.
void yayini_kaydet(UygulamaDurumu& d, const std::optional<std::filesystem::path>& veri_klasoru);
