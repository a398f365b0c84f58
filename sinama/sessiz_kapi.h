// A destination that never answers, for the stream's stop while it is still connecting: a TCP
// listener on 127.0.0.1 (the system completes the connection, nobody reads or writes), or a bound
// UDP port whose datagrams wait unread. The port is chosen by the system.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace sinama {

class SessizKapi {
public:
    explicit SessizKapi(bool udp) {
        fd_ = ::socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
        if (!udp && ::listen(fd_, 16) != 0) return;
        socklen_t l = sizeof a;
        if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l) == 0) kapi_ = ntohs(a.sin_port);
    }
    ~SessizKapi() {
        if (fd_ >= 0) ::close(fd_);
    }
    SessizKapi(const SessizKapi&) = delete;
    SessizKapi& operator=(const SessizKapi&) = delete;
    // 0 when the socket could not be set up.
    int kapi() const { return kapi_; }
    // True once something came within `ms`: a connection waits, or a datagram.
    bool bir_sey_geldi(int ms) const {
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, ms) == 1;
    }

private:
    int fd_ = -1;
    int kapi_ = 0;
};

}  // namespace sinama
