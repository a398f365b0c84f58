#include "ortak/saat.h"

#include <time.h>

namespace saat {

int64_t simdi_us() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000 + ts.tv_nsec / 1'000;
}

}  // namespace saat
