// Sender cost of our RTMP publisher against ffmpeg's: the same MP4 published unpaced to one local
// nginx-rtmp, by the feeder (yayin-besle --hizsiz: libavformat demux + our sender thread) and by
// `ffmpeg -i f.mp4 -c copy -f flv`. Each side runs three times, alternating; prints CPU seconds
// (user + system of the whole process) per MB of the file for each, the median ratio ours ÷
// ffmpeg's (target <= 1.10) and the bytes our sender wrote.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Kosu {
    int cikis = -1;
    double cpu_sn = -1;
};

// Runs `argv` with stdin from /dev/null and stdout/stderr into files; the child's CPU time from
// wait4. Gives up (SIGKILL) after `sure_sn`.
Kosu kos(const std::vector<std::string>& argv, const fs::path& cikti, const fs::path& hata, int sure_sn = 120) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, cikti.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, hata.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> a = argv;
    std::vector<char*> ap;
    for (auto& s : a) ap.push_back(s.data());
    ap.push_back(nullptr);
    pid_t pid;
    const int r = posix_spawn(&pid, ap[0], &fa, nullptr, ap.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    Kosu k;
    if (r != 0) return k;
    int durum = 0;
    rusage ru{};
    pid_t biten = 0;
    for (int i = 0; i < sure_sn * 100 && biten == 0; ++i) {
        biten = wait4(pid, &durum, WNOHANG, &ru);
        if (biten == 0) usleep(10'000);
    }
    if (biten == 0) {
        ::kill(pid, SIGKILL);
        wait4(pid, &durum, 0, &ru);
    }
    k.cikis = WIFEXITED(durum) ? WEXITSTATUS(durum) : 128 + WTERMSIG(durum);
    k.cpu_sn = sinama::islemci_sn(ru);
    return k;
}

}  // namespace

int main() {
    const std::string ffmpeg = sinama::arac_bul("ffmpeg");
    const std::string besle = (fs::path(sinama::program_yolu()).parent_path() / "yayin-besle").string();
    if (ffmpeg.empty() || !sinama::nginx_rtmp_var() || !fs::exists(besle)) {
        std::fprintf(stderr, "ffmpeg, nginx-rtmp ya da %s yok\n", besle.c_str());
        return 1;
    }
    ::signal(SIGPIPE, SIG_IGN);
    sinama::GeciciKlasor k;
    // 20 s of 720p30 with grain, so the bitrate is a real one (~8 Mbit/s), and 48 kHz stereo AAC.
    const fs::path mp4 = k / "f.mp4";
    auto u = sinama::calistir({ffmpeg, "-v", "error", "-y", "-f", "lavfi", "-i",
                               "testsrc2=size=1280x720:rate=30:duration=20,noise=alls=12:allf=t", "-f", "lavfi", "-i",
                               "sine=frequency=1000:sample_rate=48000:duration=20", "-c:v", "libx264", "-preset",
                               "ultrafast", "-bf", "0", "-g", "60", "-b:v", "8M", "-pix_fmt", "yuv420p", "-c:a", "aac",
                               "-ar", "48000", "-ac", "2", "-b:a", "160k", "-shortest", mp4.string()},
                              {}, 300);
    if (u.cikis_kodu != 0) {
        std::fprintf(stderr, "örnek yapılamadı: %s\n", u.hata.c_str());
        return 1;
    }
    const double mb = double(fs::file_size(mp4)) / 1e6;
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({}, &neden);
    if (!nginx) {
        std::fprintf(stderr, "nginx başlamadı: %s\n", neden.c_str());
        return 1;
    }
    // The key reaches the feeder through its environment, as in the tests.
    ::setenv("VAVUDEVI_SINAMA_ANAHTARI", "bizim", 1);
    std::printf("dosya %.2f MB\n%-4s %12s %12s %8s %14s\n", mb, "tur", "biz sn/MB", "ffmpeg sn/MB", "oran",
                "biz gonderilen");
    std::vector<double> bizler, onlar, oranlar;
    for (int tur = 0; tur < 3; ++tur) {
        const Kosu b = kos({besle, mp4.string(), nginx->adres(), "--hizsiz"}, k / "b.out", k / "b.err");
        const Kosu f = kos({ffmpeg, "-nostdin", "-v", "error", "-i", mp4.string(), "-c", "copy", "-f", "flv",
                            nginx->adres() + "/onlarin"},
                           k / "f.out", k / "f.err");
        const std::string bc = sinama::dosya_oku(k / "b.out");
        if (b.cikis != 0 || f.cikis != 0) {
            std::fprintf(stderr, "tur %d: besleyici %d (%s), ffmpeg %d (%s)\n", tur, b.cikis, bc.c_str(), f.cikis,
                         sinama::dosya_oku(k / "f.err").c_str());
            return 1;
        }
        const size_t p = bc.find("gonderilen_bayt=");
        const std::string gonderilen = p == std::string::npos ? "?" : bc.substr(p + 16, bc.find('\n', p) - p - 16);
        bizler.push_back(b.cpu_sn / mb);
        onlar.push_back(f.cpu_sn / mb);
        oranlar.push_back(bizler.back() / onlar.back());
        std::printf("%-4d %12.5f %12.5f %8.3f %14s\n", tur + 1, bizler.back(), onlar.back(), oranlar.back(),
                    gonderilen.c_str());
        std::fflush(stdout);
    }
    std::printf("ortanca: biz %.5f sn/MB, ffmpeg %.5f sn/MB, oran %.3f (hedef <= 1.10)\n", sinama::ortanca(bizler),
                sinama::ortanca(onlar), sinama::ortanca(oranlar));
    return 0;
}
