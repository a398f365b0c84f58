// Screen capture cost: our grab (MIT-SHM) + BGRA→NV12 to 1920×1078 against ffmpeg's x11grab with
// the same scaling, on one Xvfb of 1366×768 whose picture changes all the time (an xterm printing
// the time every 20 ms). Figure: processor time per delivered picture, ours and ffmpeg's, and their ratio.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "sinama/surec.h"
#include "sinama/xvfb.h"
#include "yakalama/ekran.h"

extern char** environ;

namespace {

// A child whose processor time the bench reads with wait4, its standard error into `hata_fd`.
pid_t baslat(std::vector<std::string> argv, int hata_fd) {
    std::vector<char*> a;
    for (auto& s : argv) a.push_back(s.data());
    a.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, hata_fd, 2);
    pid_t pid = -1;
    if (posix_spawnp(&pid, a[0], &fa, nullptr, a.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

}  // namespace

int main() {
    const int sure_sn = 5;
    sinama::XvfbSunucusu xvfb;
    if (!xvfb.hazir()) {
        std::fprintf(stderr, "Xvfb başlamadı\n");
        return 1;
    }
    const std::string ekran_adi = xvfb.ekran();
    sinama::ArkaPlanSureci xterm({"xterm", "-geometry", "220x70+0+0", "-e", "sh", "-c", "while :; do date +%N; sleep 0.02; done"},
                                 "/dev/null", "/dev/null");
    std::this_thread::sleep_for(std::chrono::seconds(1));

    // Ours: the real capture thread, counting only pictures it grabbed and converted.
    auto yuva = std::make_shared<yakalama::KareYuvasi>();
    rusage once{}, sonra{};
    getrusage(RUSAGE_SELF, &once);
    auto akis = ekran::ekrani_ac({0, 0}, yuva);
    if (!akis) {
        std::fprintf(stderr, "yakalama açılamadı: %s\n", akis.hata().c_str());
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::seconds(sure_sn));
    akis->durdur();
    getrusage(RUSAGE_SELF, &sonra);
    const double bizim_kare = double(yuva->kopyasiz.load());
    const double bizim_ms = (sinama::islemci_sn(sonra) - sinama::islemci_sn(once)) * 1000 / std::max(1.0, bizim_kare);

    // ffmpeg's x11grab with the same output.
    char sablon[] = "/tmp/ekran-bench-XXXXXX";
    int gunluk = mkstemp(sablon);
    unlink(sablon);
    pid_t ff = baslat({"ffmpeg", "-hide_banner", "-f", "x11grab", "-framerate", "30", "-video_size", "1366x768",
                       "-i", ekran_adi, "-t", std::to_string(sure_sn), "-vf", "scale=1920:1078:flags=neighbor,format=nv12",
                       "-f", "null", "-"},
                      gunluk);
    int durum = 0;
    rusage ffr{};
    wait4(ff, &durum, 0, &ffr);
    std::string metin(1 << 16, '\0');
    ssize_t n = pread(gunluk, metin.data(), metin.size(), 0);
    metin.resize(n > 0 ? size_t(n) : 0);
    close(gunluk);
    double ff_kare = 0;
    std::regex kare_rx("frame=\\s*([0-9]+)");
    for (std::sregex_iterator it(metin.begin(), metin.end(), kare_rx), son; it != son; ++it) ff_kare = std::stod((*it)[1]);
    const double ff_ms = sinama::islemci_sn(ffr) * 1000 / std::max(1.0, ff_kare);

    std::printf("ekran yakalama 1366x768 -> 1920x1078 NV12, %d sn\n", sure_sn);
    std::printf("  bizim : %.0f kare, %.2f ms işlemci/kare\n", bizim_kare, bizim_ms);
    std::printf("  ffmpeg: %.0f kare, %.2f ms işlemci/kare\n", ff_kare, ff_ms);
    std::printf("  oran (bizim/ffmpeg): %.2f (hedef <= 1.0)\n", ff_ms > 0 ? bizim_ms / ff_ms : 0.0);
    return 0;
}
