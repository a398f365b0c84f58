// The window library's keys as the operator's key names (the key-name table of show control): the
// event handler keeps each press for the frame's shortcuts. Pure; main thread.
#pragma once

#include <cstdint>
#include <optional>

#include "uygulama/src/denetim/midi/kisayol.h"
#include "uygulama/src/denetim/midi/klavye.h"

namespace pencere {

// `tus` is an SDL_Keycode (the key as the keyboard layout names it), `kod` its SDL_Scancode (for
// the keys that only have a position). None for a key the table has no name for.
std::optional<kisayol::Tus> tus_cevir(int32_t tus, int32_t kod);

// A key press as the frame's shortcut step reads it: `degistiriciler` is SDL's modifier state
// (either Ctrl or the Super key counts as Ctrl, the command modifier), the digit row by position.
kisayol::GirdiOlayi tus_olayi(int32_t tus, int32_t kod, uint16_t degistiriciler, bool tekrar);

}  // namespace pencere
