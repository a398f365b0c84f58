// MIDI input bytes as shortcut triggers: the decoder that turns the bytes the frame drained from the
// input layer's queue into note and control presses. A control acts as a button: one trigger when
// its value crosses up to 64 or more. Pure; main thread.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <vector>

#include "uygulama/src/denetim/midi/kisayol.h"

namespace kisayol {

// One flag per channel and controller (channel × 128 + controller): held at 64 or more.
using CcBasili = std::array<bool, 16 * 128>;

// Decodes triggers in message order; no running status; a truncated last message is discarded.
std::vector<kisayol::KisayolTetigi> midi_tetiklerini_coz(const std::vector<uint8_t>& baytlar, CcBasili& cc_basili);

// The input list is refreshed once at least 2 whole seconds have passed since the last refresh; a
// last refresh in the future is not due.
bool midi_yenileme_zamani(std::chrono::steady_clock::time_point son, std::chrono::steady_clock::time_point simdi);

}  // namespace kisayol
