// The frame's media-line settings: what the recording, the streams and the replay compose this
// frame (programme picture and sound, second picture, transition, per-source files, on-air
// graphics), built from the application state and handed to the media line. Main thread.
#pragma once

#include <chrono>

#include "uygulama/src/hat/hat_ayarlari.h"

struct UygulamaDurumu;

namespace kare {

// The live scene of the application state at `simdi`, as the media line's builder reads it.
hat::HatGirdisi hat_girdisi(const UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

// This moment's record. The request applier also builds one just before a recording starts, so
// the recording opens on what is on air rather than on the frame's last record.
hat::HatAyarlari hat_ayarlarini_kur(const UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

// While a recording is active, the stream is not idle or the headphone queue is on, writes this
// frame's record into the line's shared settings; otherwise they stay as they are (the line does
// not tick then). Nothing without a media line.
void hat_ayarlarini_tazele(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

}  // namespace kare
