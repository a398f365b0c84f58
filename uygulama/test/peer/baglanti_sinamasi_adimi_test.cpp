// The connection test a destination card asks for, through the request applier against real
// servers: nginx with its RTMP module answers; a TCP listener that never speaks runs the probe into
// its time limit.
#include <gtest/gtest.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "uygulama/src/durum/uygulama_durumu.h"
#include "uygulama/src/uygulayici/uygula.h"

namespace {

using namespace std::chrono_literals;

// Starts the test of `adres` and applies frames until its result is no longer "running".
std::optional<SinamaSonucu> sina(UygulamaDurumu& d, const std::string& adres, std::chrono::seconds sinir) {
    auto id = hedef_ekle(d.hedefler, "", adres);
    EXPECT_TRUE(id.tamam());
    d.hedef_sayfasi.bekleyen_sinama = *id;
    arayuz_isteklerini_uygula(d, {});
    EXPECT_EQ(d.sinama_sonuclari.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<SinamaSonucu::Sinaniyor>(d.sinama_sonuclari.back().second.deger));
    const bool bitti = sinama::bekle(
        [&] {
            arayuz_isteklerini_uygula(d, {});
            return !std::holds_alternative<SinamaSonucu::Sinaniyor>(d.sinama_sonuclari.back().second.deger);
        },
        sinir);
    if (!bitti) return std::nullopt;
    return d.sinama_sonuclari.back().second;
}

TEST(BaglantiSinamasiAdimi, NginxeUlasilir) {
    SINAMA_NGINX_GEREKLI();
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    UygulamaDurumu d;
    auto s = sina(d, nginx->adres(), 15s);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(std::holds_alternative<SinamaSonucu::Ulasildi>(s->deger))
        << std::get<SinamaSonucu::Hata>(s->deger).metin;
}

TEST(BaglantiSinamasiAdimi, SessizSunucudaSureDolar) {
    const int soket = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(soket, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(soket, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    ASSERT_EQ(::listen(soket, 4), 0);
    socklen_t n = sizeof a;
    ::getsockname(soket, reinterpret_cast<sockaddr*>(&a), &n);
    UygulamaDurumu d;
    const auto bas = std::chrono::steady_clock::now();
    auto s = sina(d, "rtmp://127.0.0.1:" + std::to_string(ntohs(a.sin_port)) + "/live", 20s);
    const auto sure = std::chrono::steady_clock::now() - bas;
    ::close(soket);
    ASSERT_TRUE(s.has_value());
    EXPECT_TRUE(std::holds_alternative<SinamaSonucu::Hata>(s->deger));
    EXPECT_GE(sure, 9s);
}

}  // namespace
