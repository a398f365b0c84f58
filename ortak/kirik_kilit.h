// A mutex that remembers being broken: when an exception unwinds through a guard that holds it, the
// lock is marked broken and stays so. Shared records whose rules say what to do on a broken lock
// (readers get silence or defaults, writers skip) hold one of these instead of a bare std::mutex.
// Any thread may use it.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

class KirikKilit {
public:
    // Holds the mutex for its lifetime. Marks the lock broken when it is destroyed by an exception
    // that was thrown after it was taken.
    class Bekci {
    public:
        explicit Bekci(KirikKilit& k) : k_(&k), istisna_(std::uncaught_exceptions()) { k_->m_.lock(); }
        Bekci(Bekci&& o) noexcept : k_(std::exchange(o.k_, nullptr)), istisna_(o.istisna_) {}
        Bekci(const Bekci&) = delete;
        Bekci& operator=(const Bekci&) = delete;
        Bekci& operator=(Bekci&&) = delete;
        ~Bekci() {
            if (!k_) return;
            if (std::uncaught_exceptions() > istisna_) k_->kirik_.store(true);
            k_->m_.unlock();
        }

        // True when the lock was broken before this guard took it (or broke while it held it).
        bool kirik() const { return k_->kirik_.load(); }

    private:
        KirikKilit* k_;
        int istisna_;
    };

    KirikKilit() = default;
    KirikKilit(const KirikKilit&) = delete;
    KirikKilit& operator=(const KirikKilit&) = delete;

    [[nodiscard]] Bekci kilitle() { return Bekci(*this); }
    bool kirik() const { return kirik_.load(); }
    // Marks the lock broken by hand (an operation that failed part-way without throwing).
    void kir() { kirik_.store(true); }

private:
    std::mutex m_;
    std::atomic<bool> kirik_{false};
};

// A value that is only reached through a KirikKilit.
template <class T>
class KirikKilitli {
public:
    class Erisim {
    public:
        Erisim(KirikKilit::Bekci b, T& d) : b_(std::move(b)), d_(&d) {}
        bool kirik() const { return b_.kirik(); }
        T& operator*() { return *d_; }
        T* operator->() { return d_; }

    private:
        KirikKilit::Bekci b_;
        T* d_;
    };

    KirikKilitli() = default;
    explicit KirikKilitli(T d) : d_(std::move(d)) {}

    [[nodiscard]] Erisim kilitle() { return Erisim(k_.kilitle(), d_); }
    bool kirik() const { return k_.kirik(); }
    void kir() { k_.kir(); }

private:
    KirikKilit k_;
    T d_{};
};
