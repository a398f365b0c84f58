// Picture-sized buffers (megabytes) that are cheap to fill the first time: on a busy virtual
// machine every fresh 4 KiB page costs a fault, and a full-HD picture is two thousand of them, so a
// fresh read-back buffer took 70–170 ms on the tick. Asking for transparent huge pages where the
// system offers them on request cuts that to a handful of faults.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kare::sistem {

// `boyut` bytes, zero-filled, backed by huge pages where the system gives them on request.
std::vector<uint8_t> buyuk_tampon(size_t boyut);

}  // namespace kare::sistem
