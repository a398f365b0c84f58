#include "uygulama/src/canli/sinama_sinyali.h"

#include <csignal>
#include <initializer_list>

namespace sinama_sinyali {

namespace {

volatile std::sig_atomic_t g_istenen = 0;

void yakalayici(int no) { g_istenen = no; }

}  // namespace

void kur() {
    for (int no : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction e {};
        e.sa_handler = &yakalayici;
        sigemptyset(&e.sa_mask);
        // The first signal asks; the handler is then the default again, so a second one ends at once.
        e.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(no, &e, nullptr);
    }
}

int istenen() { return g_istenen; }

}  // namespace sinama_sinyali
