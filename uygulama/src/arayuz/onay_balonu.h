// The confirmation box: while a second press is awaited (closing the program during a recording or
// a stream, stopping a source) a floating box says what will happen and how to confirm or cancel.
// It only shows; the pending state and the second press belong to the frame and the applier.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/arayuz.h"

namespace arayuz {

// Each `ad` ("cikis-onayi", "durdur-onayi") keeps its own place. `hiza` per axis 0 start, 0.5
// centre, 1 end of the window, moved by `kaydirma`; the stroke is red when `yikici`, else amber.
void onay_balonu(arayuz::Ui& ui, std::string_view ad, arayuz::Vek2 hiza, arayuz::Vek2 kaydirma,
                 std::string_view baslik, std::span<const std::string> satirlar, bool yikici, std::string_view ipucu);

}  // namespace arayuz
