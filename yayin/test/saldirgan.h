// Test helper: hosts without the stream key that attack the phone input from loopback, each on a
// thread of its own until it is dropped: connections that send the whole handshake (C0, C1, C2) at
// once and connect again as soon as they are closed, and one that completes the handshake, floods
// `connect` commands and never reads.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

#include "yayin/test/rtmp_betigi.h"

namespace saldirgan {

// A connected blocking socket to 127.0.0.1:`kapi` with a short receive time-out, or -1.
inline int baglan(uint16_t kapi) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    timeval t{0, 100000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kapi);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

class ElSikismaSeli {
public:
    ElSikismaSeli(uint16_t kapi, int sayi) {
        rtmp_betigi::Baytlar el = rtmp_betigi::c0c1();
        rtmp_betigi::ekle(el, rtmp_betigi::c2());
        for (int i = 0; i < sayi; ++i)
            is_.emplace_back([this, kapi, el] {
                uint8_t t[4096];
                while (!dur_.load()) {
                    const int fd = baglan(kapi);
                    if (fd < 0) continue;
                    ++baglanti;
                    (void)::send(fd, el.data(), el.size(), MSG_NOSIGNAL);
                    // Reads the answer and waits, until the server closes it.
                    for (;;) {
                        const ssize_t n = ::recv(fd, t, sizeof t, 0);
                        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR) || dur_.load()) break;
                    }
                    ::close(fd);
                }
            });
    }
    ~ElSikismaSeli() {
        dur_.store(true);
        for (auto& t : is_) t.join();
    }
    std::atomic<uint64_t> baglanti{0};

private:
    std::atomic<bool> dur_{false};
    std::vector<std::thread> is_;
};

class OkumayanBaglanti {
public:
    explicit OkumayanBaglanti(uint16_t kapi) {
        rtmp_betigi::Baytlar acilis = rtmp_betigi::c0c1();
        rtmp_betigi::ekle(acilis, rtmp_betigi::c2());
        rtmp_betigi::parca_boyu(acilis);
        rtmp_betigi::Baytlar b;
        for (int i = 0; i < 200; ++i)
            rtmp_betigi::komut(b, 0, {AmfDegeri::metin_("connect"), AmfDegeri::sayi_(1), AmfDegeri::nesne({})});
        // Writes until the socket takes no more, never reads, and comes back when it is closed.
        is_ = std::thread([this, kapi, acilis, b] {
            while (!dur_.load()) {
                const int fd = baglan(kapi);
                if (fd < 0) continue;
                int kucuk = 4096;
                ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &kucuk, sizeof kucuk);
                ++baglanti;
                (void)::send(fd, acilis.data(), acilis.size(), MSG_NOSIGNAL);
                while (!dur_.load()) {
                    if (::send(fd, b.data(), b.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno != EAGAIN) break;
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
                ::close(fd);
            }
        });
    }
    ~OkumayanBaglanti() {
        dur_.store(true);
        is_.join();
    }
    std::atomic<uint64_t> baglanti{0};

private:
    std::atomic<bool> dur_{false};
    std::thread is_;
};

}  // namespace saldirgan
