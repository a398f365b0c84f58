// Sockets and name resolution over POSIX. Errors are sorted into the few kinds the streaming code
// tells apart.
#pragma once

#include <cstdint>

namespace ag {

// The kind of a platform I/O failure.
enum class IoTuru : uint8_t {
    Bulunamadi,  // the name did not resolve
    Reddedildi,  // connection refused
    Bekletir,    // the operation would block (nothing there now)
    ZamanAsimi,  // timed out
    Kesildi,     // interrupted by a signal
    Diger,
};

}  // namespace ag
