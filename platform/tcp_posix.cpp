#include "platform/tcp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "ortak/saat.h"

namespace ag {

namespace {

Hata<IoTuru> son_hata() { return hata(errno_turu(errno)); }

timeval zaman(std::chrono::milliseconds sure) {
    timeval t{};
    t.tv_sec = sure.count() / 1000;
    t.tv_usec = (sure.count() % 1000) * 1000;
    return t;
}

// How often a connect in progress looks at its stop question.
constexpr int64_t kDurmaYoklamasiUs = 100'000;

// One non-blocking connect, waited for at most `sure`; -1 with errno set on failure (EINTR when
// `durdu` said stop).
int tek_baglanti(const SoketAdresi& a, std::chrono::milliseconds sure, const std::function<bool()>& durdu) {
    int fd = ::socket(a.aile, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    auto kapat = [&] {
        int e = errno;
        ::close(fd);
        errno = e;
        return -1;
    };
    if (::connect(fd, reinterpret_cast<const sockaddr*>(a.bayt.data()), a.uzunluk) != 0) {
        if (errno != EINPROGRESS) return kapat();
        const int64_t son = saat::simdi_us() + int64_t(sure.count()) * 1000;
        for (;;) {
            const int64_t kalan = son - saat::simdi_us();
            if (kalan <= 0) {
                errno = ETIMEDOUT;
                return kapat();
            }
            if (durdu && durdu()) {
                errno = EINTR;
                return kapat();
            }
            const int64_t dilim = durdu ? std::min(kalan, kDurmaYoklamasiUs) : kalan;
            pollfd p{fd, POLLOUT, 0};
            int r = ::poll(&p, 1, int((dilim + 999) / 1000));
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return kapat();
            if (r == 0) continue;
            int hata_no = 0;
            socklen_t l = sizeof hata_no;
            if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &hata_no, &l) != 0) return kapat();
            if (hata_no != 0) {
                errno = hata_no;
                return kapat();
            }
            break;
        }
    }
    int bayrak = ::fcntl(fd, F_GETFL);
    if (bayrak < 0 || ::fcntl(fd, F_SETFL, bayrak & ~O_NONBLOCK) != 0) return kapat();
    return fd;
}

}  // namespace

TcpSoketi::~TcpSoketi() {
    if (fd_ >= 0) ::close(fd_);
}

Sonuc<size_t, IoTuru> TcpSoketi::oku(uint8_t* hedef, size_t n) {
    ssize_t r = ::recv(fd_, hedef, n, 0);
    if (r < 0) {
        hata_no_ = errno;
        return son_hata();
    }
    return size_t(r);
}

Sonuc<void, IoTuru> TcpSoketi::yaz(std::span<const uint8_t> veri) {
    size_t yazilan = 0;
    while (yazilan < veri.size()) {
        ssize_t r = ::send(fd_, veri.data() + yazilan, veri.size() - yazilan, MSG_NOSIGNAL);
        if (r < 0) {
            if (errno == EINTR) continue;
            hata_no_ = errno;
            return son_hata();
        }
        yazilan += size_t(r);
    }
    return {};
}

void TcpSoketi::duzgun_kapat(std::chrono::milliseconds sure) {
    if (fd_ < 0) return;
    ::shutdown(fd_, SHUT_WR);
    const int64_t son = saat::simdi_us() + int64_t(sure.count()) * 1000;
    uint8_t cop[4096];
    for (;;) {
        const int64_t kalan = son - saat::simdi_us();
        if (kalan <= 0) break;
        pollfd p{fd_, POLLIN, 0};
        int r = ::poll(&p, 1, int((kalan + 999) / 1000));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) break;
        ssize_t n = ::recv(fd_, cop, sizeof cop, MSG_DONTWAIT);
        if (n == 0) break;
        if (n < 0 && errno != EAGAIN && errno != EINTR) break;
    }
    ::close(fd_);
    fd_ = -1;
}

Sonuc<void, IoTuru> TcpSoketi::gecikmesiz() {
    int bir = 1;
    if (::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &bir, sizeof bir) != 0) return son_hata();
    return {};
}

Sonuc<void, IoTuru> TcpSoketi::alma_zaman_asimi(std::chrono::milliseconds sure) {
    timeval t = zaman(sure);
    if (::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t) != 0) return son_hata();
    return {};
}

Sonuc<void, IoTuru> TcpSoketi::gonderme_zaman_asimi(std::chrono::milliseconds sure) {
    timeval t = zaman(sure);
    if (::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &t, sizeof t) != 0) return son_hata();
    return {};
}

Sonuc<void, IoTuru> TcpSoketi::bloklamasiz() {
    const int bayrak = ::fcntl(fd_, F_GETFL);
    if (bayrak < 0 || ::fcntl(fd_, F_SETFL, bayrak | O_NONBLOCK) != 0) return son_hata();
    return {};
}

Sonuc<size_t, IoTuru> TcpSoketi::yazabildigini_yaz(std::span<const uint8_t> veri) {
    for (;;) {
        const ssize_t r = ::send(fd_, veri.data(), veri.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r >= 0) return size_t(r);
        if (errno == EINTR) continue;
        if (errno == EAGAIN || errno == EWOULDBLOCK) return size_t(0);
        hata_no_ = errno;
        return son_hata();
    }
}

SoketAdresi TcpSoketi::karsi_adres() const {
    SoketAdresi a;
    socklen_t l = sizeof a.bayt;
    if (::getpeername(fd_, reinterpret_cast<sockaddr*>(a.bayt.data()), &l) != 0) return {};
    a.uzunluk = l;
    a.aile = reinterpret_cast<const sockaddr*>(a.bayt.data())->sa_family;
    return a;
}

Sonuc<std::unique_ptr<TcpSoketi>, IoTuru> tcp_baglan(const std::vector<SoketAdresi>& adresler,
                                                      std::chrono::milliseconds sure,
                                                      const std::function<bool()>& durdu) {
    IoTuru son = IoTuru::Bulunamadi;
    for (const auto& a : adresler) {
        if (durdu && durdu()) return hata(IoTuru::Kesildi);
        int fd = tek_baglanti(a, sure, durdu);
        if (fd >= 0) return std::make_unique<TcpSoketi>(fd);
        son = errno_turu(errno);
    }
    return hata(son);
}

Sonuc<std::unique_ptr<TcpDinleyici>, int> TcpDinleyici::ac(uint16_t kapi, bool yalniz_yerel) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return hata(errno);
    auto kapat = [&] {
        int e = errno;
        ::close(fd);
        return hata(e);
    };
    // Without it a port whose last connection we closed stays unbindable through TIME_WAIT; a port
    // another socket listens on is still refused.
    int bir = 1;
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir) != 0) return kapat();
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(kapi);
    a.sin_addr.s_addr = htonl(yalniz_yerel ? INADDR_LOOPBACK : INADDR_ANY);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return kapat();
    if (::listen(fd, 128) != 0) return kapat();
    socklen_t l = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
    return std::unique_ptr<TcpDinleyici>(new TcpDinleyici(fd, ntohs(a.sin_port)));
}

TcpDinleyici::~TcpDinleyici() { ::close(fd_); }

Sonuc<std::unique_ptr<TcpSoketi>, int> TcpDinleyici::kabul_et(std::chrono::milliseconds sure) {
    pollfd p{fd_, POLLIN, 0};
    int r = ::poll(&p, 1, int(sure.count()));
    if (r < 0 && errno != EINTR) return hata(errno);
    if (r <= 0) return std::unique_ptr<TcpSoketi>();
    int fd = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) {
        if (errno == EAGAIN || errno == EINTR || errno == ECONNABORTED) return std::unique_ptr<TcpSoketi>();
        return hata(errno);
    }
    return std::make_unique<TcpSoketi>(fd);
}

std::vector<Hazirlik> hazir_olanlar(std::span<const SoketIlgisi> soketler, const TcpDinleyici* dinleyici,
                                    std::chrono::milliseconds sure) {
    std::vector<pollfd> p;
    p.reserve(soketler.size() + 1);
    for (const SoketIlgisi& s : soketler)
        p.push_back({s.soket->tanitici(), short((s.okumak ? POLLIN : 0) | (s.yazmak ? POLLOUT : 0)), 0});
    p.push_back({dinleyici ? dinleyici->tanitici() : -1, POLLIN, 0});  // a negative descriptor is skipped
    const int r = ::poll(p.data(), nfds_t(p.size()), int(sure.count()));
    std::vector<Hazirlik> hazir(p.size());
    if (r <= 0) return hazir;
    for (size_t i = 0; i < p.size(); ++i) {
        const short e = p[i].revents;
        hazir[i].okunur = (e & (POLLIN | POLLERR | POLLHUP | POLLNVAL)) != 0;
        hazir[i].yazilir = (e & (POLLOUT | POLLERR | POLLHUP | POLLNVAL)) != 0;
    }
    return hazir;
}

std::string hata_metni(int hata_no) {
    char t[256];
    // The GNU strerror_r returns the text, which may or may not be in `t`.
    return std::string(::strerror_r(hata_no, t, sizeof t));
}

}  // namespace ag
