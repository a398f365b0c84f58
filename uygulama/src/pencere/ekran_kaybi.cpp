#include "uygulama/src/pencere/ekran_kaybi.h"

#include <X11/Xlib.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "ortak/gunluk.h"

namespace pencere::ekran_kaybi {

namespace {

std::atomic<bool> g_kayboldu{false};
std::atomic<bool> g_bekletilen{false};
std::atomic<void (*)()> g_kapanis{nullptr};
std::atomic<bool> g_kapanis_basladi{false};

// Few connections are ever ours at once (the splash's); a full table leaves a new one unregistered,
// which only means its thread is parked instead of returning.
std::array<std::atomic<Display*>, 8> g_donebilenler{};

bool donebilir(Display* d) {
    for (auto& k : g_donebilenler)
        if (k.load() == d) return true;
    return false;
}

bool ana_is_parcacigi() { return ::syscall(SYS_gettid) == ::getpid(); }

// Xlib calls it after `isleyici` returned, for a registered connection only: returning leaves the
// connection marked broken, and the failed call comes back to its caller.
void geri_don(Display*, void*) {}

[[noreturn]] void bitir() {
    if (!g_kapanis_basladi.exchange(true)) {
        if (auto k = g_kapanis.load()) k();
    }
    // Reached also when the loss met the orderly end already under way further up this stack:
    // what it had left to do was the windows and the window library, which are gone with the
    // display. Static destructors must not run under threads that may still live.
    gunluk::bekleyenleri_yaz();
    std::fflush(nullptr);
    ::_exit(EKRAN_KAYBI_KODU);
}

int isleyici(Display* d) {
    isaretle(ekran_adi(d).c_str());
    if (ana_is_parcacigi()) bitir();
    if (donebilir(d)) return 0;
    // Any other thread: Xlib would exit when this returned. The main thread meets the loss on its
    // own connection and ends the process.
    g_bekletilen.store(true);
    for (;;) ::pause();
}

}  // namespace

void kur() { XSetIOErrorHandler(&isleyici); }

void kapanisi_kur(void (*kapanis)()) { g_kapanis.store(kapanis); }

void donebilir_kaydet(Display* baglanti) {
    if (!baglanti) return;
    XSetIOErrorExitHandler(baglanti, &geri_don, nullptr);
    for (auto& k : g_donebilenler) {
        Display* bos = nullptr;
        if (k.compare_exchange_strong(bos, baglanti)) return;
    }
}

void birak(Display* baglanti) {
    for (auto& k : g_donebilenler) {
        Display* d = baglanti;
        k.compare_exchange_strong(d, nullptr);
    }
}

void isaretle(const char* ad) {
    if (g_kayboldu.exchange(true)) return;
    gunluk::yaz(GunlukSeviyesi::Uyari, "uygulama",
                std::string("ekran bağlantısı koptu (") + (ad && *ad ? ad : "?") + "): uygulama kapanıyor");
}

bool kayboldu() { return g_kayboldu.load(); }

bool bekletilen_var() { return g_bekletilen.load(); }

bool baglanti_koptu(int fd) {
    if (fd < 0) return false;
    pollfd p{fd, 0, 0};
    return ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
}

std::string ekran_adi(Display* baglanti) {
    // The name Xlib keeps for the connection; no request goes to the server.
    if (baglanti)
        if (const char* ad = DisplayString(baglanti); ad && *ad) return ad;
    const char* ortam = std::getenv("DISPLAY");
    return ortam ? ortam : "";
}

}  // namespace pencere::ekran_kaybi
