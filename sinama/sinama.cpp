#include "sinama/sinama.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace sinama {

GeciciKlasor::GeciciKlasor() {
    const char* tmp = std::getenv("TMPDIR");
    std::string sablon = std::string(tmp && *tmp ? tmp : "/tmp") + "/vavudevi-sinama-XXXXXX";
    if (!mkdtemp(sablon.data())) throw std::runtime_error("mkdtemp");
    yol_ = sablon;
}

GeciciKlasor::~GeciciKlasor() {
    std::error_code e;
    std::filesystem::remove_all(yol_, e);
}

OrtamDegistir::OrtamDegistir(const std::map<std::string, std::optional<std::string>>& degerler) {
    for (const auto& [ad, deger] : degerler) {
        const char* e = std::getenv(ad.c_str());
        eski_[ad] = e ? std::optional<std::string>(e) : std::nullopt;
        if (deger)
            ::setenv(ad.c_str(), deger->c_str(), 1);
        else
            ::unsetenv(ad.c_str());
    }
}

OrtamDegistir::~OrtamDegistir() {
    for (const auto& [ad, deger] : eski_) {
        if (deger)
            ::setenv(ad.c_str(), deger->c_str(), 1);
        else
            ::unsetenv(ad.c_str());
    }
}

long bellek_kb() {
    long sayfa = 0, yerlesik = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &sayfa, &yerlesik) != 2) yerlesik = 0;
        std::fclose(f);
    }
    return yerlesik * (::sysconf(_SC_PAGESIZE) / 1024);
}

int bos_kapi(bool udp) {
    int s = ::socket(AF_INET, (udp ? SOCK_DGRAM : SOCK_STREAM) | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    socklen_t l = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &l);
    ::close(s);
    return ntohs(a.sin_port);
}

std::vector<std::string> degisen_ortam(const std::map<std::string, std::optional<std::string>>& ortam) {
    std::map<std::string, std::string> yeni;
    for (char** e = environ; *e; ++e) {
        std::string s = *e;
        auto eq = s.find('=');
        if (eq != std::string::npos) yeni[s.substr(0, eq)] = s.substr(eq + 1);
    }
    for (const auto& [k, v] : ortam) {
        if (v) yeni[k] = *v;
        else yeni.erase(k);
    }
    std::vector<std::string> metin;
    for (const auto& [k, v] : yeni) metin.push_back(k + "=" + v);
    return metin;
}

CocukSonucu calistir(const std::vector<std::string>& argv,
                     const std::map<std::string, std::optional<std::string>>& ortam, double sure_sn) {
    std::vector<std::string> ortam_metni = degisen_ortam(ortam);
    std::vector<char*> env_p, arg_p;
    for (auto& s : ortam_metni) env_p.push_back(s.data());
    env_p.push_back(nullptr);
    std::vector<std::string> argv_kopya = argv;
    for (auto& s : argv_kopya) arg_p.push_back(s.data());
    arg_p.push_back(nullptr);

    int cikti[2], hata[2];
    if (pipe2(cikti, O_CLOEXEC) != 0 || pipe2(hata, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, cikti[1], 1);
    posix_spawn_file_actions_adddup2(&fa, hata[1], 2);
    pid_t pid;
    int r = posix_spawnp(&pid, arg_p[0], &fa, nullptr, arg_p.data(), env_p.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(cikti[1]);
    ::close(hata[1]);
    CocukSonucu sonuc;
    if (r != 0) {
        ::close(cikti[0]);
        ::close(hata[0]);
        sonuc.hata = std::string("başlatılamadı: ") + std::strerror(r);
        return sonuc;
    }
    auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
    pollfd p[2] = {{cikti[0], POLLIN, 0}, {hata[0], POLLIN, 0}};
    bool oldurildu = false;
    while (p[0].fd >= 0 || p[1].fd >= 0) {
        auto kalan = std::chrono::duration_cast<std::chrono::milliseconds>(son - std::chrono::steady_clock::now());
        if (kalan.count() <= 0 && !oldurildu) {
            ::kill(pid, SIGKILL);
            oldurildu = true;
        }
        ::poll(p, 2, oldurildu ? 1000 : int(std::min<long long>(kalan.count(), 1000)));
        for (int i = 0; i < 2; ++i) {
            if (p[i].fd < 0 || !(p[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char t[65536];
            ssize_t n = ::read(p[i].fd, t, sizeof t);
            if (n > 0) (i == 0 ? sonuc.cikti : sonuc.hata).append(t, size_t(n));
            else {
                ::close(p[i].fd);
                p[i].fd = -1;
            }
        }
    }
    int durum = 0;
    ::waitpid(pid, &durum, 0);
    sonuc.cikis_kodu = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
    return sonuc;
}

std::string program_yolu() { return VAVUDEVI_PROGRAM; }

std::map<std::string, std::optional<std::string>> program_ortami(const GeciciKlasor& k) {
    return {{"HOME", k.yol().string()},
            {"XDG_RUNTIME_DIR", k.yol().string()},
            {"XDG_DATA_HOME", (k / "veri").string()},
            {"XDG_STATE_HOME", (k / "durum").string()},
            {"XDG_CONFIG_HOME", (k / "ayar").string()},
            {"DISPLAY", std::nullopt},
            {"WAYLAND_DISPLAY", std::nullopt}};
}

std::string arac_bul(const std::string& ad) {
    const char* path = std::getenv("PATH");
    std::string yollar = path ? path : "/usr/bin:/bin";
    yollar += ":/usr/sbin:/sbin";
    size_t bas = 0;
    while (bas <= yollar.size()) {
        size_t son = yollar.find(':', bas);
        if (son == std::string::npos) son = yollar.size();
        std::string aday = yollar.substr(bas, son - bas) + "/" + ad;
        if (::access(aday.c_str(), X_OK) == 0) return aday;
        bas = son + 1;
    }
    return {};
}

bool bekle(const std::function<bool()>& kosul, std::chrono::milliseconds sinir) {
    const auto son = std::chrono::steady_clock::now() + sinir;
    while (std::chrono::steady_clock::now() < son) {
        if (kosul()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return kosul();
}

}  // namespace sinama
