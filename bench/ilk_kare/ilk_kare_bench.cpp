// Start to the first recorded frame: the program's self-test recording 1080p30 from the moment it
// is started until it reports the recording begun (the line's clock then runs and its first tick
// draws and hands on the first frame at once), against ffmpeg making the same encode (libx264
// veryfast, zerolatency, 8 Mbit/s, GOP 60, no B-frames) from a black 1080p30 picture until its
// first encoded packet reaches its output (flushed per packet). Runs `--tekrar=N` pairs (3 by
// default), alternating, and prints each pair and the median ratio (target ≤ 1.5).
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

using Saat = std::chrono::steady_clock;

// Starts `argv` with its standard output on a pipe and returns the seconds until `hazir` holds for
// what it has written (-1 when it ended or 60 s passed first); the process is then let run to its
// end, its output drained.
template <typename Kosul>
double ilk_ciktiya_kadar(const std::vector<std::string>& argv, Kosul hazir) {
    int boru[2];
    if (pipe2(boru, O_CLOEXEC) != 0) return -1;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto bas = Saat::now();
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        dup2(boru[1], 1);
        const int bos = open("/dev/null", O_RDWR);
        dup2(bos, 0);
        dup2(bos, 2);
        execvp(args[0], args.data());
        _exit(127);
    }
    close(boru[1]);
    std::string okunan;
    double sure = -1;
    for (;;) {
        pollfd p{boru[0], POLLIN, 0};
        const int kalan_ms =
            60'000 - int(std::chrono::duration_cast<std::chrono::milliseconds>(Saat::now() - bas).count());
        if (kalan_ms <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        if (poll(&p, 1, kalan_ms) <= 0) continue;
        char tampon[65536];
        const ssize_t n = read(boru[0], tampon, sizeof tampon);
        if (n <= 0) break;
        if (sure < 0) {
            okunan.append(tampon, size_t(n));
            if (hazir(okunan)) sure = std::chrono::duration<double>(Saat::now() - bas).count();
        }
    }
    close(boru[0]);
    int durum = 0;
    waitpid(pid, &durum, 0);
    return sure;
}

}  // namespace

int main(int argc, char** argv) {
    int tekrar = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--tekrar=", 0) == 0) tekrar = std::max(1, std::atoi(a.c_str() + 9));
    }
    const std::string ffmpeg = sinama::arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        std::fprintf(stderr, "ffmpeg yok\n");
        return 1;
    }
    std::printf("başlangıçtan ilk kayıt karesine 1080p30, %ld işlemci\n", sysconf(_SC_NPROCESSORS_ONLN));
    std::vector<double> oranlar;
    for (int n = 0; n < tekrar; ++n) {
        sinama::GeciciKlasor k;
        const double yuk = sinama::yuk_ortalamasi();
        double biz = -1;
        {
            sinama::OrtamDegistir o(sinama::program_ortami(k));
            biz = ilk_ciktiya_kadar({sinama::program_yolu(), "--kayit-sinamasi=" + (k / "biz.mp4").string(),
                                     "--kalite=1080p", "--sure=1"},
                                    [](const std::string& s) { return s.find("KAYIT_SINAMASI basladi\n") != std::string::npos; });
        }
        const double es = ilk_ciktiya_kadar(
            {ffmpeg, "-v", "error", "-f", "lavfi", "-i", "color=black:s=1920x1080:r=30:d=1", "-c:v", "libx264",
             "-preset", "veryfast", "-tune", "zerolatency", "-g", "60", "-bf", "0", "-b:v", "8M", "-x264-params",
             "scenecut=0", "-flush_packets", "1", "-f", "h264", "pipe:1"},
            [](const std::string& s) { return !s.empty(); });
        if (biz < 0 || es <= 0) {
            std::fprintf(stderr, "%d. çalıştırma ölçülemedi (biz %.3f, ffmpeg %.3f)\n", n + 1, biz, es);
            return 1;
        }
        oranlar.push_back(biz / es);
        std::printf("%d. yük %.1f | vavudevi %.3f sn | ffmpeg %.3f sn | oran %.2f\n", n + 1, yuk, biz, es, biz / es);
    }
    std::printf("oran biz/ffmpeg (ortanca, en az–en çok): %.2f (%.2f–%.2f; hedef ≤ 1.5)\n", sinama::ortanca(oranlar),
                *std::min_element(oranlar.begin(), oranlar.end()), *std::max_element(oranlar.begin(), oranlar.end()));
    return 0;
}
