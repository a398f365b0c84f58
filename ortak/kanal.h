// Channels between threads: unbounded multi-producer, bounded, and rendezvous (a send waits until
// the receiver has taken the value). Work, commands and results travel over them; pictures never do
// (they go through frame slots).
//
// A channel closes when its receiver is gone or its last sender is gone. Values sent before the last
// sender went are still drained by the receiver. A send that cannot deliver hands the value back.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "ortak/sonuc.h"

namespace kanal {

enum class GondermeHatasi { Dolu, Kapali };

// A value that could not be sent, with the reason.
template <class T>
struct Gonderilemedi {
    GondermeHatasi neden;
    T deger;
};

namespace ic {

template <class T>
struct Durum {
    std::mutex kilit;
    std::condition_variable alici_bekliyor;      // values arrived or the channel closed
    std::condition_variable gonderici_bekliyor;  // room, a take, or the receiver went
    std::deque<std::pair<uint64_t, T>> kuyruk;    // (ticket, value)
    size_t sinir = 0;                             // 0: unbounded (unless bulusma)
    bool bulusma = false;
    size_t gonderici_sayisi = 0;
    bool alici_var = true;
    uint64_t gonderilen = 0;  // tickets handed out
    uint64_t alinan = 0;      // highest ticket taken
    size_t bekleyen_alici = 0;

    bool dolu() const {
        if (bulusma) return kuyruk.size() >= bekleyen_alici;
        return sinir != 0 && kuyruk.size() >= sinir;
    }
};

}  // namespace ic

template <class T>
class Alici;

template <class T>
class Gonderici {
public:
    Gonderici() = default;
    explicit Gonderici(std::shared_ptr<ic::Durum<T>> d) : d_(std::move(d)) { ekle(); }
    Gonderici(const Gonderici& o) : d_(o.d_) { ekle(); }
    Gonderici(Gonderici&& o) noexcept : d_(std::move(o.d_)) {}
    Gonderici& operator=(Gonderici o) noexcept {
        std::swap(d_, o.d_);
        return *this;
    }
    ~Gonderici() { birak(); }

    // Sends, waiting for room on a bounded channel and for the take on a rendezvous one.
    Sonuc<void, Gonderilemedi<T>> gonder(T deger) {
        if (!d_) return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, std::move(deger)});
        std::unique_lock k(d_->kilit);
        if (!d_->bulusma) {
            d_->gonderici_bekliyor.wait(k, [&] { return !d_->alici_var || !d_->dolu(); });
            if (!d_->alici_var) return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, std::move(deger)});
            d_->kuyruk.emplace_back(++d_->gonderilen, std::move(deger));
            k.unlock();
            d_->alici_bekliyor.notify_one();
            return {};
        }
        if (!d_->alici_var) return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, std::move(deger)});
        const uint64_t bilet = ++d_->gonderilen;
        d_->kuyruk.emplace_back(bilet, std::move(deger));
        d_->alici_bekliyor.notify_one();
        d_->gonderici_bekliyor.wait(k, [&] { return !d_->alici_var || d_->alinan >= bilet; });
        if (d_->alinan >= bilet) return {};
        return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, geri_al(bilet)});
    }

    // Sends only if it can without waiting: full and closed are told apart.
    Sonuc<void, Gonderilemedi<T>> dene_gonder(T deger) {
        if (!d_) return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, std::move(deger)});
        std::unique_lock k(d_->kilit);
        if (!d_->alici_var) return hata(Gonderilemedi<T>{GondermeHatasi::Kapali, std::move(deger)});
        if (d_->dolu()) return hata(Gonderilemedi<T>{GondermeHatasi::Dolu, std::move(deger)});
        d_->kuyruk.emplace_back(++d_->gonderilen, std::move(deger));
        k.unlock();
        d_->alici_bekliyor.notify_one();
        return {};
    }

    // True once the receiver is gone.
    bool kapali() const {
        if (!d_) return true;
        std::lock_guard k(d_->kilit);
        return !d_->alici_var;
    }

    bool gecerli() const { return d_ != nullptr; }

private:
    void ekle() {
        if (!d_) return;
        std::lock_guard k(d_->kilit);
        ++d_->gonderici_sayisi;
    }
    void birak() {
        if (!d_) return;
        bool son;
        {
            std::lock_guard k(d_->kilit);
            son = --d_->gonderici_sayisi == 0;
        }
        if (son) d_->alici_bekliyor.notify_all();
        d_.reset();
    }
    T geri_al(uint64_t bilet) {
        for (auto it = d_->kuyruk.begin(); it != d_->kuyruk.end(); ++it) {
            if (it->first == bilet) {
                T t = std::move(it->second);
                d_->kuyruk.erase(it);
                return t;
            }
        }
        return T{};  // unreachable: a value is either taken or still queued
    }

    std::shared_ptr<ic::Durum<T>> d_;
};

template <class T>
class Alici {
public:
    Alici() = default;
    explicit Alici(std::shared_ptr<ic::Durum<T>> d) : d_(std::move(d)) {}
    Alici(Alici&&) noexcept = default;
    Alici& operator=(Alici&& o) noexcept {
        if (this != &o) {
            birak();
            d_ = std::move(o.d_);
        }
        return *this;
    }
    Alici(const Alici&) = delete;
    Alici& operator=(const Alici&) = delete;
    ~Alici() { birak(); }

    // Waits for a value; none once every sender is gone and the queue is drained.
    std::optional<T> al() {
        if (!d_) return std::nullopt;
        std::unique_lock k(d_->kilit);
        ++d_->bekleyen_alici;
        d_->gonderici_bekliyor.notify_all();
        d_->alici_bekliyor.wait(k, [&] { return !d_->kuyruk.empty() || d_->gonderici_sayisi == 0; });
        --d_->bekleyen_alici;
        return cek(k);
    }

    // Waits at most `sure`; none on time-out or when closed and drained (`kapandi` tells which).
    template <class Rep, class Period>
    std::optional<T> al(std::chrono::duration<Rep, Period> sure) {
        if (!d_) return std::nullopt;
        std::unique_lock k(d_->kilit);
        ++d_->bekleyen_alici;
        d_->gonderici_bekliyor.notify_all();
        d_->alici_bekliyor.wait_for(k, sure, [&] { return !d_->kuyruk.empty() || d_->gonderici_sayisi == 0; });
        --d_->bekleyen_alici;
        return cek(k);
    }

    // Takes a waiting value without blocking.
    std::optional<T> dene_al() {
        if (!d_) return std::nullopt;
        std::unique_lock k(d_->kilit);
        return cek(k);
    }

    // Every sender is gone and nothing is left to take.
    bool kapandi() const {
        if (!d_) return true;
        std::lock_guard k(d_->kilit);
        return d_->gonderici_sayisi == 0 && d_->kuyruk.empty();
    }

    size_t bekleyen() const {
        if (!d_) return 0;
        std::lock_guard k(d_->kilit);
        return d_->kuyruk.size();
    }

    bool gecerli() const { return d_ != nullptr; }

private:
    std::optional<T> cek(std::unique_lock<std::mutex>& k) {
        if (d_->kuyruk.empty()) return std::nullopt;
        auto [bilet, deger] = std::move(d_->kuyruk.front());
        d_->kuyruk.pop_front();
        if (bilet > d_->alinan) d_->alinan = bilet;
        k.unlock();
        d_->gonderici_bekliyor.notify_all();
        return std::optional<T>(std::move(deger));
    }
    void birak() {
        if (!d_) return;
        {
            std::lock_guard k(d_->kilit);
            d_->alici_var = false;
            if (!d_->bulusma) d_->kuyruk.clear();
        }
        d_->gonderici_bekliyor.notify_all();
        d_.reset();
    }

    std::shared_ptr<ic::Durum<T>> d_;
};

template <class T>
using Kanal = std::pair<Gonderici<T>, Alici<T>>;

// Unbounded multi-producer channel: a send never waits.
template <class T>
Kanal<T> sinirsiz() {
    auto d = std::make_shared<ic::Durum<T>>();
    return {Gonderici<T>(d), Alici<T>(d)};
}

// Bounded channel: a send waits while `sinir` values are queued; `dene_gonder` says Dolu instead.
template <class T>
Kanal<T> sinirli(size_t sinir) {
    auto d = std::make_shared<ic::Durum<T>>();
    d->sinir = sinir == 0 ? 1 : sinir;
    return {Gonderici<T>(d), Alici<T>(d)};
}

// Rendezvous channel: a send returns once the receiver has taken the value.
template <class T>
Kanal<T> bulusma() {
    auto d = std::make_shared<ic::Durum<T>>();
    d->bulusma = true;
    return {Gonderici<T>(d), Alici<T>(d)};
}

}  // namespace kanal
