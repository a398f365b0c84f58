#include "kare/bant_havuzu.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>

#include "ortak/is_parcacigi.h"

namespace kare::donustur::bant_havuzu {

namespace {

constexpr unsigned kEnCokIsci = 7;

struct Havuz {
    // Held by the one conversion that uses the workers, from posting its jobs until all are done.
    std::mutex kullanim;

    std::mutex kilit;
    std::condition_variable uyan;
    std::condition_variable bitti;
    std::vector<BantIsi> isler;
    size_t sonraki = 0;
    size_t kalan = 0;
    bool dur = false;

    // Touched only under `kullanim` (and by the closing, which takes it).
    std::vector<is_parcacigi::IsParcacigi> isciler;

    void isci_govdesi() {
        std::unique_lock k(kilit);
        for (;;) {
            uyan.wait(k, [&] { return dur || sonraki < isler.size(); });
            if (dur) return;
            const BantIsi is = isler[sonraki++];
            k.unlock();
            bant_donustur(is);
            k.lock();
            if (--kalan == 0) bitti.notify_one();
        }
    }

    void isci_ekle(unsigned istenen) {
        while (isciler.size() < istenen) {
            try {
                isciler.push_back(is_parcacigi::baslat("nv12-bant", [this] { isci_govdesi(); }));
            } catch (const std::system_error&) {
                return;  // the system gives no more threads: the caller takes the remaining jobs
            }
        }
    }

    void kapat() {
        std::lock_guard u(kullanim);
        {
            std::lock_guard k(kilit);
            dur = true;
        }
        uyan.notify_all();
        for (auto& t : isciler) t.katil();
        isciler.clear();
    }
};

// The pool of this process. Its pointer changes only under `g_kurulum`; the closing at exit sets
// `g_kapali` so later conversions run on their caller.
std::mutex g_kurulum;
Havuz* g_havuz = nullptr;
bool g_kapali = false;
bool g_fork_kancasi = false;
Havuz* g_birakilan = nullptr;  // kept reachable in a child, for leak checkers

// A child of fork has none of the parent's threads: it leaves the parent's pool as it is (its
// locks may be held by threads that do not exist there) and builds its own when it converts.
void fork_oncesi() { g_kurulum.lock(); }
void fork_sonrasi_ebeveyn() { g_kurulum.unlock(); }
void fork_sonrasi_cocuk() {
    if (g_havuz) g_birakilan = g_havuz;
    g_havuz = nullptr;
    g_kurulum.unlock();
}

struct Kapanis {
    ~Kapanis() {
        Havuz* h = nullptr;
        {
            std::lock_guard k(g_kurulum);
            h = g_havuz;
            g_havuz = nullptr;
            g_kapali = true;
        }
        if (!h) return;
        h->kapat();
        delete h;
    }
} g_kapanis;

// The pool with its use lock held, or none when it is closed or another conversion has it.
Havuz* havuzu_al() {
    std::lock_guard k(g_kurulum);
    if (g_kapali) return nullptr;
    if (!g_fork_kancasi) {
        if (pthread_atfork(&fork_oncesi, &fork_sonrasi_ebeveyn, &fork_sonrasi_cocuk) != 0) return nullptr;
        g_fork_kancasi = true;
    }
    if (!g_havuz) g_havuz = new Havuz;
    if (!g_havuz->kullanim.try_lock()) return nullptr;
    return g_havuz;
}

}  // namespace

void calistir(const std::vector<BantIsi>& isler, unsigned isci_sayisi) {
    Havuz* h = isci_sayisi >= 2 && isler.size() >= 2 ? havuzu_al() : nullptr;
    if (!h) {
        for (const auto& is : isler) bant_donustur(is);
        return;
    }
    std::lock_guard u(h->kullanim, std::adopt_lock);
    h->isci_ekle(std::min({isci_sayisi - 1, kEnCokIsci, unsigned(isler.size() - 1)}));
    std::unique_lock k(h->kilit);
    h->isler = isler;
    h->sonraki = 0;
    h->kalan = isler.size();
    h->uyan.notify_all();
    while (h->sonraki < h->isler.size()) {
        const BantIsi is = h->isler[h->sonraki++];
        k.unlock();
        bant_donustur(is);
        k.lock();
        --h->kalan;
    }
    h->bitti.wait(k, [&] { return h->kalan == 0; });
    h->isler.clear();
    h->sonraki = 0;
}

unsigned isci_sayisi() {
    std::lock_guard k(g_kurulum);
    if (!g_havuz) return 0;
    std::lock_guard u(g_havuz->kullanim);
    return static_cast<unsigned>(g_havuz->isciler.size());
}

}  // namespace kare::donustur::bant_havuzu
