// The frame's media-line step: the headphone monitor switched off when nothing feeds it, the
// microphone thread's report of a changed device, the recording and streaming events drained into
// the log and into the recording and going-live states, and a media line that stopped on its own
// turned into a failed recording and stream. Main thread.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <utility>

#include "ortak/gunluk.h"
#include "uygulama/src/hat/hat_olaylari.h"

struct UygulamaDurumu;

namespace kare {

using GunlukSatiri = std::pair<GunlukSeviyesi, std::string>;

// The log line of an event ("kayıt" and "yayın" sources); none for progress and byte counts.
std::optional<GunlukSatiri> kayit_olayi_satiri(const hat::KayitOlayi& o);
std::optional<GunlukSatiri> yayin_olayi_satiri(const hat::YayinOlayi& o);

// The microphone's new shown name for a report ("" = lost), and its log line; none when the name
// shown already is that.
struct MikrofonDegisikligi {
    std::string ad;
    GunlukSatiri satir;
};
std::optional<MikrofonDegisikligi> mikrofon_degisikligi(const std::string& gosterilen, const std::string& rapor);

void hat_olaylarini_isle(UygulamaDurumu& d, std::chrono::steady_clock::time_point simdi);

// At closing, once the line has quit: what its ending reported (a recording finished or failed, the
// stream's end) goes into the log as a frame would write it; no frame is left to apply it.
void kapanis_olaylarini_yaz(UygulamaDurumu& d);

}  // namespace kare
