// The media line's two outputs on the same 300 composed frames of 1080p30 (NV12 made before
// timing; 30 distinct pictures in a loop): the MP4 recorder (8 Mbit/s) and the live encoder
// (6 Mbit/s CBR) whose access units are written as FLV tags, against one ffmpeg command making an
// MP4 and an FLV of the same raw frames alike (libx264 veryfast zerolatency, GOP 60, no B-frames).
// Prints the CPU time of each and ours ÷ ffmpeg's (target ≤ 1.10).
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cikis/kaydedici.h"
#include "cikis/sistem/yayin.h"
#include "sinama/surec.h"
#include "yayin/flv.h"

namespace {

// A minimal FLV file: header, then each tag with its 11-byte header and the previous tag size.
class FlvDosyasi {
public:
    explicit FlvDosyasi(const std::filesystem::path& yol) : f_(yol, std::ios::binary) {
        const uint8_t b[] = {'F', 'L', 'V', 1, 1, 0, 0, 0, 9, 0, 0, 0, 0};
        f_.write(reinterpret_cast<const char*>(b), sizeof b);
    }
    void etiket(const std::vector<uint8_t>& govde, uint32_t ms) {
        const uint32_t n = uint32_t(govde.size());
        const uint8_t b[] = {9, uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n), uint8_t(ms >> 16), uint8_t(ms >> 8),
                             uint8_t(ms), uint8_t(ms >> 24), 0, 0, 0};
        f_.write(reinterpret_cast<const char*>(b), sizeof b);
        f_.write(reinterpret_cast<const char*>(govde.data()), std::streamsize(n));
        const uint32_t t = n + 11;
        const uint8_t s[] = {uint8_t(t >> 24), uint8_t(t >> 16), uint8_t(t >> 8), uint8_t(t)};
        f_.write(reinterpret_cast<const char*>(s), sizeof s);
    }

private:
    std::ofstream f_;
};

}  // namespace

int main() {
    const uint32_t w = 1920, h = 1080, fps = 30, kare = 300, farkli = 30;
    std::vector<kare::KodlayiciKaresiPtr> kareler;
    for (uint32_t i = 0; i < farkli; ++i) {
        auto k = kare::yeni_kodlayici_karesi(w, h);
        k->pikselleri_koy(cikis::sistem::yayin::deneme_resmi(i, w, h));
        if (!k->nv12_al(w, h)) return 1;  // converted now, a cache hit while timed
        kareler.push_back(k);
    }
    const auto klasor = std::filesystem::temp_directory_path() / ("hat-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(klasor);

    // Ours: the recorder and the live encoder take every tick's frame, as the media line does.
    rusage once{}, sonra{};
    getrusage(RUSAGE_SELF, &once);
    const auto b1 = std::chrono::steady_clock::now();
    {
        auto k = cikis::Kaydedici::ac(klasor / "biz.mp4", {w, h, fps, 8'000'000}, false);
        auto y = cikis::sistem::yayin::YayinKodlayici::ac({w, h, fps, 6'000'000});
        if (!k || !y) {
            std::fprintf(stderr, "%s\n", !k ? k.hata().c_str() : y.hata().c_str());
            return 1;
        }
        FlvDosyasi flv(klasor / "biz.flv");
        bool baslik = false;
        for (uint32_t i = 0; i < kare; ++i) {
            // The recorder's backlog is waited out rather than dropping frames.
            while ((*k)->yazilan_kare() + 15 < i) std::this_thread::sleep_for(std::chrono::microseconds(500));
            const uint64_t sn = i / fps;
            const uint32_t ns = (i % fps) * (1'000'000'000u / fps);
            (void)(*k)->kare_yaz(*kareler[i % farkli], sn, ns);
            if (auto r = y->kare_gonder(*kareler[i % farkli], sn, ns); !r) {
                std::fprintf(stderr, "%s\n", r.hata().c_str());
                return 1;
            }
            for (auto& b : y->cikti) {
                if (!baslik && y->yapilandirma) {
                    flv.etiket(flv_avc_baslik_etiketi(*y->yapilandirma), 0);
                    baslik = true;
                }
                if (baslik) flv.etiket(flv_video_etiketi(b.anahtar, b.veri), uint32_t(b.zaman / 1000));
            }
            y->cikti.clear();
        }
        if (auto b = (*k)->bitir(); !b) {
            std::fprintf(stderr, "%s\n", b.hata().c_str());
            return 1;
        }
    }
    const double biz_duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - b1).count();
    getrusage(RUSAGE_SELF, &sonra);
    const double biz = sinama::islemci_sn(sonra) - sinama::islemci_sn(once);

    // ffmpeg, fed the same NV12 through a pipe, making both files in one run.
    std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-f", "rawvideo", "-pix_fmt", "nv12", "-s", "1920x1080",
                                  "-r", "30", "-i", "-",
                                  "-map", "0", "-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency",
                                  "-b:v", "8M", "-g", "60", "-bf", "0", (klasor / "ffmpeg.mp4").string(),
                                  "-map", "0", "-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency",
                                  "-b:v", "6M", "-maxrate", "6M", "-bufsize", "6M", "-x264-params", "filler=1",
                                  "-g", "60", "-bf", "0", (klasor / "ffmpeg.flv").string()};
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

    std::printf("300 kare 1080p30, kayıt + yayın kodlaması: biz %.2f sn işlemci (%.2f sn duvar), ffmpeg MP4 + FLV %.2f "
                "sn işlemci (%.2f sn duvar), oran biz/ffmpeg %.2f (hedef ≤ 1.10)\n",
                biz, biz_duvar, onlar, onlar_duvar, biz / onlar);
    return onlar_o.cikis_kodu == 0 ? 0 : 1;
}
