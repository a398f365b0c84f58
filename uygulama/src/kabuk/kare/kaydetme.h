// The frame's last steps before painting: the media line's settings of this pass, then the show
// file rebuilt from the state and written when its text changed, then the session file's trace of
// what is live. Main thread.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "uygulama/src/durum/oturum_izi.h"

struct UygulamaDurumu;

namespace kare {

// What the session file says of this run: the program and preview sources' keys, the file being
// recorded while a recording runs, and whether going live is anything but idle.
OturumIzi oturum_izi(const UygulamaDurumu& d);

// The media line takes the settings first, so a cut reaches air without waiting for the files.
void hatti_tazele_ve_kaydet(UygulamaDurumu& d, const std::optional<std::filesystem::path>& veri_klasoru,
                            std::chrono::steady_clock::time_point simdi);

}  // namespace kare
