#include "uygulama/src/pencere/sinyal_bekcisi.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace pencere {

namespace {

// The pipe lives as long as the process: a handler may run at any moment, also after the watcher.
int g_boru[2] = {-1, -1};

constexpr char kSinyal = 's';
constexpr char kBitir = 'q';

void isleyici(int) {
    const int e = errno;
    char b = kSinyal;
    // Non-blocking: a full pipe already holds a request.
    [[maybe_unused]] ssize_t n = ::write(g_boru[1], &b, 1);
    errno = e;
}

}  // namespace

SinyalBekcisi& SinyalBekcisi::operator=(SinyalBekcisi&& o) noexcept {
    if (this != &o) {
        durdur();
        is_ = std::move(o.is_);
    }
    return *this;
}

SinyalBekcisi::~SinyalBekcisi() { durdur(); }

SinyalBekcisi SinyalBekcisi::baslat(std::function<void()> cikis_iste) {
    SinyalBekcisi b;
    if (g_boru[0] < 0) {
        if (::pipe2(g_boru, O_CLOEXEC) != 0) return b;
        ::fcntl(g_boru[1], F_SETFL, O_NONBLOCK);
    }
    struct sigaction e{};
    e.sa_handler = &isleyici;
    sigemptyset(&e.sa_mask);
    e.sa_flags = SA_RESTART;
    sigaction(SIGINT, &e, nullptr);
    sigaction(SIGTERM, &e, nullptr);
    b.is_ = is_parcacigi::baslat("sinyal-bekcisi", [istek = std::move(cikis_iste)] {
        for (;;) {
            char c = 0;
            const ssize_t n = ::read(g_boru[0], &c, 1);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0 || c == kBitir) return;
            istek();
        }
    });
    return b;
}

void SinyalBekcisi::durdur() {
    if (!is_.calisiyor_mu()) return;
    char b = kBitir;
    while (::write(g_boru[1], &b, 1) < 0 && (errno == EINTR || errno == EAGAIN)) {
    }
    is_.katil();
}

}  // namespace pencere
