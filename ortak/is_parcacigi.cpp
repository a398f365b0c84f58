#include "ortak/is_parcacigi.h"
#include "ortak/is_parcacigi_sinamasi.h"

#include "ortak/gunluk.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

namespace is_parcacigi {
namespace {

constexpr size_t kYigin = 2 * 1024 * 1024;
constexpr size_t kSinyalYigini = 64 * 1024;

// A stack of its own for the fatal-signal handler, so that a thread whose stack overflowed can still
// have its crash logged. Removed before the memory goes.
struct SinyalYigini {
    std::unique_ptr<char[]> bellek{new char[kSinyalYigini]};
    bool kuruldu = false;
    SinyalYigini() {
        stack_t y{};
        y.ss_sp = bellek.get();
        y.ss_size = kSinyalYigini;
        kuruldu = sigaltstack(&y, nullptr) == 0;
    }
    ~SinyalYigini() {
        if (!kuruldu) return;
        stack_t y{};
        y.ss_flags = SS_DISABLE;
        sigaltstack(&y, nullptr);
    }
};

void stderr_kancasi(std::string_view ad, std::exception_ptr hata) {
    std::string metin = "(metinsiz panik)";
    try {
        if (hata) std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        metin = e.what();
    } catch (...) {
    }
    std::fprintf(stderr, "iş parçacığı %.*s çöktü: %s\n", int(ad.size()), ad.data(), metin.c_str());
}

std::atomic<HataKancasi> g_kanca{&stderr_kancasi};

// Refusals asked for by tests (is_parcacigi_sinamasi.h): one flag read per start while none is asked for.
struct Retler {
    std::mutex kilit;
    std::vector<std::pair<std::string, unsigned>> liste;
};
std::atomic<bool> g_ret_var{false};

Retler& retler() {
    static auto* r = new Retler;
    return *r;
}

bool reddedilsin_mi(const std::string& ad) {
    if (!g_ret_var.load(std::memory_order_relaxed)) return false;
    auto& r = retler();
    std::lock_guard k(r.kilit);
    for (auto it = r.liste.begin(); it != r.liste.end(); ++it) {
        if (it->first != ad) continue;
        if (--it->second == 0) r.liste.erase(it);
        g_ret_var.store(!r.liste.empty());
        return true;
    }
    return false;
}

}  // namespace

HataKancasi hata_kancasi_koy(HataKancasi kanca) {
    return g_kanca.exchange(kanca ? kanca : &stderr_kancasi);
}

HataKancasi hata_kancasi() { return g_kanca.load(); }

void hatayi_bildir(std::string_view ad, std::exception_ptr hata) {
    try {
        g_kanca.load()(ad, hata);
    } catch (...) {
    }
}

struct IsParcacigi::Ic {
    std::string ad;
    std::function<void()> govde;
    pthread_t kimlik{};
    bool katilinacak = false;
    std::atomic<bool> bitti{false};
    std::atomic<bool> coktu{false};

    static void* calistir(void* p) {
        auto* ic = static_cast<Ic*>(p);
        pthread_setname_np(pthread_self(), ic->ad.substr(0, 15).c_str());
        SinyalYigini yedek_yigin;
        try {
            ic->govde();
        } catch (...) {
            ic->coktu.store(true);
            hatayi_bildir(ic->ad, std::current_exception());
        }
        ic->govde = nullptr;
        ic->bitti.store(true);
        return nullptr;
    }
};

IsParcacigi::IsParcacigi() = default;
IsParcacigi::IsParcacigi(IsParcacigi&&) noexcept = default;

IsParcacigi& IsParcacigi::operator=(IsParcacigi&& o) noexcept {
    if (this != &o) {
        katil();
        ic_ = std::move(o.ic_);
    }
    return *this;
}

IsParcacigi::~IsParcacigi() { katil(); }

bool IsParcacigi::calisiyor_mu() const { return ic_ && ic_->katilinacak; }
bool IsParcacigi::bitti() const { return !ic_ || ic_->bitti.load(); }
bool IsParcacigi::coktu() const { return ic_ && ic_->coktu.load(); }

const std::string& IsParcacigi::ad() const {
    static const std::string bos;
    return ic_ ? ic_->ad : bos;
}

void IsParcacigi::katil() {
    if (!ic_ || !ic_->katilinacak) return;
    if (pthread_equal(ic_->kimlik, pthread_self())) return;  // a thread cannot wait for itself
    pthread_join(ic_->kimlik, nullptr);
    ic_->katilinacak = false;
}

IsParcacigi baslat(std::string ad, std::function<void()> govde) {
    IsParcacigi t;
    t.ic_ = std::make_unique<IsParcacigi::Ic>();
    t.ic_->ad = std::move(ad);
    t.ic_->govde = std::move(govde);
    pthread_attr_t oz;
    pthread_attr_init(&oz);
    pthread_attr_setstacksize(&oz, kYigin);
    int r = reddedilsin_mi(t.ic_->ad) ? EAGAIN
                                      : pthread_create(&t.ic_->kimlik, &oz, &IsParcacigi::Ic::calistir, t.ic_.get());
    pthread_attr_destroy(&oz);
    if (r != 0) {
        // The caller hands the text to the operator, who needs the system's words alone; which
        // thread it was is for the log.
        const std::error_code h(r, std::generic_category());
        gunluk::yaz(GunlukSeviyesi::Hata, "uygulama", "iş parçacığı başlatılamadı (" + t.ic_->ad + "): " + h.message());
        throw std::system_error(h);
    }
    // Named from here as well, so the name is there as soon as this returns (the thread may not
    // have run yet); the thread's own call covers the other order.
    pthread_setname_np(t.ic_->kimlik, t.ic_->ad.substr(0, 15).c_str());
    t.ic_->katilinacak = true;
    return t;
}

void sinamada_reddet(std::string ad, unsigned kez) {
    auto& r = retler();
    std::lock_guard k(r.kilit);
    std::erase_if(r.liste, [&](const auto& e) { return e.first == ad; });
    if (kez > 0) r.liste.emplace_back(std::move(ad), kez);
    g_ret_var.store(!r.liste.empty());
}

namespace {

struct SonraKatilacaklar {
    std::mutex kilit;
    std::vector<IsParcacigi> liste;
};

// Never destroyed: a thread still running at exit must not be joined by a static destructor.
SonraKatilacaklar& sonra_katilacaklar() {
    static auto* s = new SonraKatilacaklar;
    return *s;
}

}  // namespace

void sonra_katil(IsParcacigi t) {
    std::vector<IsParcacigi> bitenler;
    {
        auto& s = sonra_katilacaklar();
        std::lock_guard k(s.kilit);
        s.liste.push_back(std::move(t));
        for (auto it = s.liste.begin(); it != s.liste.end();) {
            if (it->bitti()) {
                bitenler.push_back(std::move(*it));
                it = s.liste.erase(it);
            } else {
                ++it;
            }
        }
    }
    // Joined outside the lock; they have ended, so this does not wait.
}

void bekleyenlere_katil() {
    std::vector<IsParcacigi> hepsi;
    {
        auto& s = sonra_katilacaklar();
        std::lock_guard k(s.kilit);
        hepsi.swap(s.liste);
    }
}

}  // namespace is_parcacigi
