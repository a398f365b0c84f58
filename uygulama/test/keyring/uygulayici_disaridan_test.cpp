// The request applier from outside: build/vavudevi under its own X server with the keyring of
// scripts/ortam/keyring.sh and one destination whose key sits in the keyring. Frames in which the
// operator asks for no destination edit leave hedefler.tsv alone (same bytes, same file), and the
// keys with a fixed meaning (sources, rule keys, the live actions, the operator view) never start a
// recording, a stream, the headphone monitor or a connection test.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "sinama/xvfb.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

using namespace std::chrono_literals;
using x11_fiksturu::Calisan;
using x11_fiksturu::XBaglantisi;

const char* const ANAHTAR = "uygulayici-disaridan-anahtari";

// A TCP listener on loopback that nobody should ever connect to.
struct SessizDinleyici {
    int fd = -1;
    int kapi = 0;
    SessizDinleyici() {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t n = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), n) == 0 && ::listen(fd, 4) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            kapi = ntohs(a.sin_port);
    }
    ~SessizDinleyici() { ::close(fd); }
    bool baglanan_var() const {
        pollfd p{fd, POLLIN, 0};
        return ::poll(&p, 1, 0) > 0;
    }
};

std::vector<std::string> is_parcaciklari(pid_t pid) {
    std::vector<std::string> adlar;
    std::error_code h;
    for (const auto& g : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", h)) {
        std::string ad = sinama::dosya_oku(g.path() / "comm");
        if (!ad.empty() && ad.back() == '\n') ad.pop_back();
        adlar.push_back(ad);
    }
    return adlar;
}

TEST(UygulayiciDisaridan, DuzenlemeyenKarelerVeSabitTuslarHicbirSeyBaslatmaz) {
    sinama::XvfbSunucusu x;
    if (!x.hazir()) GTEST_SKIP() << "Xvfb yok";
    if (sinama::arac_bul("secret-tool").empty() || sinama::arac_bul("xdotool").empty())
        GTEST_SKIP() << "secret-tool ya da xdotool yok";
    ::setenv("DISPLAY", x.ekran().c_str(), 1);
    SessizDinleyici dinleyici;
    ASSERT_GT(dinleyici.kapi, 0);

    // The destination and its key are made the way the page makes them: through the applier, here
    // by the request driver on the program's own folders.
    auto k = std::make_shared<sinama::GeciciKlasor>();
    {
        std::ofstream g(*k / "girdi.jsonl");
        g << nlohmann::json{{"istek",
                             {{"hedef_istekleri",
                               {{"yeni_hedef", {"Ana", "rtmp://127.0.0.1:" + std::to_string(dinleyici.kapi) + "/live"}}}}}}}
                 .dump()
          << '\n';
    }
    auto ortam = sinama::program_ortami(*k);
    ortam["OYNATICI"] = (std::filesystem::path(sinama::program_yolu()).parent_path() / "istek-oynatici").string();
    ortam["GIRDI"] = (*k / "girdi.jsonl").string();
    auto kurulum = sinama::calistir({"/bin/sh", "-c", "exec \"$OYNATICI\" < \"$GIRDI\""}, ortam, 60);
    ASSERT_EQ(kurulum.cikis_kodu, 0) << kurulum.hata;
    const auto dokum = nlohmann::json::parse(kurulum.cikti);
    const uint32_t id = dokum["hedefler"]["liste"].at(0)["kimlik"];
    {
        std::ofstream g(*k / "girdi.jsonl", std::ios::trunc);
        g << nlohmann::json{{"istek", {{"hedef_istekleri", {{"hedef_anahtari_kaydet", {id, ANAHTAR}}}}}}}.dump() << '\n';
    }
    kurulum = sinama::calistir({"/bin/sh", "-c", "exec \"$OYNATICI\" < \"$GIRDI\""}, ortam, 60);
    ASSERT_EQ(kurulum.cikis_kodu, 0) << kurulum.hata;
    std::filesystem::remove(*k / "girdi.jsonl");

    const auto hedefler = *k / "veri/Vavudevi/hedefler.tsv";
    const std::string once = sinama::dosya_oku(hedefler);
    ASSERT_NE(once.find("Ana"), std::string::npos) << once;
    struct stat s0{};
    ASSERT_EQ(::stat(hedefler.c_str(), &s0), 0);

    Calisan c(true, k);
    XBaglantisi xb;
    auto p = xb.bekle(0, 0);
    ASSERT_TRUE(p) << c.hata();
    ASSERT_TRUE(sinama::bekle([&] { return c.tanik().contains("ogeler"); }, 60s)) << c.hata();
    // Keys go to the window under the pointer: rest it on the monitors, clicking nothing.
    ASSERT_EQ(std::system(("xdotool mousemove " + std::to_string(p->x + p->w / 2) + " " + std::to_string(p->y + p->h / 3))
                              .c_str()),
              0);
    // The operator view's key shows that keys reach the window at all.
    ASSERT_TRUE(sinama::bekle([&] { return x11_fiksturu::panel(c.tanik(), "ust-sekmeler") != nullptr; }, 30s));
    ASSERT_TRUE(xb.tus("ctrl+f"));
    EXPECT_TRUE(sinama::bekle([&] { return x11_fiksturu::panel(c.tanik(), "ust-sekmeler") == nullptr; }, 30s))
        << "the operator view did not open: keys do not reach the window";
    for (const char* tus : {"Escape", "1", "2", "5", "9", "0", "F1", "F5", "F12", "Return", "space", "Next"})
        ASSERT_TRUE(xb.tus(tus)) << tus;
    // Every key asks for a frame; wait until a frame painted after the last key is on record.
    const auto son_tus = std::filesystem::file_time_type::clock::now();
    EXPECT_TRUE(sinama::bekle(
        [&] {
            std::error_code h;
            return std::filesystem::last_write_time(c.tanik_yolu(), h) > son_tus;
        },
        30s));

    const auto adlar = is_parcaciklari(c.surec->pid());
    for (const char* ad : {"ses-cikisi", "baglanti-sinam"})
        EXPECT_EQ(std::find(adlar.begin(), adlar.end(), ad), adlar.end()) << ad;
    EXPECT_FALSE(dinleyici.baglanan_var()) << "a stream or a connection test reached the destination";
    struct stat s1{};
    ASSERT_EQ(::stat(hedefler.c_str(), &s1), 0);
    EXPECT_EQ(s1.st_ino, s0.st_ino) << "hedefler.tsv was written again";
    EXPECT_EQ(sinama::dosya_oku(hedefler), once);

    EXPECT_EQ(c.surec->durdur(SIGTERM, 30), 0) << c.gunluk();
    for (const auto& g : std::filesystem::recursive_directory_iterator(k->yol())) {
        if (!g.is_regular_file()) continue;
        EXPECT_NE(g.path().extension(), ".mp4") << "a recording started: " << g.path();
        EXPECT_EQ(sinama::dosya_oku(g.path()).find(ANAHTAR), std::string::npos) << "the key is in " << g.path();
    }
    auto depo = sinama::calistir({"secret-tool", "lookup", "service", "com.dembrou.vavudevi", "entry",
                                  "hedef-" + dokum["hedefler"]["oturum"].get<std::string>() + "-" + std::to_string(id)},
                                 {}, 30);
    EXPECT_EQ(depo.cikti, ANAHTAR) << "the key stays in the keyring";
    (void)sinama::calistir({"secret-tool", "clear", "service", "com.dembrou.vavudevi", "entry",
                            "hedef-" + dokum["hedefler"]["oturum"].get<std::string>() + "-" + std::to_string(id)},
                           {}, 30);
}

}  // namespace
