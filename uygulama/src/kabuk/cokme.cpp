#include "uygulama/src/kabuk/cokme.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <ctime>

#include "ortak/durus.h"
#include "ortak/gunluk.h"
#include "ortak/is_parcacigi.h"

namespace cokme {
namespace {

std::atomic<is_parcacigi::HataKancasi> g_kapanis_oncesi{nullptr};
std::atomic<is_parcacigi::HataKancasi> g_cokme_oncesi{nullptr};
std::atomic<bool> g_cokme_kurulu{false};

void kapanis_kancasi(std::string_view ad, std::exception_ptr hata) {
    gunluk::yaz(GunlukSeviyesi::Hata, "uygulama", kapanis_metni(coz(hata)));
    if (auto onceki = g_kapanis_oncesi.load()) onceki(ad, hata);
}

void cokme_kancasi(std::string_view ad, std::exception_ptr hata) {
    gunluk::yaz(GunlukSeviyesi::Hata, "çökme", cokme_metni(coz(hata)));
    if (auto onceki = g_cokme_oncesi.load()) onceki(ad, hata);
}

[[noreturn]] void sonlandirma() {
    static std::atomic<bool> bir_kez{false};
    if (!bir_kez.exchange(true)) is_parcacigi::hatayi_bildir("main", std::current_exception());
    std::_Exit(101);
}

// --- fatal signals: only async-signal-safe calls from here on ---------------------------------

constexpr int kSinyaller[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
struct sigaction g_onceki_eylem[NSIG];
alignas(16) char g_ana_yedek_yigin[64 * 1024];

const char* sinyal_adi(int no) {
    switch (no) {
        case SIGSEGV: return "SIGSEGV";
        case SIGBUS: return "SIGBUS";
        case SIGILL: return "SIGILL";
        case SIGFPE: return "SIGFPE";
        case SIGABRT: return "SIGABRT";
    }
    return "?";
}

struct Tampon {
    char b[512];
    size_t n = 0;
    void ekle(const char* s) {
        while (*s && n < sizeof b) b[n++] = *s++;
    }
    void sayi(uint64_t x) {
        char r[24];
        int i = 0;
        do r[i++] = char('0' + x % 10), x /= 10;
        while (x);
        while (i && n < sizeof b) b[n++] = r[--i];
    }
    void basi(uint64_t sn, const char* kaynak) {
        ekle("@");
        sayi(sn);
        ekle(" HATA  ");
        ekle(kaynak);
        ekle(": ");
    }
};

void sinyal_yakalayici(int no, siginfo_t* bilgi, void* baglam) {
    int kayitli_errno = errno;
    if (const char* yol = gunluk::dosya_yolu()) {
        timespec ts{};
        clock_gettime(CLOCK_REALTIME, &ts);
        uint64_t sn = ts.tv_sec > 0 ? uint64_t(ts.tv_sec) : 0;
        Tampon t;
        if (g_cokme_kurulu.load()) {
            t.basi(sn, "çökme");
            t.ekle("panicked at ?:0:0: | sinyal ");
            t.ekle(sinyal_adi(no));
            t.ekle("\n");
        }
        t.basi(sn, "uygulama");
        t.ekle("beklenmedik kapanış: sinyal ");
        t.ekle(sinyal_adi(no));
        t.ekle(" @ ?:0\n");
        int fd = open(yol, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ssize_t r;
            do r = write(fd, t.b, t.n);
            while (r < 0 && errno == EINTR);
            close(fd);
        }
    }
    const struct sigaction& onceki = g_onceki_eylem[no];
    if ((onceki.sa_flags & SA_SIGINFO) && onceki.sa_sigaction) {
        errno = kayitli_errno;
        onceki.sa_sigaction(no, bilgi, baglam);
        return;
    }
    if (!(onceki.sa_flags & SA_SIGINFO) && onceki.sa_handler != SIG_DFL && onceki.sa_handler != SIG_IGN) {
        errno = kayitli_errno;
        onceki.sa_handler(no);
        return;
    }
    // The default action ends the process: put it back and deliver the signal again. A fault comes
    // back by itself when the instruction runs again; a sent signal is raised once more.
    struct sigaction varsayilan {};
    varsayilan.sa_handler = SIG_DFL;
    sigemptyset(&varsayilan.sa_mask);
    sigaction(no, &varsayilan, nullptr);
    if (bilgi == nullptr || bilgi->si_code <= 0) raise(no);
}

void sinyalleri_yakala() {
    static std::atomic<bool> kuruldu{false};
    if (kuruldu.exchange(true)) return;  // a second install would chain to itself
    stack_t yedek{};
    yedek.ss_sp = g_ana_yedek_yigin;
    yedek.ss_size = sizeof g_ana_yedek_yigin;
    sigaltstack(&yedek, nullptr);
    for (int no : kSinyaller) {
        struct sigaction eylem {};
        eylem.sa_sigaction = &sinyal_yakalayici;
        eylem.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&eylem.sa_mask);
        sigaction(no, &eylem, &g_onceki_eylem[no]);
    }
}

}  // namespace

CokmeBilgisi coz(std::exception_ptr hata) {
    CokmeBilgisi b;
    if (!hata) return b;
    try {
        std::rethrow_exception(hata);
    } catch (const Durus& d) {
        b.metin = d.mesaj;
        b.dosya = d.yer.file_name();
        b.satir = d.yer.line();
        b.sutun = d.yer.column();
    } catch (const std::exception& e) {
        b.metin = e.what();
    } catch (const std::string& s) {
        b.metin = s;
    } catch (const char* s) {
        if (s) b.metin = s;
    } catch (...) {
    }
    return b;
}

std::string kapanis_metni(const CokmeBilgisi& b) {
    return "beklenmedik kapanış: " + b.metin.value_or("(metinsiz panik)") + " @ " + b.dosya + ":" +
           std::to_string(b.satir);
}

std::string cokme_metni(const CokmeBilgisi& b) {
    std::string s = "panicked at " + b.dosya + ":" + std::to_string(b.satir) + ":" + std::to_string(b.sutun);
    if (b.metin) s += ":\n" + *b.metin;
    return s;
}

void kapanis_kancasini_kur() {
    g_kapanis_oncesi.store(is_parcacigi::hata_kancasi());
    is_parcacigi::hata_kancasi_koy(&kapanis_kancasi);
    std::set_terminate(&sonlandirma);
    gunluk::hazirla();
    sinyalleri_yakala();
}

void cokme_kancasini_kur() {
    g_cokme_oncesi.store(is_parcacigi::hata_kancasi());
    is_parcacigi::hata_kancasi_koy(&cokme_kancasi);
    g_cokme_kurulu.store(true);
}

int ana_govdeyi_calistir(const std::function<int()>& govde) {
    try {
        return govde();
    } catch (...) {
        is_parcacigi::hatayi_bildir("main", std::current_exception());
        return 101;
    }
}

}  // namespace cokme
