// The match workers the start-up starts: a thread the system refuses stops the program with that
// thread's own text, so the crash log says which one it was. The refusal is a real one: a child
// process whose address space leaves room for no new thread stack, or for one.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "ortak/durus.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/kabuk/isci_kurulumu.h"

namespace {

// The address space the process holds now, in bytes.
size_t adres_alani() {
    std::ifstream f("/proc/self/status");
    std::string satir;
    while (std::getline(f, satir))
        if (satir.starts_with("VmSize:")) return size_t(std::stoull(satir.substr(7))) * 1024;
    return 0;
}

// Starts the match workers in a child with `pay` bytes of address space to spare; gives the text
// that stopped them, "" when both started, or "çocuk: …" when the child went wrong.
std::string sinirli_baslat(size_t pay) {
    int boru[2];
    if (::pipe(boru) != 0) return "çocuk: boru";
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        ::close(boru[0]);
        std::string sonuc;
        auto* d = new UygulamaDurumu;
        const auto istemci = sunucu::ApiIstemcisi::yeni("http://127.0.0.1:9");
        const rlimit sinir{adres_alani() + pay, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_AS, &sinir) != 0) {
            sonuc = "çocuk: sınır";
        } else {
            try {
                mac_iscilerini_baslat(*d, istemci);
            } catch (const Durus& e) {
                sonuc = e.mesaj;
            }
        }
        // Neither the state nor the threads are let go: a started worker would be waited for.
        (void)!::write(boru[1], sonuc.data(), sonuc.size());
        ::_exit(0);
    }
    ::close(boru[1]);
    std::string okunan;
    char tampon[512];
    for (ssize_t n; (n = ::read(boru[0], tampon, sizeof tampon)) > 0;) okunan.append(tampon, size_t(n));
    ::close(boru[0]);
    int durum = 0;
    ::waitpid(cocuk, &durum, 0);
    if (!WIFEXITED(durum) || WEXITSTATUS(durum) != 0) return "çocuk: bitiş " + std::to_string(durum);
    return okunan;
}

TEST(MacIscileri, ReddedilenIsParcacigiKendiMetniyle) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "a sanitizer's shadow memory does not fit an address-space limit";
#endif
    constexpr size_t MiB = 1024 * 1024;
    struct Durum {
        const char* ne;
        size_t pay;
        std::string beklenen;
    };
    // A thread stack takes 2 MiB: with less than that to spare the writer is refused; with room for
    // one stack the writer starts and the reader is refused.
    const Durum durumlar[] = {
        {"no room for a stack", MiB / 4, "maç yazıcı iş parçacığı başlatılamadı: "},
        {"room for one stack", 3 * MiB + MiB / 2, "maç iş parçacığı başlatılamadı: "},
    };
    for (const auto& d : durumlar) {
        const std::string metin = sinirli_baslat(d.pay);
        EXPECT_TRUE(metin.starts_with(d.beklenen)) << d.ne << ": " << metin;
    }
}

}  // namespace
