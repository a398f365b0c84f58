#include "platform/udp.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace udp {
namespace {

UdpHatasi sistem_hatasi(int e) { return UdpHatasi{ag::errno_turu(e), e}; }

}  // namespace

std::string UdpHatasi::metin() const {
    if (sistem_kodu == 0) return "?";
    char tampon[256];
    return std::string(strerror_r(sistem_kodu, tampon, sizeof tampon));
}

UdpSoketi::UdpSoketi(UdpSoketi&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
UdpSoketi& UdpSoketi::operator=(UdpSoketi&& o) noexcept {
    if (this != &o) {
        kapat();
        fd_ = o.fd_;
        o.fd_ = -1;
    }
    return *this;
}
UdpSoketi::~UdpSoketi() { kapat(); }

void UdpSoketi::kapat() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

Sonuc<UdpSoketi, UdpHatasi> UdpSoketi::baglan(const ag::SoketAdresi& karsi) {
    const int aile = karsi.aile == AF_INET6 ? AF_INET6 : AF_INET;
    int fd = ::socket(aile, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) return hata(sistem_hatasi(errno));
    UdpSoketi s(fd);
    sockaddr_storage yerel{};
    socklen_t yerel_boy;
    if (aile == AF_INET6) {
        auto* a = reinterpret_cast<sockaddr_in6*>(&yerel);
        a->sin6_family = AF_INET6;
        a->sin6_addr = in6addr_any;
        yerel_boy = sizeof(sockaddr_in6);
    } else {
        auto* a = reinterpret_cast<sockaddr_in*>(&yerel);
        a->sin_family = AF_INET;
        a->sin_addr.s_addr = htonl(INADDR_ANY);
        yerel_boy = sizeof(sockaddr_in);
    }
    if (::bind(fd, reinterpret_cast<sockaddr*>(&yerel), yerel_boy) != 0) return hata(sistem_hatasi(errno));
    if (::connect(fd, reinterpret_cast<const sockaddr*>(karsi.bayt.data()), karsi.uzunluk) != 0)
        return hata(sistem_hatasi(errno));
    // Room for a burst of a large key frame at high bitrates.
    int boy = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &boy, sizeof boy);
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &boy, sizeof boy);
    return s;
}

Sonuc<UdpSoketi, UdpHatasi> UdpSoketi::dinle(uint16_t kapi, bool yalniz_yerel) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP);
    if (fd < 0) return hata(sistem_hatasi(errno));
    UdpSoketi s(fd);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(yalniz_yerel ? INADDR_LOOPBACK : INADDR_ANY);
    a.sin_port = htons(kapi);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return hata(sistem_hatasi(errno));
    int boy = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &boy, sizeof boy);
    return s;
}

Sonuc<void, UdpHatasi> UdpSoketi::bloklamasiz_yap() {
    const int bayraklar = ::fcntl(fd_, F_GETFL);
    if (bayraklar < 0 || ::fcntl(fd_, F_SETFL, bayraklar | O_NONBLOCK) != 0) return hata(sistem_hatasi(errno));
    return {};
}

Sonuc<void, UdpHatasi> UdpSoketi::alma_suresi_koy(int ms) {
    timeval tv{};
    tv.tv_sec = ms / 1000;
    tv.tv_usec = (ms % 1000) * 1000;
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) != 0) return hata(sistem_hatasi(errno));
    return {};
}

Sonuc<void, UdpHatasi> UdpSoketi::gonder(std::span<const uint8_t> veri) {
    for (;;) {
        ssize_t r = ::send(fd_, veri.data(), veri.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (r >= 0) return {};
        if (errno == EINTR) continue;
        return hata(sistem_hatasi(errno));
    }
}

Sonuc<void, UdpHatasi> UdpSoketi::gonder(std::span<const uint8_t> veri, const ag::SoketAdresi& hedef) {
    for (;;) {
        ssize_t r = ::sendto(fd_, veri.data(), veri.size(), MSG_DONTWAIT | MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(hedef.bayt.data()), hedef.uzunluk);
        if (r >= 0) return {};
        if (errno == EINTR) continue;
        return hata(sistem_hatasi(errno));
    }
}

Sonuc<Alinan, UdpHatasi> UdpSoketi::al(std::span<uint8_t> tampon, int bekleme_ms) {
    int bayrak = 0;
    if (bekleme_ms >= 0) {
        bayrak = MSG_DONTWAIT;
        if (bekleme_ms > 0) {
            pollfd p{fd_, POLLIN, 0};
            int r;
            do r = ::poll(&p, 1, bekleme_ms);
            while (r < 0 && errno == EINTR);  // a signal does not end the wait early in practice
            if (r < 0) return hata(sistem_hatasi(errno));
            if (r == 0) return hata(UdpHatasi{ag::IoTuru::ZamanAsimi, 0});
        }
    }
    Alinan a;
    sockaddr_storage kimden{};
    socklen_t boy = sizeof kimden;
    for (;;) {
        ssize_t r = ::recvfrom(fd_, tampon.data(), tampon.size(), bayrak, reinterpret_cast<sockaddr*>(&kimden), &boy);
        if (r >= 0) {
            a.boy = size_t(r);
            break;
        }
        if (errno == EINTR) continue;
        return hata(sistem_hatasi(errno));
    }
    if (boy > 0 && boy <= a.kimden.bayt.size()) {
        std::memcpy(a.kimden.bayt.data(), &kimden, boy);
        a.kimden.uzunluk = boy;
        a.kimden.aile = kimden.ss_family;
    }
    return a;
}

uint16_t UdpSoketi::yerel_kapi() const {
    sockaddr_storage a{};
    socklen_t boy = sizeof a;
    if (::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &boy) != 0) return 0;
    if (a.ss_family == AF_INET) return ntohs(reinterpret_cast<sockaddr_in*>(&a)->sin_port);
    if (a.ss_family == AF_INET6) return ntohs(reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
    return 0;
}

std::vector<uint8_t> ip_baytlari(const ag::SoketAdresi& adres) {
    if (adres.aile == AF_INET && adres.uzunluk >= sizeof(sockaddr_in)) {
        sockaddr_in a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        const auto* p = reinterpret_cast<const uint8_t*>(&a.sin_addr);
        return {p, p + 4};
    }
    if (adres.aile == AF_INET6 && adres.uzunluk >= sizeof(sockaddr_in6)) {
        sockaddr_in6 a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        const auto* p = reinterpret_cast<const uint8_t*>(&a.sin6_addr);
        return {p, p + 16};
    }
    return {};
}

uint16_t kapi(const ag::SoketAdresi& adres) {
    if (adres.aile == AF_INET && adres.uzunluk >= sizeof(sockaddr_in)) {
        sockaddr_in a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        return ntohs(a.sin_port);
    }
    if (adres.aile == AF_INET6 && adres.uzunluk >= sizeof(sockaddr_in6)) {
        sockaddr_in6 a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        return ntohs(a.sin6_port);
    }
    return 0;
}

}  // namespace udp
