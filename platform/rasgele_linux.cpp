#include "platform/rasgele.h"

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>

namespace rasgele {
namespace {

// /dev/urandom stands in when getrandom is unavailable (old kernels, seccomp filters).
bool urandom_ile(uint8_t* p, size_t n) {
    int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    while (n > 0) {
        ssize_t r = ::read(fd, p, n);
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) {
            ::close(fd);
            return false;
        }
        p += r;
        n -= size_t(r);
    }
    ::close(fd);
    return true;
}

}  // namespace

bool doldur(void* hedef, size_t n) {
    auto* p = static_cast<uint8_t*>(hedef);
    size_t kalan = n;
    while (kalan > 0) {
        ssize_t r = ::getrandom(p, kalan, 0);
        if (r < 0) {
            if (errno == EINTR) continue;
            return urandom_ile(p, kalan);
        }
        p += r;
        kalan -= size_t(r);
    }
    return true;
}

}  // namespace rasgele
