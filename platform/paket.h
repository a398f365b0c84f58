// Package identity of the running process: the name a packaged install runs under (here a Flatpak,
// which stands in for a Store package). Computed once per process; any thread.
#pragma once

#include <optional>
#include <string>

// The Flatpak application id when the process runs inside a Flatpak sandbox (/.flatpak-info exists
// and $FLATPAK_ID is a non-empty, valid UTF-8 text), else none.
const std::optional<std::string>& paket_ailesi_adi();

namespace paket {
// The same decision over given facts, for tests.
std::optional<std::string> ailesi_adi_sec(bool bilgi_dosyasi_var, const char* flatpak_id);
}  // namespace paket
