// The highlight summary of 10 clips (720p30 H.264 with AAC, 3 s each) against
// `ffmpeg -f concat -safe 0 -i list -c copy`, in the same run. Both only copy samples, so the
// time is mostly reading and writing: prints wall and CPU seconds of each and the wall ratio
// ours ÷ ffmpeg's (target <= 1.5).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/canli/tekrar.h"

namespace {

double simdi() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main() {
    const std::string ffmpeg = sinama::arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        std::fprintf(stderr, "ffmpeg yok\n");
        return 1;
    }
    sinama::GeciciKlasor k;
    std::vector<std::filesystem::path> klipler;
    {
        std::ofstream liste(k / "liste.txt");
        for (int i = 0; i < 10; ++i) {
            const auto yol = k / ("klip" + std::to_string(i) + ".mp4");
            std::string hata;
            if (!sinama::ornek_mp4(yol, {1280, 720, 30, 3.0, true, ""}, &hata)) {
                std::fprintf(stderr, "örnek yapılamadı: %s\n", hata.c_str());
                return 1;
            }
            klipler.push_back(yol);
            liste << "file '" << yol.string() << "'\n";
        }
    }
    std::printf("%-4s %10s %10s %10s %10s %8s\n", "tur", "biz duvar", "biz cpu", "ffmpeg duvar", "ffmpeg cpu", "oran");
    for (int tur = 1; tur <= 3; ++tur) {
        const double d0 = simdi(), c0 = sinama::islemci_sn(RUSAGE_SELF);
        auto r = tekrar::ozet_yaz(klipler, k / ("ozet" + std::to_string(tur) + ".mp4"));
        const double biz_duvar = simdi() - d0, biz_cpu = sinama::islemci_sn(RUSAGE_SELF) - c0;
        if (!r) {
            std::fprintf(stderr, "özet: %s\n", r.hata().c_str());
            return 1;
        }
        const double f0 = simdi(), fc0 = sinama::islemci_sn(RUSAGE_CHILDREN);
        auto s = sinama::calistir({ffmpeg, "-nostdin", "-v", "error", "-f", "concat", "-safe", "0", "-i",
                                   (k / "liste.txt").string(), "-c", "copy", (k / ("ff" + std::to_string(tur) + ".mp4")).string()},
                                  {}, 300);
        const double ff_duvar = simdi() - f0, ff_cpu = sinama::islemci_sn(RUSAGE_CHILDREN) - fc0;
        if (s.cikis_kodu != 0) {
            std::fprintf(stderr, "ffmpeg: %s\n", s.hata.c_str());
            return 1;
        }
        std::printf("%-4d %10.3f %10.3f %10.3f %10.3f %8.3f\n", tur, biz_duvar, biz_cpu, ff_duvar, ff_cpu,
                    biz_duvar / ff_duvar);
        std::fflush(stdout);
    }
    return 0;
}
