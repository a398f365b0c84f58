// The splash window's thread body ("vavudevi-acilis"): a borderless splash window of its own on its
// own X connection (the window library belongs to the busy main thread), centred on the primary
// output, fading in over 160 ms and animating its progress track every 16 ms until `kapat` is set
// or 30 s have passed.
#pragma once

#include <atomic>
#include <memory>

namespace acilis {

// Returns when the window has been destroyed, or at once when there is no X display.
void acilis_govdesi(std::shared_ptr<std::atomic<bool>> kapat);

}  // namespace acilis
