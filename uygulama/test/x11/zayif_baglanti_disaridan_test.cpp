// A slow network from outside: the program streams a busy library video to nginx with its RTMP
// module through a local proxy that lets only 32 kB a second go towards the server. The sender's
// queue fills, the weak-connection measure lowers the picture's bit rate, and the output strip
// says so ("ağ yavaş · kalite …") while the stream is still live to its one destination, which
// gets no "1/1 hedef" count. The destination streams at the show's own quality: the measure the
// strip reads is the stream's first picture group. Then the proxy cuts the connection and lets the
// next one pass at full speed: the destination reconnects, its new encoder runs at the quality's
// own rate, and the notice goes with the reduction.
// gtest first: Xlib's macros (None, Success) would break its headers.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "sinama/nginx_rtmp.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::OzelAnahtarZinciri;
using x11_fiksturu::Oturum;
using x11_fiksturu::seritte;

// A TCP proxy on a free loopback port towards `hedef_kapi`: the server's answers pass at once,
// what goes towards the server at most `hiz` bytes a second (until `kes_ve_hizlan`). One
// connection at a time.
class YavasVekil {
public:
    YavasVekil(int hedef_kapi, size_t hiz) : hedef_(hedef_kapi), hiz_(hiz) {
        dinleyen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        const int bir = 1, kucuk = 16 * 1024;
        ::setsockopt(dinleyen_, SOL_SOCKET, SO_REUSEADDR, &bir, sizeof bir);
        // A small window, so that the sender feels the slow side within seconds.
        ::setsockopt(dinleyen_, SOL_SOCKET, SO_RCVBUF, &kucuk, sizeof kucuk);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        kapi_ = sinama::bos_kapi();
        a.sin_port = htons(uint16_t(kapi_));
        if (::bind(dinleyen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(dinleyen_, 4) != 0) kapi_ = 0;
        if (kapi_) is_ = std::thread([this] { calis(); });
    }
    ~YavasVekil() {
        dur_ = true;
        if (is_.joinable()) is_.join();
        ::close(dinleyen_);
    }
    int kapi() const { return kapi_; }
    // Cuts the connection passing now; the next ones pass at full speed.
    void kes_ve_hizlan() {
        hizli_ = true;
        kes_ = true;
    }

private:
    int dinleyen_ = -1, hedef_ = 0, kapi_ = 0;
    size_t hiz_;
    std::atomic<bool> dur_{false}, hizli_{false}, kes_{false};
    std::thread is_;

    void calis() {
        while (!dur_) {
            pollfd p{dinleyen_, POLLIN, 0};
            if (::poll(&p, 1, 100) <= 0) continue;
            const int istemci = ::accept(dinleyen_, nullptr, nullptr);
            if (istemci < 0) continue;
            const int sunucu = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(uint16_t(hedef_));
            if (::connect(sunucu, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) aktar(istemci, sunucu);
            ::close(sunucu);
            ::close(istemci);
        }
    }

    // Passes bytes both ways until one side closes; towards the server in 10 ms slices of the rate.
    void aktar(int istemci, int sunucu) {
        const size_t dilim = std::max<size_t>(hiz_ / 100, 1);
        char b[64 * 1024];
        while (!dur_ && !kes_.exchange(false)) {
            pollfd p[2] = {{istemci, POLLIN, 0}, {sunucu, POLLIN, 0}};
            if (::poll(p, 2, 10) < 0) return;
            if (p[1].revents & (POLLIN | POLLHUP | POLLERR)) {
                const ssize_t n = ::recv(sunucu, b, sizeof b, 0);
                if (n <= 0 || ::send(istemci, b, size_t(n), MSG_NOSIGNAL) != n) return;
            }
            if (p[0].revents & (POLLIN | POLLHUP | POLLERR)) {
                const bool hizli = hizli_;
                const ssize_t n = ::recv(istemci, b, hizli ? sizeof b : dilim, 0);
                if (n <= 0 || ::send(sunucu, b, size_t(n), MSG_NOSIGNAL) != n) return;
                if (!hizli) std::this_thread::sleep_for(10ms);
            }
        }
    }
};

TEST(ZayifBaglantiDisaridan, YavasAgdaSeritteKaliteDusuyor) {
    SINAMA_NGINX_GEREKLI();
    for (const char* arac : {"ffmpeg", "xdotool", "gnome-keyring-daemon", "dbus-daemon", "secret-tool"})
        if (sinama::arac_bul(arac).empty()) GTEST_SKIP() << arac << " yok";
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    ASSERT_TRUE(nginx) << neden;
    YavasVekil vekil(nginx->kapi(), 32 * 1024);
    ASSERT_NE(vekil.kapi(), 0);

    auto k = std::make_shared<sinama::GeciciKlasor>();
    OzelAnahtarZinciri zincir(*k);
    ASSERT_TRUE(zincir.hazir()) << sinama::dosya_oku(*k / "zincir.hata");
    ASSERT_TRUE(x11_fiksturu::anahtar_sakla("hedef-sinama-1", "yavas-akis"));

    // A moving, noisy picture: no encoder squeezes it under the proxy's rate.
    const fs::path veri = *k / "veri/Vavudevi";
    fs::create_directories(veri / "varliklar");
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                     "testsrc2=s=640x360:r=30,noise=alls=60:allf=t", "-t", "10", "-c:v", "libx264",
                                     "-preset", "ultrafast", "-pix_fmt", "yuv420p", (veri / "varliklar/medya-1.mp4").string()},
                                    {}, 120);
    ASSERT_EQ(r.cikis_kodu, 0) << r.hata;
    std::ofstream(veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tGürültü\t1\n";
    std::ofstream(veri / "hedefler.tsv") << "vavudevi-hedefleri\t1\noturum\tsinama\nsonraki\t2\n"
                                         << "hedef\t1\trtmp\t1\t1\trtmp://127.0.0.1:" << vekil.kapi() << "/live\tAna\n";

    Oturum o(k);
    ASSERT_NE(o.pencere, 0u) << o.c.gunluk() << o.c.hata();
    ASSERT_TRUE(sinama::bekle([&] { return !x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu").empty(); }, 60s));
    // 1 opens the video on preview, Enter cuts it to PROGRAM.
    ASSERT_TRUE(o.programa_al("1", "video:medya-1.mp4")) << sinama::dosya_oku(o.c.veri() / "oturum.tsv");

    ASSERT_TRUE(o.onaylayarak("Yayını başlat", "Yine de yayınla", [](const json& j) { return seritte(j, "YAYINDA"); }))
        << o.c.gunluk();
    // The badge is upper-cased in Turkish: "AĞ YAVAŞ · KALİTE 1,2 MB/SN".
    const auto yavas = [](const json& j) -> const json* {
        if (!j.contains("ogeler")) return nullptr;
        for (const auto& e : j["ogeler"])
            if (e.value("panel", "") == "cikis-seridi" && e.value("metin", "").starts_with("AĞ YAVAŞ · KALİTE ")) return &e;
        return nullptr;
    };
    const json t = o.bekle([&](const json& j) { return yavas(j) != nullptr; }, 90s);
    ASSERT_NE(yavas(t), nullptr) << o.c.gunluk() << t.dump();
    // Still live to its one destination, with no count beside it; the log has the lowered rate.
    EXPECT_NE(seritte(t, "YAYINDA"), nullptr) << t.dump();
    EXPECT_EQ(seritte(t, "1/1 HEDEF"), nullptr) << t.dump();
    EXPECT_NE(o.c.gunluk().find("bit hızı uyarlandı: grup 0 "), std::string::npos) << o.c.gunluk();

    // Cut and come back fast: live again after a reconnection, and the notice has gone.
    vekil.kes_ve_hizlan();
    const json geri = o.bekle(
        [&](const json& j) {
            return yavas(j) == nullptr && seritte(j, "YAYINDA") != nullptr &&
                   o.c.gunluk().find("hedef 1: yeniden bağlanıyor") != std::string::npos;
        },
        60s);
    EXPECT_EQ(yavas(geri), nullptr) << o.c.gunluk() << geri.dump();
    EXPECT_NE(seritte(geri, "YAYINDA"), nullptr) << geri.dump();
    EXPECT_NE(o.c.gunluk().find("hedef 1: yeniden bağlanıyor"), std::string::npos) << o.c.gunluk();
}

}  // namespace
