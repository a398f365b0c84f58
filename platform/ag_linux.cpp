#include "platform/ag.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace ag {

IoTuru errno_turu(int e) {
    switch (e) {
        case ECONNREFUSED: return IoTuru::Reddedildi;
        case EAGAIN:
#if EWOULDBLOCK != EAGAIN
        case EWOULDBLOCK:
#endif
            return IoTuru::Bekletir;
        case ETIMEDOUT: return IoTuru::ZamanAsimi;
        case EINTR: return IoTuru::Kesildi;
        default: return IoTuru::Diger;
    }
}

IoTuru cozumleyici_turu(int eai, int sistem_hatasi) {
    switch (eai) {
        case EAI_NONAME:
#ifdef EAI_NODATA
        case EAI_NODATA:
#endif
#ifdef EAI_ADDRFAMILY
        case EAI_ADDRFAMILY:
#endif
        case EAI_AGAIN:
            return IoTuru::Bulunamadi;
        case EAI_SYSTEM: return errno_turu(sistem_hatasi);
        default: return IoTuru::Diger;
    }
}

std::string SoketAdresi::metin() const {
    char ip[INET6_ADDRSTRLEN] = "?";
    if (aile == AF_INET && uzunluk >= sizeof(sockaddr_in)) {
        sockaddr_in a;
        std::memcpy(&a, bayt.data(), sizeof a);
        inet_ntop(AF_INET, &a.sin_addr, ip, sizeof ip);
        return std::string(ip) + ":" + std::to_string(ntohs(a.sin_port));
    }
    if (aile == AF_INET6 && uzunluk >= sizeof(sockaddr_in6)) {
        sockaddr_in6 a;
        std::memcpy(&a, bayt.data(), sizeof a);
        inet_ntop(AF_INET6, &a.sin6_addr, ip, sizeof ip);
        return "[" + std::string(ip) + "]:" + std::to_string(ntohs(a.sin6_port));
    }
    return "?";
}

Sonuc<std::vector<SoketAdresi>, IoTuru> coz(const std::string& sunucu, uint16_t kapi, Tasima tasima) {
    addrinfo ipucu{};
    ipucu.ai_family = AF_UNSPEC;
    ipucu.ai_socktype = tasima == Tasima::Tcp ? SOCK_STREAM : SOCK_DGRAM;
    ipucu.ai_flags = AI_NUMERICSERV;
    addrinfo* sonuc = nullptr;
    const std::string kapi_metni = std::to_string(kapi);
    errno = 0;
    int r = ::getaddrinfo(sunucu.c_str(), kapi_metni.c_str(), &ipucu, &sonuc);
    int sistem = errno;
    if (r != 0) return hata(cozumleyici_turu(r, sistem));
    std::vector<SoketAdresi> adresler;
    for (addrinfo* a = sonuc; a; a = a->ai_next) {
        if (!a->ai_addr || a->ai_addrlen > sizeof(SoketAdresi::bayt)) continue;
        SoketAdresi s;
        std::memcpy(s.bayt.data(), a->ai_addr, a->ai_addrlen);
        s.uzunluk = a->ai_addrlen;
        s.aile = a->ai_family;
        adresler.push_back(s);
    }
    ::freeaddrinfo(sonuc);
    if (adresler.empty()) return hata(IoTuru::Bulunamadi);
    return adresler;
}

bool ip_metni_mi(const std::string& metin) {
    in6_addr a6;
    in_addr a4;
    return inet_pton(AF_INET, metin.c_str(), &a4) == 1 || inet_pton(AF_INET6, metin.c_str(), &a6) == 1;
}

namespace {

bool yerel_ipv4_mu(uint32_t a) {  // host order
    const uint32_t ilk = a >> 24;
    return ilk == 127 || ilk == 0 || (a >> 16) == 0xA9FE;  // 127/8, 0/8, 169.254/16
}

bool yerel_ipv6_mi(const in6_addr& a) {
    const uint8_t* b = a.s6_addr;
    if (IN6_IS_ADDR_V4MAPPED(&a) || IN6_IS_ADDR_V4COMPAT(&a))
        return yerel_ipv4_mu(uint32_t(b[12]) << 24 | uint32_t(b[13]) << 16 | uint32_t(b[14]) << 8 | b[15]);
    return IN6_IS_ADDR_LOOPBACK(&a) || IN6_IS_ADDR_UNSPECIFIED(&a) || IN6_IS_ADDR_LINKLOCAL(&a);
}

}  // namespace

bool yerel_adres_mi(const SoketAdresi& adres) {
    if (adres.aile == AF_INET && adres.uzunluk >= sizeof(sockaddr_in)) {
        sockaddr_in a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        return yerel_ipv4_mu(ntohl(a.sin_addr.s_addr));
    }
    if (adres.aile == AF_INET6 && adres.uzunluk >= sizeof(sockaddr_in6)) {
        sockaddr_in6 a;
        std::memcpy(&a, adres.bayt.data(), sizeof a);
        return yerel_ipv6_mi(a.sin6_addr);
    }
    return false;
}

bool yerel_ip_metni_mi(const std::string& metin) {
    in_addr a4;
    if (inet_pton(AF_INET, metin.c_str(), &a4) == 1) return yerel_ipv4_mu(ntohl(a4.s_addr));
    in6_addr a6;
    return inet_pton(AF_INET6, metin.c_str(), &a6) == 1 && yerel_ipv6_mi(a6);
}

}  // namespace ag
