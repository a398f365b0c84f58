// Decoding and NV12 packing of a 1080p30 10-s file by the video player, unpaced (speed 1000, so
// every due time is a few microseconds away), against `ffmpeg -i f.mp4 -pix_fmt nv12 -f null -`,
// in the same run. Prints the CPU seconds of each (ours: this process while the player runs;
// ffmpeg: the child's user + system time), the pictures each delivered and the ratio ours ÷
// ffmpeg's (target <= 1.2).
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yakalama/video.h"

namespace {

}  // namespace

int main() {
    const std::string ffmpeg = sinama::arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        std::fprintf(stderr, "ffmpeg yok\n");
        return 1;
    }
    sinama::GeciciKlasor k;
    const std::string f = (k / "f.mp4").string();
    auto u = sinama::calistir({ffmpeg, "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30:duration=10",
                               "-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "60", "-pix_fmt", "yuv420p", f},
                              {}, 300);
    if (u.cikis_kodu != 0) {
        std::fprintf(stderr, "örnek yapılamadı: %s\n", u.hata.c_str());
        return 1;
    }
    std::printf("%-4s %10s %10s %8s %10s\n", "tur", "biz sn", "ffmpeg sn", "oran", "biz kare");
    for (int tur = 1; tur <= 3; ++tur) {
        const double c0 = sinama::islemci_sn(RUSAGE_SELF);
        auto o = yakalama::video::oynaticiyi_baslat({{f, 0}}, false, 1000.0f);
        if (!o) {
            std::fprintf(stderr, "%s\n", o.hata().c_str());
            return 1;
        }
        while (!(*o)->video_bitti()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const uint64_t kare = (*o)->durum->teslim.load();
        o->reset();
        const double biz = sinama::islemci_sn(RUSAGE_SELF) - c0;

        const double f0 = sinama::islemci_sn(RUSAGE_CHILDREN);
        auto s = sinama::calistir({ffmpeg, "-nostdin", "-v", "error", "-i", f, "-pix_fmt", "nv12", "-f", "null", "-"}, {},
                                  300);
        const double onlar = sinama::islemci_sn(RUSAGE_CHILDREN) - f0;
        if (s.cikis_kodu != 0) {
            std::fprintf(stderr, "ffmpeg: %s\n", s.hata.c_str());
            return 1;
        }
        std::printf("%-4d %10.3f %10.3f %8.3f %10llu\n", tur, biz, onlar, biz / onlar, (unsigned long long)kare);
        std::fflush(stdout);
    }
    return 0;
}
