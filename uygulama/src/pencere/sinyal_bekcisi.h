// SIGINT and SIGTERM end the interactive program in order: the signal handler only writes a byte
// into a pipe, and the thread "sinyal-bekcisi" turns it into a request for the loop's exit
// sequence (an open recording is finished, the session file removed). Not the close-twice rule: a
// signal is not an operator's click.
#pragma once

#include <functional>

#include "ortak/is_parcacigi.h"

namespace pencere {

class SinyalBekcisi {
public:
    SinyalBekcisi() = default;
    SinyalBekcisi(SinyalBekcisi&&) noexcept = default;
    SinyalBekcisi& operator=(SinyalBekcisi&&) noexcept;
    ~SinyalBekcisi();  // durdur()

    // Installs the handlers and starts the thread; `cikis_iste` runs on it once per signal.
    // Main thread, once per process. Without a pipe there is no watcher and the signals keep
    // their default action.
    static SinyalBekcisi baslat(std::function<void()> cikis_iste);

    // Ends the thread and joins it; later signals are swallowed by the pipe.
    void durdur();

private:
    is_parcacigi::IsParcacigi is_;
};

}  // namespace pencere
