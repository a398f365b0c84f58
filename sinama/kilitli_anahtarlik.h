// Locks the keyring of the test's own D-Bus session (scripts/ortam/keyring.sh) the way a session
// whose keyring nobody unlocked stands: its items stay there and refuse to be read. The unlock
// prompt gets no display to appear on, as when nobody is there to answer it, so a read never waits
// on it.
#pragma once

#include <string>

#include "sinama/sinama.h"

namespace sinama {

inline bool anahtarligi_kilitle() {
    const std::string busctl = arac_bul("busctl");
    if (busctl.empty()) return false;
    const auto cagir = [&](std::vector<std::string> a) {
        a.insert(a.begin(), {busctl, "--user", "call"});
        return calistir(a, {}, 30);
    };
    if (cagir({"org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "UpdateActivationEnvironment",
               "a{ss}", "2", "DISPLAY", "", "WAYLAND_DISPLAY", ""})
            .cikis_kodu != 0)
        return false;
    // "o \"/org/freedesktop/secrets/collection/login\"\n"
    const auto takma = cagir({"org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service",
                              "ReadAlias", "s", "default"});
    const size_t bas = takma.cikti.find('"'), son = takma.cikti.rfind('"');
    if (takma.cikis_kodu != 0 || bas == std::string::npos || son <= bas + 1) return false;
    const std::string derme = takma.cikti.substr(bas + 1, son - bas - 1);
    return cagir({"org.freedesktop.secrets", "/org/freedesktop/secrets", "org.freedesktop.Secret.Service", "Lock", "ao",
                  "1", derme})
               .cikis_kodu == 0;
}

}  // namespace sinama
