// The self-test runner's stop signals: Ctrl+C in a terminal (SIGINT), a service manager's or a
// script's SIGTERM, a closed terminal's SIGHUP. Each asks for the end the test time would give
// (the recording finished and closed, its lines written); a second one ends the process at once.
// Installed and read on the main thread; the handler only sets a flag.
#pragma once

namespace sinama_sinyali {

void kur();

// The signal that asked for the stop, or 0.
int istenen();

}  // namespace sinama_sinyali
