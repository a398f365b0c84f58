#include "sinama/surec.h"

#include "sinama/sinama.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <thread>

extern char** environ;

namespace sinama {

ArkaPlanSureci::ArkaPlanSureci(const std::vector<std::string>& argv, const std::filesystem::path& cikti,
                               const std::filesystem::path& hata, int aktarilan_fd,
                               const std::map<std::string, std::optional<std::string>>& ortam) {
    std::vector<std::string> ortam_metni = degisen_ortam(ortam);
    std::vector<char*> e;
    for (auto& s : ortam_metni) e.push_back(s.data());
    e.push_back(nullptr);
    std::vector<std::string> kopya = argv;
    std::vector<char*> p;
    for (auto& s : kopya) p.push_back(s.data());
    p.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, cikti.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, hata.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
    if (aktarilan_fd >= 0) posix_spawn_file_actions_adddup2(&fa, aktarilan_fd, 3);
    posix_spawnattr_t at;
    posix_spawnattr_init(&at);
    // Its own process group, so a terminal's signals do not reach it and it reaches nothing else.
    posix_spawnattr_setflags(&at, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&at, 0);
    pid_t pid;
    if (posix_spawnp(&pid, p[0], &fa, &at, p.data(), e.data()) == 0) pid_ = pid;
    posix_spawnattr_destroy(&at);
    posix_spawn_file_actions_destroy(&fa);
}

ArkaPlanSureci::~ArkaPlanSureci() {
    if (pid_ > 0) durdur(SIGTERM);
}

int ArkaPlanSureci::bitmesini_bekle(double sure_sn) {
    if (pid_ <= 0) return kod_;
    auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
    for (;;) {
        int durum = 0;
        pid_t r = ::waitpid(pid_, &durum, WNOHANG);
        if (r == pid_) {
            pid_ = -1;
            kod_ = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
            return kod_;
        }
        if (std::chrono::steady_clock::now() >= son) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

int ArkaPlanSureci::durdur(int sinyal, double sure_sn) {
    if (pid_ <= 0) return kod_;
    ::kill(pid_, sinyal);
    int k = bitmesini_bekle(sure_sn);
    if (k >= 0) return k;
    ::kill(pid_, SIGKILL);
    return bitmesini_bekle(30);
}

bool kapi_acilana_kadar_bekle(int kapi, double sure_sn) {
    auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
    while (std::chrono::steady_clock::now() < son) {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(uint16_t(kapi));
        bool tamam = ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        ::close(s);
        if (tamam) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

namespace {

bool udp_tablosunda(const char* dosya, int kapi) {
    std::ifstream f(dosya);
    std::string satir;
    std::getline(f, satir);  // header
    while (std::getline(f, satir)) {
        // "  sl  local_address ..." with local_address as HEXIP:HEXPORT
        std::istringstream s(satir);
        std::string sira, yerel;
        s >> sira >> yerel;
        auto iki_nokta = yerel.rfind(':');
        if (iki_nokta == std::string::npos) continue;
        if (std::stoi(yerel.substr(iki_nokta + 1), nullptr, 16) == kapi) return true;
    }
    return false;
}

}  // namespace

bool udp_kapisi_baglanana_kadar_bekle(int kapi, double sure_sn) {
    auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
    while (std::chrono::steady_clock::now() < son) {
        if (udp_tablosunda("/proc/net/udp", kapi) || udp_tablosunda("/proc/net/udp6", kapi)) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

namespace {

// The socket inodes process `pid` holds open ("socket:[inode]" links under /proc/<pid>/fd).
std::set<std::string> soket_dugumleri(pid_t pid) {
    std::set<std::string> o;
    std::error_code h;
    for (const auto& g : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", h)) {
        const std::string hedef = std::filesystem::read_symlink(g.path(), h).string();
        if (hedef.rfind("socket:[", 0) == 0 && hedef.back() == ']') o.insert(hedef.substr(8, hedef.size() - 9));
    }
    return o;
}

}  // namespace

bool dinleniyor_mu(int kapi, double sure_sn, pid_t sahip) {
    char aranan[16];
    std::snprintf(aranan, sizeof aranan, ":%04X ", kapi);
    auto son = std::chrono::steady_clock::now() + std::chrono::duration<double>(sure_sn);
    while (std::chrono::steady_clock::now() < son) {
        const std::set<std::string> dugumler = sahip > 0 ? soket_dugumleri(sahip) : std::set<std::string>{};
        for (const char* dosya : {"/proc/net/tcp", "/proc/net/tcp6"}) {
            std::istringstream s(dosya_oku(dosya));
            std::string satir;
            while (std::getline(s, satir)) {
                // "sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ...":
                // state 0A is LISTEN.
                std::istringstream alanlar(satir);
                std::string sl, yerel, uzak, durum, kuyruk, zamanlayici, yineleme, uid, zaman_asimi, dugum;
                alanlar >> sl >> yerel >> uzak >> durum >> kuyruk >> zamanlayici >> yineleme >> uid >> zaman_asimi >> dugum;
                if (durum == "0A" && (yerel + " ").find(aranan) != std::string::npos &&
                    (sahip <= 0 || dugumler.count(dugum)))
                    return true;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::string dosya_oku(const std::filesystem::path& yol) {
    std::ifstream f(yol, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

double yuk_ortalamasi() {
    double l = 0;
    std::ifstream("/proc/loadavg") >> l;
    return l;
}

double islemci_mesgul_sn(int islemci) {
    std::ifstream f("/proc/stat");
    const std::string ad = "cpu" + std::to_string(islemci);
    for (std::string satir; std::getline(f, satir);) {
        std::istringstream in(satir);
        std::string alan;
        if (!(in >> alan) || alan != ad) continue;
        // user nice system idle iowait irq softirq steal (guest time is inside user already)
        double v[8] = {};
        for (double& x : v)
            if (!(in >> x)) return -1;
        return (v[0] + v[1] + v[2] + v[5] + v[6] + v[7]) / double(sysconf(_SC_CLK_TCK));
    }
    return -1;
}

double ortanca(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

SurecOlcumu olcerek_calistir(const std::vector<std::string>& argv, const std::function<void(int fd)>& besle,
                             const std::filesystem::path& cikti) {
    SurecOlcumu o;
    int boru[2];
    if (pipe2(boru, O_CLOEXEC) != 0) return o;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, boru[0], 0);
    if (!cikti.empty()) posix_spawn_file_actions_addopen(&fa, 1, cikti.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<char*> ap;
    std::vector<std::string> kopya = argv;
    for (auto& a : kopya) ap.push_back(a.data());
    ap.push_back(nullptr);
    pid_t pid = 0;
    const auto bas = std::chrono::steady_clock::now();
    const int r = posix_spawnp(&pid, ap[0], &fa, nullptr, ap.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(boru[0]);
    if (r != 0) {
        ::close(boru[1]);
        return o;
    }
    // A reader that stops early must not kill the feeder.
    const auto eski = ::signal(SIGPIPE, SIG_IGN);
    besle(boru[1]);
    ::close(boru[1]);
    ::signal(SIGPIPE, eski);
    int durum = 0;
    rusage ru{};
    if (wait4(pid, &durum, 0, &ru) != pid) return o;
    o.duvar_sn = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
    o.cpu_sn = islemci_sn(ru);
    o.tepe_bellek_kb = ru.ru_maxrss;
    o.cikis_kodu = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
    return o;
}

bool tamamen_yaz(int fd, const uint8_t* veri, size_t n) {
    size_t yazilan = 0;
    while (yazilan < n) {
        const ssize_t k = ::write(fd, veri + yazilan, n - yazilan);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        yazilan += size_t(k);
    }
    return true;
}

std::vector<std::string> srt_dinleyici_komutu(int kapi, const std::string& parola, int gecikme_ms) {
    std::string adres =
        "srt://127.0.0.1:" + std::to_string(kapi) + "?mode=listener&latency=" + std::to_string(gecikme_ms);
    if (!parola.empty()) adres += "&passphrase=" + parola + "&pbkeylen=32";
    return {arac_bul("srt-live-transmit"), "-a:no", "-q", adres, "file://con"};
}

double islemci_sn(const rusage& r) {
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

double islemci_sn(int kim) {
    rusage r{};
    getrusage(kim, &r);
    return islemci_sn(r);
}

double surec_islemci_sn(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    const std::string metin((std::istreambuf_iterator<char>(f)), {});
    // The command name may hold spaces and parentheses: the fields start after the last ')'.
    const auto kapa = metin.rfind(')');
    if (kapa == std::string::npos) return 0;
    std::istringstream in(metin.substr(kapa + 2));
    std::string alan;
    double utime = 0, stime = 0;
    for (int i = 3; in >> alan && i <= 15; ++i) {
        if (i == 14) utime = std::atof(alan.c_str());
        if (i == 15) stime = std::atof(alan.c_str());
    }
    return (utime + stime) / double(sysconf(_SC_CLK_TCK));
}

}  // namespace sinama
