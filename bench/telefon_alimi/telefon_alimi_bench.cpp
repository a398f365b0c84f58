// The phone input on a 1080p60 High-profile FLV (testsrc2, B-frames) published over loopback by
// ffmpeg at its own pace (-re, as a phone sends), the frame slot as the only sink, against `ffmpeg -i same.flv -f null -`
// decoding the same file. Prints the CPU time of each and ours ÷ ffmpeg's (target ≤ 1.3). Our
// figure is this process's CPU (the receiver thread; the publisher is a child and not counted).
// Unpaced, ffmpeg closes with our acknowledgements unread and its reset drops the tail of the stream
// still in our receive queue, so the file is sent in real time.
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "sinama/surec.h"
#include "yakalama/telefon.h"

extern char** environ;

namespace {

// Runs a command to its end; its exit status and its CPU time.
bool calistir(const std::vector<std::string>& a, double* cpu = nullptr, pid_t* pid_ = nullptr) {
    std::vector<char*> argv;
    std::vector<std::string> kopya = a;
    for (auto& s : kopya) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t p = 0;
    if (posix_spawnp(&p, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    if (pid_) {
        *pid_ = p;
        return true;
    }
    int durum = 0;
    rusage r{};
    wait4(p, &durum, 0, &r);
    if (cpu) *cpu = sinama::islemci_sn(r);
    return WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
}

}  // namespace

int main() {
    signal(SIGPIPE, SIG_IGN);
    const auto klasor = std::filesystem::temp_directory_path() / ("telefon-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(klasor);
    const std::string flv = (klasor / "telefon.flv").string();
    if (!calistir({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=60:duration=10",
                   "-c:v", "libx264", "-preset", "veryfast", "-profile:v", "high", "-bf", "2", "-g", "120", "-b:v",
                   "8M", "-f", "flv", flv})) {
        std::fprintf(stderr, "ffmpeg yok ya da örnek yazılamadı\n");
        return 1;
    }

    // Ours.
    const std::string anahtar = "benchkod23";
    auto b = yakalama::telefon::telefon_alicisini_baslat(0, anahtar);
    if (!b) {
        std::fprintf(stderr, "%s\n", b.hata().c_str());
        return 1;
    }
    rusage once{}, sonra{};
    getrusage(RUSAGE_SELF, &once);
    const auto b1 = std::chrono::steady_clock::now();
    const bool yayinlandi =
        calistir({"ffmpeg", "-v", "error", "-re", "-i", flv, "-c", "copy", "-f", "flv",
                  "rtmp://127.0.0.1:" + std::to_string(b->alici->kapi()) + "/canli/" + anahtar});
    // The publisher is done once its last bytes are sent; the receiver then decodes what is left.
    while (b->alici->durum()->bagli.load()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    const double biz_duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - b1).count();
    getrusage(RUSAGE_SELF, &sonra);
    const double biz = sinama::islemci_sn(sonra) - sinama::islemci_sn(once);
    const uint64_t teslim = b->yuva->teslim.load();
    if (auto m = b->alici->durum()->mesaj_al()) std::fprintf(stderr, "telefon: %s\n", m->c_str());
    b->alici.reset();

    // ffmpeg decoding the same file.
    double onlar = 0;
    const auto b2 = std::chrono::steady_clock::now();
    const bool cozuldu = calistir({"ffmpeg", "-v", "error", "-i", flv, "-f", "null", "-"}, &onlar);
    const double onlar_duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - b2).count();
    std::filesystem::remove_all(klasor);

    std::printf("600 kare 1080p60 High: telefon girişi %.2f sn işlemci (%.2f sn duvar, %llu resim), ffmpeg -f null "
                "%.2f sn işlemci (%.2f sn duvar), oran biz/ffmpeg %.2f\n",
                biz, biz_duvar, (unsigned long long)teslim, onlar, onlar_duvar, biz / onlar);
    return yayinlandi && cozuldu && teslim >= 590 ? 0 : 1;
}
