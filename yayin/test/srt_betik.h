// A scripted SRT listener for tests: one UDP socket on 127.0.0.1 that the test drives packet by
// packet, so the caller's exact bytes can be checked and any answer can be given.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <random>
#include <optional>
#include <vector>

#include "ortak/is_parcacigi.h"
#include "platform/ag.h"
#include "yayin/srt_paket.h"

namespace sinama_srt {

// An IPv4 socket address (127.0.0.1 unless another address is given).
inline ag::SoketAdresi yerel_adres(uint16_t kapi, uint32_t ip = INADDR_LOOPBACK) {
    ag::SoketAdresi s;
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(ip);
    a.sin_port = htons(kapi);
    std::memcpy(s.bayt.data(), &a, sizeof a);
    s.uzunluk = sizeof a;
    s.aile = AF_INET;
    return s;
}

class BetikliDinleyici {
public:
    BetikliDinleyici() {
        fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t l = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        kapi_ = ntohs(a.sin_port);
    }
    ~BetikliDinleyici() { ::close(fd_); }

    uint16_t kapi() const { return kapi_; }

    ag::SoketAdresi adres() const { return yerel_adres(kapi_); }

    // The next datagram within `ms`, remembering its sender for `gonder`.
    std::optional<srt::Bayt> al(int ms = 2000) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) return std::nullopt;
        srt::Bayt b(2048);
        socklen_t l = sizeof karsi_;
        ssize_t r = ::recvfrom(fd_, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&karsi_), &l);
        if (r < 0) return std::nullopt;
        b.resize(size_t(r));
        return b;
    }

    // The next control packet of type `tur` within `ms`, skipping others.
    std::optional<srt::Bayt> denetim_al(uint16_t tur, int ms = 2000) {
        for (;;) {
            auto b = al(ms);
            if (!b) return std::nullopt;
            if (b->size() >= 16 && ((*b)[0] & 0x80) && (((*b)[0] & 0x7F) << 8 | (*b)[1]) == tur) return b;
        }
    }

    void gonder(const srt::Bayt& b) {
        ::sendto(fd_, b.data(), b.size(), 0, reinterpret_cast<const sockaddr*>(&karsi_), sizeof karsi_);
    }

    // Answers an induction as a version-5 listener would.
    void tanismayi_yanitla(uint32_t cerez = 0x1234567, uint32_t soket = 0x2222, uint32_t surum = 5,
                           uint16_t uzanti = srt::kSrtSihri) {
        auto istek = srt::el_sikisma_coz(*son_el_sikisma_);
        srt::ElSikisma y;
        y.surum = surum;
        y.uzanti = uzanti;
        y.ilk_sira = istek->ilk_sira;
        y.tur = srt::kTanisma;
        y.soket_kimligi = soket;
        y.cerez = cerez;
        gonder(srt::el_sikisma_paketi(y, 0, istek->soket_kimligi, {}));
    }

    std::optional<srt::ElSikisma> el_sikisma_al(int ms = 2000) {
        auto b = denetim_al(srt::kElSikisma, ms);
        if (!b) return std::nullopt;
        son_el_sikisma_ = *b;
        return srt::el_sikisma_coz(*b);
    }

    const srt::Bayt& son_el_sikisma() const { return *son_el_sikisma_; }

private:
    int fd_ = -1;
    uint16_t kapi_ = 0;
    sockaddr_in karsi_{};
    std::optional<srt::Bayt> son_el_sikisma_;
};

// Forwards datagrams both ways between the caller and a listener, dropping a seeded share of each;
// it can also stall the caller's packets now and then, as a mobile network does.
class KayipliVekil {
public:
    KayipliVekil(int hedef_kapi, double oran, uint32_t tohum) : oran_(oran), rasgele_(tohum) {
        on_ = soket(0);
        arka_ = soket(0);
        hedef_.sin_family = AF_INET;
        hedef_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        hedef_.sin_port = htons(uint16_t(hedef_kapi));
        sockaddr_in a{};
        socklen_t l = sizeof a;
        ::getsockname(on_, reinterpret_cast<sockaddr*>(&a), &l);
        kapi_ = ntohs(a.sin_port);
        is_ = is_parcacigi::baslat("srt-vekil", [this] { calis(); });
    }
    ~KayipliVekil() {
        dur_ = true;
        is_.katil();
        ::close(on_);
        ::close(arka_);
    }
    int kapi() const { return kapi_; }
    // Stops forwarding altogether (a peer gone silent).
    void sustur() { sessiz_ = true; }
    // From now on, the last `takilma_ms` of every `aralik_ms` (counted from the caller's first packet
    // after this call) holds the caller's packets, which then go on at once, in order.
    void takil(int takilma_ms, int aralik_ms) {
        aralik_us_ = int64_t(aralik_ms) * 1000;
        takilma_us_ = int64_t(takilma_ms) * 1000;
    }
    uint64_t dusen() const { return dusen_; }
    // Stalls that held at least one packet.
    uint64_t takilma_sayisi() const { return takilma_sayisi_; }

private:
    static int soket(int kapi) {
        int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(kapi));
        ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        int boy = 8 << 20;
        ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &boy, sizeof boy);
        return s;
    }
    void calis() {
        uint8_t t[2048];
        sockaddr_in arayan{};
        bool arayan_var = false;
        std::vector<std::vector<uint8_t>> tutulan;
        int64_t ilk_us = -1;
        const auto simdi_us = [] {
            return std::chrono::duration_cast<std::chrono::microseconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                .count();
        };
        const auto takili = [&](int64_t an) {
            const int64_t aralik = aralik_us_, takilma = takilma_us_;
            if (takilma <= 0 || ilk_us < 0) return false;
            return (an - ilk_us) % aralik >= aralik - takilma;
        };
        while (!dur_) {
            if (!tutulan.empty() && !takili(simdi_us())) {
                for (const auto& b : tutulan)
                    ::sendto(arka_, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&hedef_), sizeof hedef_);
                tutulan.clear();
            }
            pollfd p[2] = {{on_, POLLIN, 0}, {arka_, POLLIN, 0}};
            if (::poll(p, 2, takilma_us_ > 0 ? 2 : 20) <= 0) continue;
            for (int i = 0; i < 2; ++i) {
                if (!(p[i].revents & POLLIN)) continue;
                sockaddr_in kimden{};
                socklen_t l = sizeof kimden;
                ssize_t n = ::recvfrom(p[i].fd, t, sizeof t, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&kimden), &l);
                if (n < 0) continue;
                if (i == 0) {
                    arayan = kimden;
                    arayan_var = true;
                }
                if (sessiz_) continue;
                if (std::uniform_real_distribution<double>(0, 1)(rasgele_) < oran_) {
                    ++dusen_;
                    continue;
                }
                if (i == 0 && takilma_us_ > 0) {
                    const int64_t an = simdi_us();
                    if (ilk_us < 0) ilk_us = an;
                    if (takili(an)) {
                        if (tutulan.empty()) ++takilma_sayisi_;
                        tutulan.emplace_back(t, t + n);
                        continue;
                    }
                }
                if (i == 0) ::sendto(arka_, t, size_t(n), 0, reinterpret_cast<sockaddr*>(&hedef_), sizeof hedef_);
                else if (arayan_var) ::sendto(on_, t, size_t(n), 0, reinterpret_cast<sockaddr*>(&arayan), sizeof arayan);
            }
        }
    }

    int on_ = -1, arka_ = -1, kapi_ = 0;
    sockaddr_in hedef_{};
    double oran_;
    std::mt19937 rasgele_;
    std::atomic<bool> dur_{false}, sessiz_{false};
    std::atomic<uint64_t> dusen_{0}, takilma_sayisi_{0};
    std::atomic<int64_t> aralik_us_{0}, takilma_us_{0};
    is_parcacigi::IsParcacigi is_;
};

}  // namespace sinama_srt
