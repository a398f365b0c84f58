// The second press: a risky action goes ahead only when pressed again within 3 s of the first
// press. Slots live in the application state; the clock is the monotonic one.
#pragma once

#include <chrono>
#include <optional>

// True when the action goes ahead now. With no confirmation needed the slot is cleared; a stored
// press less than 3 s old (a later one counts as no time) confirms and clears it, and so does a
// press made on the confirmation as the screen showed it (`onay_goruldu`), however late it is
// taken; otherwise this press is stored as the first one.
bool ikinci_basis_onayi(bool onay_gerekli, std::optional<std::chrono::steady_clock::time_point>& yuva,
                        std::chrono::steady_clock::time_point simdi, bool onay_goruldu = false);
