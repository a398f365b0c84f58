// Picture addresses named by a match server elsewhere, fetched the way the image downloader does
// (every hop checked, every connection's address checked) against the fake server over TLS standing
// in for that server: an address and redirects that lead to this computer or its link are refused
// before any connection reaches a listener there, and the refusal says which check stopped it.
#include <gtest/gtest.h>

#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "kimlik/gorsel.h"
#include "kimlik/sunucu/istemci.h"
#include "kimlik/sunucu/yonlendirmeli_getir.h"
#include "platform/ag.h"
#include "sinama/sahte_sunucu_suiti.h"

namespace {

using namespace std::chrono_literals;

class GorselAdresi : public sinama::SahteSunucuSuiti<GorselAdresi> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.tls = true;
        return a;
    }
};

// A listener on a loopback address that counts the connections that reach it.
struct Dinleyici {
    int fd = -1;
    uint16_t kapi = 0;
    explicit Dinleyici(int aile) {
        fd = ::socket(aile, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        sockaddr_storage a{};
        socklen_t l;
        if (aile == AF_INET) {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
            v4->sin_family = AF_INET;
            v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            l = sizeof *v4;
        } else {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
            v6->sin6_family = AF_INET6;
            v6->sin6_addr = in6addr_loopback;
            l = sizeof *v6;
        }
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), l) != 0 || ::listen(fd, 16) != 0) return;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &l);
        kapi = ntohs(aile == AF_INET ? reinterpret_cast<sockaddr_in*>(&a)->sin_port
                                     : reinterpret_cast<sockaddr_in6*>(&a)->sin6_port);
    }
    ~Dinleyici() { ::close(fd); }
    int gelen() const {
        int n = 0;
        while (true) {
            const int c = ::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) return n;
            ::close(c);
            ++n;
        }
    }
};

TEST_F(GorselAdresi, YerelAdreslerVeYonlendirmelerReddedilir) {
    if (!hazir()) return;
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    Dinleyici v4(AF_INET);
    ASSERT_NE(v4.kapi, 0);
    const std::string hedef4 = "https://127.0.0.1:" + std::to_string(v4.kapi) + "/x.png";
    const std::string hedef6 = "https://[::1]:8443/x.png";
    // A name that is not "localhost" but that resolves to this computer: its own host name, as
    // /etc/hosts usually has it.
    char ad[256] = {};
    ::gethostname(ad, sizeof ad - 1);
    const auto cozulen = ag::coz(ad, v4.kapi, ag::Tasima::Tcp);
    const bool ad_yerel = cozulen && !cozulen->empty() && ag::yerel_adres_mi(cozulen->front()) &&
                          cozulen->front().aile == AF_INET && !gorsel::yerel_ad_mi(std::string("https://") + ad + "/");
    const std::string ad4 = "https://" + std::string(ad) + ":" + std::to_string(v4.kapi) + "/x.png";
    const uint16_t sunucu_kapisi = s_->tls_kapisi();
    const std::string sunucu = "https://localhost:" + std::to_string(sunucu_kapisi);

    ASSERT_TRUE(s_->kural({{"yol", "/mac/meta.png"}, {"durum", 302},
                           {"basliklar", {{"Location", "https://169.254.169.254/latest/meta-data"}}}}));
    ASSERT_TRUE(s_->kural({{"yol", "/mac/yerel.png"}, {"durum", 302}, {"basliklar", {{"Location", hedef4}}}}));
    ASSERT_TRUE(s_->kural({{"yol", "/mac/ad.png"}, {"durum", 301}, {"basliklar", {{"Location", ad4}}}}));

    // The match server stands elsewhere; the fake server playing it is let through by its port,
    // every other connection is judged as the downloader judges it.
    sunucu::ElleGetirAyari ayar;
    ayar.sure = 5000ms;
    // The hop's target is judged as named by that server (the address that answered is the fake
    // server's own, on this computer, which the real one would not be).
    ayar.hedef = [](std::string_view onceki, std::string_view konum) -> std::optional<std::string> {
        const auto hedef = sunucu::yonlendirme_adresi(onceki, konum);
        return hedef ? gorsel::adresi_dogrula(*hedef, gorsel::Adlayan::Uzak) : std::nullopt;
    };
    ayar.baglanti_izni = [sunucu_kapisi](const ag::SoketAdresi& a) {
        const auto metin = a.metin();
        if (metin.ends_with(":" + std::to_string(sunucu_kapisi))) return true;
        return gorsel::baglanti_izinli(a, gorsel::Adlayan::Uzak);
    };
    const sunucu::CurlTutamaci h = sunucu::curl_tutamaci();

    // The first address itself.
    EXPECT_FALSE(gorsel::adresi_dogrula(hedef4));
    EXPECT_FALSE(gorsel::adresi_dogrula(hedef6));

    struct Durum {
        std::string adres;
        sunucu::GetirReddi ret;
        bool ad_gerekli;
    } durumlar[] = {
        {sunucu + "/mac/meta.png", sunucu::GetirReddi::Yonlendirme, false},
        {sunucu + "/mac/yerel.png", sunucu::GetirReddi::Yonlendirme, false},
        {sunucu + "/mac/ad.png", sunucu::GetirReddi::Baglanti, true},
        {ad4, sunucu::GetirReddi::Baglanti, true},
    };
    for (const auto& d : durumlar) {
        if (d.ad_gerekli && !ad_yerel) continue;
        sunucu::GetirReddi ret = sunucu::GetirReddi::Yok;
        const auto y = sunucu::elle_yonlendirerek_getir(h.get(), d.adres, ayar, &ret);
        EXPECT_FALSE(y) << d.adres;
        EXPECT_EQ(int(ret), int(d.ret)) << d.adres;
    }
    EXPECT_EQ(v4.gelen(), 0) << "a connection reached the loopback listener";

    // The same fetch for a server on this computer is allowed to go there: the listener sees it.
    ayar.baglanti_izni = [](const ag::SoketAdresi& a) { return gorsel::baglanti_izinli(a, gorsel::Adlayan::BuBilgisayar); };
    sunucu::GetirReddi ret = sunucu::GetirReddi::Yok;
    ayar.sure = 1000ms;
    (void)sunucu::elle_yonlendirerek_getir(h.get(), hedef4, ayar, &ret);
    EXPECT_EQ(int(ret), int(sunucu::GetirReddi::Yok));
    EXPECT_EQ(v4.gelen(), 1);
}

}  // namespace
