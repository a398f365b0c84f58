// A scripted SRT listener for tests: one UDP socket on 127.0.0.1 that the test drives packet by
// packet, so the caller's exact bytes can be checked and any answer can be given.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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

// Forwards datagrams both ways between the caller and a listener, dropping a seeded share of each.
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
    uint64_t dusen() const { return dusen_; }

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
        while (!dur_) {
            pollfd p[2] = {{on_, POLLIN, 0}, {arka_, POLLIN, 0}};
            if (::poll(p, 2, 20) <= 0) continue;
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
    std::atomic<uint64_t> dusen_{0};
    is_parcacigi::IsParcacigi is_;
};

}  // namespace sinama_srt
