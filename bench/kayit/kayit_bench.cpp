// The MP4 recorder against the ffmpeg command line on the same 300 frames of 1080p30 NV12 (made
// before timing; 30 distinct pictures in a loop), both libx264 veryfast, zerolatency, 8 Mbit/s,
// GOP 60, no B-frames. The recorder's backlog is waited out instead of dropping frames. Prints the
// CPU time of each and ours ÷ ffmpeg's (target ≤ 1.10).
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "cikis/kaydedici.h"
#include "cikis/sistem/yayin.h"
#include "sinama/surec.h"

int main() {
    const uint32_t w = 1920, h = 1080, fps = 30, kare = 300, farkli = 30;
    std::vector<kare::KodlayiciKaresiPtr> kareler;
    for (uint32_t i = 0; i < farkli; ++i) {
        auto k = kare::yeni_kodlayici_karesi(w, h);
        k->pikselleri_koy(cikis::sistem::yayin::deneme_resmi(i, w, h));
        if (!k->nv12_al(w, h)) return 1;  // converted now, a cache hit while timed
        kareler.push_back(k);
    }
    const auto klasor = std::filesystem::temp_directory_path() / ("kayit-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(klasor);

    // Ours.
    rusage once{}, sonra{};
    getrusage(RUSAGE_SELF, &once);
    const auto b1 = std::chrono::steady_clock::now();
    {
        auto k = cikis::Kaydedici::ac(klasor / "biz.mp4", {w, h, fps, 8'000'000}, false);
        if (!k) {
            std::fprintf(stderr, "%s\n", k.hata().c_str());
            return 1;
        }
        for (uint32_t i = 0; i < kare; ++i) {
            while ((*k)->yazilan_kare() + 15 < i) std::this_thread::sleep_for(std::chrono::microseconds(500));
            (void)(*k)->kare_yaz(*kareler[i % farkli], i / fps, (i % fps) * (1'000'000'000u / fps));
        }
        if (auto b = (*k)->bitir(); !b) {
            std::fprintf(stderr, "%s\n", b.hata().c_str());
            return 1;
        }
    }
    const double biz_duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - b1).count();
    getrusage(RUSAGE_SELF, &sonra);
    const double biz = sinama::islemci_sn(sonra) - sinama::islemci_sn(once);

    // ffmpeg, fed the same NV12 through a pipe.
    const std::string cikti = (klasor / "ffmpeg.mp4").string();
    std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "nv12", "-s", "1920x1080",
                                  "-r", "30", "-i", "-", "-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency",
                                  "-b:v", "8M", "-g", "60", "-bf", "0", cikti};
    const auto onlar_o = sinama::olcerek_calistir(a, [&](int fd) {
        for (uint32_t i = 0; i < kare; ++i) {
            const auto& v = **kareler[i % farkli]->nv12_al(w, h);
            if (!sinama::tamamen_yaz(fd, v.data(), v.size())) break;
        }
    });
    if (onlar_o.cikis_kodu < 0) {
        std::fprintf(stderr, "ffmpeg yok\n");
        return 1;
    }
    const double onlar_duvar = onlar_o.duvar_sn;
    const double onlar = onlar_o.cpu_sn;
    std::filesystem::remove_all(klasor);

    std::printf("300 kare 1080p30: kaydedici %.2f sn işlemci (%.2f sn duvar), ffmpeg %.2f sn işlemci (%.2f sn duvar), "
                "oran biz/ffmpeg %.2f\n",
                biz, biz_duvar, onlar, onlar_duvar, biz / onlar);
    return onlar_o.cikis_kodu == 0 ? 0 : 1;
}
