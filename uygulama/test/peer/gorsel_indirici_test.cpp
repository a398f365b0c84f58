// The image downloaders against the fake server over TLS (stunnel with the test certificate): the
// size parameter, scaling to fit 256 × 256, the 4 MiB body bound, the decoder's 4096-pixel bound,
// statuses, bodies that are no picture or that break, redirect hops checked one by one, and the
// time limit; and pictures of a server elsewhere fetched through a proxy of the environment.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "sinama/ornek_gorsel.h"
#include "platform/ag.h"
#include "sinama/sahte_sunucu_suiti.h"
#include "uygulama/src/grafik/gorsel_indirici.h"

namespace {

using namespace std::chrono_literals;

std::string hex(std::string_view b) {
    static const char* h = "0123456789abcdef";
    std::string s;
    for (unsigned char c : b) (s += h[c >> 4]) += h[c & 15];
    return s;
}

class GorselIndirici : public sinama::SahteSunucuSuiti<GorselIndirici> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.tls = true;
        return a;
    }

protected:
    std::string tls(const std::string& yol) const { return "https://localhost:" + std::to_string(s_->tls_kapisi()) + yol; }
    std::string duz(const std::string& yol) const { return "http://127.0.0.1:" + std::to_string(s_->kapi()) + yol; }
};

struct Beklenen {
    uint32_t genislik = 0, yukseklik = 0;  // a picture of this size, or:
    GorselIndirmeHatasi hata{};
};

TEST_F(GorselIndirici, TlsUzerindenBoyutSinirlarDurumlarVeYonlendirmeler) {
    if (!hazir()) return;
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    GorselIndiriciAyari ayar;
    // Room for a whole 4 MiB body from the fake server on a loaded machine; the slow address below
    // waits longer than this.
    ayar.sure = 4s;
    ayar.adlayan = gorsel::Adlayan::BuBilgisayar;  // the fake server names pictures on this computer
    auto g = gorsel_indiricileri_baslat({}, ayar);

    const std::string kucuk = sinama::ornek_gorsel(16, 16);
    struct Durum {
        std::string yol;
        nlohmann::json kural;
        Beklenen beklenen;
    };
    const Durum durumlar[] = {
        {"/uploads/genis.png", {{"govde_hex", hex(sinama::ornek_gorsel(1000, 500))}}, {256, 128}},
        {"/resim/ince.jpg", {{"govde_hex", hex(sinama::ornek_gorsel(4000, 10, true))}}, {256, 1}},
        {"/resim/kucuk.jpg", {{"govde_hex", hex(sinama::ornek_gorsel(200, 100, true))}}, {200, 100}},
        {"/resim/tam.png", {{"govde_hex", hex(kucuk)}, {"boyut", GORSEL_GOVDE_SINIRI}}, {16, 16}},
        {"/resim/buyuk.png", {{"govde_hex", hex(kucuk)}, {"boyut", GORSEL_GOVDE_SINIRI + 1}}, {0, 0, {2, 0}}},
        {"/resim/bes-mib.png", {{"govde_hex", hex(kucuk)}, {"boyut", 5 << 20}}, {0, 0, {2, 0}}},
        {"/resim/cok-piksel.png", {{"govde_hex", hex(sinama::ornek_gorsel(5000, 10))}}, {0, 0, {3, 0}}},
        {"/resim/sayfa.html", {{"govde", "<html><body>yok</body></html>"}, {"basliklar", {{"Content-Type", "text/html"}}}},
         {0, 0, {3, 0}}},
        {"/resim/yok.png", {{"durum", 404}, {"govde", "yok"}}, {0, 0, {1, 404}}},
        {"/resim/yavas.png", {{"govde_hex", hex(kucuk)}, {"gecikme", 8}}, {0, 0, {0, 0}}},
        // The status is judged before the body: a body that breaks after a whole head, cut short or
        // stalled past the limit, is no answer after a success, and leaves a refusal's status as it
        // was. A head stalled after its status line never came whole: no answer, whatever the status.
        {"/resim/kesik.png", {{"govde_hex", hex(kucuk)}, {"kes", 20}}, {0, 0, {0, 0}}},
        {"/resim/kesik-500.png", {{"durum", 500}, {"govde", "iç hata, ayrıntılar:"}, {"kes", 4}}, {0, 0, {1, 500}}},
        {"/resim/takilan.png", {{"govde_hex", hex(kucuk)}, {"kes", 20}, {"kes_bekle", 8}}, {0, 0, {0, 0}}},
        {"/resim/takilan-404.png", {{"durum", 404}, {"govde", "bulunamadı, ayrıntılar:"}, {"kes", 4}, {"kes_bekle", 8}},
         {0, 0, {1, 404}}},
        {"/resim/yarim-bas-404.png", {{"durum", 404}, {"yarim_bas", true}, {"kes_bekle", 8}}, {0, 0, {0, 0}}},
        // A relative hop to an https address of the same server is followed.
        {"/resim/tasindi.png", {{"durum", 302}, {"basliklar", {{"Location", "/uploads/genis.png"}}}}, {256, 128}},
        // Hops to plain http, to a user part or to another scheme are refused before any connection.
        {"/resim/duz.png", {{"durum", 302}, {"basliklar", {{"Location", duz("/duz-hedef.png")}}}}, {0, 0, {4, 0}}},
        {"/resim/kullanici.png",
         {{"durum", 301}, {"basliklar", {{"Location", "https://a:b@localhost:" + std::to_string(s_->tls_kapisi()) + "/k.png"}}}},
         {0, 0, {4, 0}}},
        {"/resim/ftp.png", {{"durum", 302}, {"basliklar", {{"Location", "ftp://127.0.0.1/f.png"}}}}, {0, 0, {4, 0}}},
        // Four hops in a row: one too many.
        {"/resim/d1.png", {{"durum", 302}, {"basliklar", {{"Location", "/resim/d2.png"}}}}, {0, 0, {0, 0}}},
    };
    for (const auto& d : durumlar) {
        nlohmann::json k = d.kural;
        k["yol"] = d.yol;
        ASSERT_TRUE(s_->kural(k));
    }
    for (const char* y : {"/resim/d2.png", "/resim/d3.png", "/resim/d4.png"}) {
        const std::string sonraki = std::string("/resim/d") + char(y[8] + 1) + ".png";
        ASSERT_TRUE(s_->kural({{"yol", y}, {"durum", 302}, {"basliklar", {{"Location", sonraki}}}}));
    }
    ASSERT_TRUE(s_->kural({{"yol", "/resim/d5.png"}, {"govde_hex", hex(kucuk)}}));

    for (const auto& d : durumlar) ASSERT_TRUE(g.istekler.gonder(tls(d.yol)));
    ASSERT_TRUE(g.istekler.gonder("https://127.0.0.1:1/uploads/ulasilmaz.png"));
    ASSERT_TRUE(g.istekler.gonder(duz("/resim/duz-ilk.png")));  // a first address must be https too
    std::map<std::string, GorselSonucu> gelen;
    for (size_t i = 0; i < std::size(durumlar) + 2; ++i) {
        auto s = g.sonuclar.al(60s);
        ASSERT_TRUE(s) << i;
        gelen.emplace(s->adres, std::move(*s));
    }
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.yol);
        auto it = gelen.find(tls(d.yol));
        ASSERT_NE(it, gelen.end()) << "answered under the address as sent";
        if (d.beklenen.genislik) {
            auto* r = std::get_if<yakalama::CozulmusGorsel>(&it->second.sonuc);
            ASSERT_TRUE(r) << std::get<GorselIndirmeHatasi>(it->second.sonuc).tur;
            EXPECT_EQ(r->genislik, d.beklenen.genislik);
            EXPECT_EQ(r->yukseklik, d.beklenen.yukseklik);
            EXPECT_EQ(r->rgba.size(), size_t(r->genislik) * r->yukseklik * 4);
        } else {
            auto* h = std::get_if<GorselIndirmeHatasi>(&it->second.sonuc);
            ASSERT_TRUE(h);
            EXPECT_EQ(*h, d.beklenen.hata);
        }
    }
    for (const char* a : {"https://127.0.0.1:1/uploads/ulasilmaz.png"}) {
        ASSERT_TRUE(gelen.count(a));
        EXPECT_EQ(std::get<GorselIndirmeHatasi>(gelen.at(a).sonuc), (GorselIndirmeHatasi{0, 0}));
    }
    EXPECT_EQ(std::get<GorselIndirmeHatasi>(gelen.at(duz("/resim/duz-ilk.png")).sonuc), (GorselIndirmeHatasi{4, 0}));

    // What reached the server: the size parameter on upload paths only, the program's user agent,
    // and nothing at a refused hop's target.
    std::multiset<std::string> yollar;
    for (const auto& i : yeni_istekler()) {
        yollar.insert(i["yol"].get<std::string>());
        EXPECT_EQ(i["basliklar"]["user-agent"], "Vavudevi/1.0.1");
    }
    EXPECT_EQ(yollar.count("/uploads/genis.png?w=256"), 1u);
    EXPECT_EQ(yollar.count("/uploads/genis.png"), 1u) << "a hop is taken as given";
    EXPECT_EQ(yollar.count("/resim/ince.jpg"), 1u);
    for (const char* y : {"/duz-hedef.png", "/k.png", "/f.png", "/resim/d5.png", "/resim/duz-ilk.png"})
        EXPECT_EQ(yollar.count(y), 0u) << y;
    EXPECT_EQ(yollar.count("/resim/d4.png"), 1u);

    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
}

// Dropped while requests wait (the window closing with a match's pictures on a slow server): the
// three fetches under way finish, the queued ones are never made, so the close waits for one
// request at most.
TEST_F(GorselIndirici, BirakilincaKuyruktakilerIndirilmez) {
    if (!hazir()) return;
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    const std::string kucuk = sinama::ornek_gorsel(16, 16);
    for (int i = 0; i < 9; ++i)
        ASSERT_TRUE(s_->kural({{"yol", "/resim/yavas-" + std::to_string(i) + ".png"}, {"govde_hex", hex(kucuk)}, {"gecikme", 2}}));
    const auto istenen = [&] {
        size_t n = 0;
        for (const auto& i : yeni_istekler()) n += i.contains("yol");
        return n;
    };
    const size_t once = istenen();
    GorselIndiriciAyari ayar;
    ayar.adlayan = gorsel::Adlayan::BuBilgisayar;  // the fake server names pictures on this computer
    auto g = std::make_unique<GorselIndiriciler>(gorsel_indiricileri_baslat({}, ayar));
    for (int i = 0; i < 9; ++i) ASSERT_TRUE(g->istekler.gonder(tls("/resim/yavas-" + std::to_string(i) + ".png")));
    // One request under way on each thread, six still queued.
    ASSERT_TRUE(sinama::bekle([&] { return istenen() - once >= 3; }, 30s));
    g.reset();
    EXPECT_EQ(istenen() - once, 3u);
}

// A body is taken by what it holds, not by its name: ImageMagick's GIF, PSD, TGA and PNM under a
// .png or .jpg name are no picture (kind 3); its BMP and WebP under such a name are.
TEST_F(GorselIndirici, BaskaBicimdekiGovdeGorselSayilmaz) {
    if (!hazir()) return;
    SINAMA_ARAC_GEREKLI("convert");
    sinama::OrtamDegistir kok({{"SSL_CERT_FILE", s_->sertifika().string()}});
    sinama::GeciciKlasor k;
    struct Durum {
        std::string bicim, yol;
        bool kabul;
    };
    const Durum durumlar[] = {{"gif", "/resim/gif.png", false}, {"psd", "/resim/psd.jpg", false},
                              {"tga", "/resim/tga.png", false}, {"pnm", "/resim/pnm.jpg", false},
                              {"bmp", "/resim/bmp.png", true},  {"webp", "/resim/webp.jpg", true}};
    for (const auto& d : durumlar) {
        const auto dosya = k / ("g." + d.bicim);
        auto c = sinama::calistir({sinama::arac_bul("convert"), "-size", "20x10", "xc:orange", d.bicim + ":" + dosya.string()});
        ASSERT_EQ(c.cikis_kodu, 0) << c.hata;
        std::ifstream f(dosya, std::ios::binary);
        const std::string govde((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(govde.empty()) << d.bicim;
        ASSERT_TRUE(s_->kural({{"yol", d.yol}, {"govde_hex", hex(govde)}}));
    }
    GorselIndiriciAyari ayar;
    ayar.adlayan = gorsel::Adlayan::BuBilgisayar;  // the fake server names pictures on this computer
    auto g = gorsel_indiricileri_baslat({}, ayar);
    for (const auto& d : durumlar) ASSERT_TRUE(g.istekler.gonder(tls(d.yol)));
    std::map<std::string, GorselSonucu> gelen;
    for (size_t i = 0; i < std::size(durumlar); ++i) {
        auto s = g.sonuclar.al(60s);
        ASSERT_TRUE(s) << i;
        gelen.emplace(s->adres, std::move(*s));
    }
    for (const auto& d : durumlar) {
        SCOPED_TRACE(d.bicim);
        ASSERT_TRUE(gelen.count(tls(d.yol)));
        const auto& sonuc = gelen.at(tls(d.yol)).sonuc;
        if (d.kabul) {
            auto* r = std::get_if<yakalama::CozulmusGorsel>(&sonuc);
            ASSERT_TRUE(r);
            EXPECT_EQ(r->genislik, 20u);
            EXPECT_EQ(r->yukseklik, 10u);
        } else {
            auto* h = std::get_if<GorselIndirmeHatasi>(&sonuc);
            ASSERT_TRUE(h);
            EXPECT_EQ(*h, (GorselIndirmeHatasi{3, 0}));
        }
    }
    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
}

// An IPv4 address of this machine that is neither loopback nor link-local; empty when it has none.
std::string dis_adres() {
    ifaddrs* liste = nullptr;
    if (::getifaddrs(&liste) != 0) return {};
    std::string o;
    for (ifaddrs* i = liste; i && o.empty(); i = i->ifa_next) {
        if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !(i->ifa_flags & IFF_UP)) continue;
        ag::SoketAdresi a;
        std::memcpy(a.bayt.data(), i->ifa_addr, sizeof(sockaddr_in));
        a.uzunluk = sizeof(sockaddr_in);
        a.aile = AF_INET;
        if (ag::yerel_adres_mi(a)) continue;
        char metin[INET_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, metin, sizeof metin);
        o = metin;
    }
    ::freeifaddrs(liste);
    return o;
}

// A CONNECT proxy on 127.0.0.1, as a company machine often runs one: each connection names its
// target in its first line; the proxy connects there and relays both ways. It keeps the targets
// it was asked for.
class TunelVekili {
public:
    TunelVekili() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t l = sizeof a;
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), l) != 0 || ::listen(fd_, 16) != 0) return;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &l);
        kapi_ = ntohs(a.sin_port);
        kabul_ = std::thread([this] { kabul_et(); });
    }
    ~TunelVekili() {
        dur_ = true;
        if (kabul_.joinable()) kabul_.join();
        std::lock_guard k(kilit_);
        for (auto& t : baglantilar_) t.join();
        ::close(fd_);
    }
    uint16_t kapi() const { return kapi_; }
    std::vector<std::string> hedefler() const {
        std::lock_guard k(kilit_);
        return hedefler_;
    }

private:
    void kabul_et() {
        while (!dur_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const int c = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0) continue;
            std::lock_guard k(kilit_);
            baglantilar_.emplace_back([this, c] { tasi(c); });
        }
    }

    // The request head, then the tunnel; the client's socket is closed at the end.
    void tasi(int istemci) {
        std::string bas;
        char tampon[4096];
        while (bas.find("\r\n\r\n") == std::string::npos && bas.size() < 8192 && !dur_) {
            pollfd p{istemci, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            const ssize_t n = ::recv(istemci, tampon, sizeof tampon, 0);
            if (n <= 0) break;
            bas.append(tampon, size_t(n));
        }
        const size_t bosluk = bas.find(' '), ikinci = bas.find(' ', bosluk + 1);
        if (!bas.starts_with("CONNECT ") || ikinci == std::string::npos) {
            const std::string red = "HTTP/1.1 405 Method Not Allowed\r\nContent-Length: 0\r\n\r\n";
            (void)::send(istemci, red.data(), red.size(), MSG_NOSIGNAL);
            ::close(istemci);
            return;
        }
        const std::string hedef = bas.substr(bosluk + 1, ikinci - bosluk - 1);
        {
            std::lock_guard k(kilit_);
            hedefler_.push_back(hedef);
        }
        const size_t iki_nokta = hedef.rfind(':');
        std::string ana = hedef.substr(0, iki_nokta);
        if (ana.size() >= 2 && ana.front() == '[') ana = ana.substr(1, ana.size() - 2);
        const auto adresler = ag::coz(ana, uint16_t(std::stoi(hedef.substr(iki_nokta + 1))), ag::Tasima::Tcp);
        int sunucu = -1;
        if (adresler && !adresler->empty()) {
            const ag::SoketAdresi& a = adresler->front();
            sunucu = ::socket(a.aile, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (::connect(sunucu, reinterpret_cast<const sockaddr*>(a.bayt.data()), a.uzunluk) != 0) {
                ::close(sunucu);
                sunucu = -1;
            }
        }
        const std::string yanit = sunucu >= 0 ? "HTTP/1.1 200 Connection established\r\n\r\n"
                                              : "HTTP/1.1 502 Bad Gateway\r\nContent-Length: 0\r\n\r\n";
        (void)::send(istemci, yanit.data(), yanit.size(), MSG_NOSIGNAL);
        while (sunucu >= 0 && !dur_) {
            pollfd p[2] = {{istemci, POLLIN, 0}, {sunucu, POLLIN, 0}};
            if (::poll(p, 2, 50) <= 0) continue;
            bool bitti = false;
            for (int i = 0; i < 2 && !bitti; ++i) {
                if (!(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                const ssize_t n = ::recv(p[i].fd, tampon, sizeof tampon, 0);
                bitti = n <= 0 || ::send(p[1 - i].fd, tampon, size_t(n), MSG_NOSIGNAL) != n;
            }
            if (bitti) break;
        }
        if (sunucu >= 0) ::close(sunucu);
        ::close(istemci);
    }

    int fd_ = -1;
    uint16_t kapi_ = 0;
    std::atomic<bool> dur_{false};
    std::thread kabul_;
    mutable std::mutex kilit_;
    std::vector<std::thread> baglantilar_;
    std::vector<std::string> hedefler_;
};

// The match server stands elsewhere (the fake server on a non-loopback address of this machine) and
// the environment names a local proxy: its pictures come through the proxy, while a picture that
// names or resolves to this computer, first or after a hop, is still refused, and the proxy is
// never asked for it. A host NO_PROXY names is fetched directly.
class GorselVekil : public sinama::SahteSunucuSuiti<GorselVekil> {
public:
    static sinama::SahteSunucuAyari sunucu_ayari() {
        sinama::SahteSunucuAyari a;
        a.tls = true;
        a.dis_adres = dis_adres();
        return a;
    }
};

TEST_F(GorselVekil, UzakSunucununGorselleriVekildenGelirYereldekilerReddedilir) {
    if (!hazir()) return;
    const std::string ip = dis_adres();
    if (ip.empty()) GTEST_SKIP() << "bu makinede loopback ya da yerel bağlantı dışında IPv4 adresi yok";
    const std::string kapi = std::to_string(s_->tls_kapisi());
    const auto uzak = [&](const std::string& yol) { return "https://" + ip + ":" + kapi + yol; };
    // This computer's own name, when it resolves to loopback here (as /etc/hosts usually has it).
    char ad[256] = {};
    ::gethostname(ad, sizeof ad - 1);
    const auto cozulen = ag::coz(ad, 443, ag::Tasima::Tcp);
    const bool ad_yerel = cozulen && !cozulen->empty() && ag::yerel_adres_mi(cozulen->front()) &&
                          !gorsel::yerel_ad_mi(std::string("https://") + ad + "/");
    const std::string adla = "https://" + std::string(ad) + ":" + kapi + "/resim/kucuk.png";

    const std::string kucuk = sinama::ornek_gorsel(16, 16);
    ASSERT_TRUE(s_->kural({{"yol", "/resim/kucuk.png"}, {"govde_hex", hex(kucuk)}}));
    ASSERT_TRUE(s_->kural({{"yol", "/resim/yerele.png"}, {"durum", 302},
                           {"basliklar", {{"Location", "https://127.0.0.1:" + kapi + "/resim/kucuk.png"}}}}));
    ASSERT_TRUE(s_->kural({{"yol", "/resim/ada.png"}, {"durum", 302}, {"basliklar", {{"Location", adla}}}}));

    TunelVekili vekil;
    ASSERT_NE(vekil.kapi(), 0);
    const std::string vekil_adresi = "http://127.0.0.1:" + std::to_string(vekil.kapi());
    sinama::OrtamDegistir ortam({{"SSL_CERT_FILE", s_->sertifika().string()}, {"HTTPS_PROXY", vekil_adresi}});
    GorselIndiriciAyari ayar;
    ayar.sure = 8s;
    ayar.adlayan = gorsel::Adlayan::Uzak;
    auto g = gorsel_indiricileri_baslat({}, ayar);
    const auto iste = [&](const std::vector<std::string>& adresler) {
        std::map<std::string, GorselSonucu> gelen;
        for (const auto& a : adresler) EXPECT_TRUE(g.istekler.gonder(a));
        for (size_t i = 0; i < adresler.size(); ++i) {
            auto s = g.sonuclar.al(30s);
            if (!s) break;
            gelen.emplace(s->adres, std::move(*s));
        }
        return gelen;
    };

    struct Durum {
        std::string adres;
        bool gelir;        // the picture arrives; else refused before any request (kind 4)
        bool vekile_gider;  // the proxy is asked for the remote server once
        bool ad_gerekli;
    };
    const Durum durumlar[] = {
        {uzak("/resim/kucuk.png"), true, true, false},
        {"https://127.0.0.1:" + kapi + "/resim/kucuk.png", false, false, false},
        {uzak("/resim/yerele.png"), false, true, false},
        {adla, false, false, true},
        {uzak("/resim/ada.png"), false, true, true},
    };
    std::vector<std::string> adresler;
    size_t vekile = 0;
    for (const auto& d : durumlar)
        if (!d.ad_gerekli || ad_yerel) {
            adresler.push_back(d.adres);
            vekile += d.vekile_gider;
        }
    auto gelen = iste(adresler);
    for (const auto& d : durumlar) {
        if (d.ad_gerekli && !ad_yerel) continue;
        SCOPED_TRACE(d.adres);
        auto it = gelen.find(d.adres);
        ASSERT_NE(it, gelen.end());
        if (d.gelir) {
            auto* r = std::get_if<yakalama::CozulmusGorsel>(&it->second.sonuc);
            ASSERT_TRUE(r) << std::get<GorselIndirmeHatasi>(it->second.sonuc).tur;
            EXPECT_EQ(r->genislik, 16u);
        } else {
            EXPECT_EQ(std::get<GorselIndirmeHatasi>(it->second.sonuc), (GorselIndirmeHatasi{4, 0}));
        }
    }
    // The proxy was asked for the remote server only (a kept connection may carry a later request,
    // so at most once for each address that reached it).
    const auto hedefler = vekil.hedefler();
    EXPECT_GE(hedefler.size(), 1u);
    EXPECT_LE(hedefler.size(), vekile);
    for (const auto& h : hedefler) EXPECT_EQ(h, ip + ":" + kapi);

    // A host NO_PROXY names is reached directly, and still arrives.
    {
        sinama::OrtamDegistir muaf({{"NO_PROXY", ip}});
        auto dogrudan = iste({uzak("/resim/kucuk.png")});
        ASSERT_EQ(dogrudan.size(), 1u);
        EXPECT_TRUE(std::holds_alternative<yakalama::CozulmusGorsel>(dogrudan.begin()->second.sonuc));
        EXPECT_EQ(vekil.hedefler().size(), hedefler.size());
    }
    g.istekler = {};
    for (auto& p : g.is_parcaciklari) p.katil();
}

}  // namespace
