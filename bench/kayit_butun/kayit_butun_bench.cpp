// The whole recording self-test against ffmpeg on the same picture: the program recording 10 s of
// 1080p30 with its test tone (start-up, composition, read-back, conversion, encoding and writing
// included) against ffmpeg making the same file (libx264 veryfast, zerolatency, 8 Mbit/s, GOP 60,
// no B-frames, AAC 160k) from a black 1080p30 picture and a tone, paced with -re. With
// `--video=<file>` both take that file as their picture. Runs `--tekrar=N` pairs (3 by default),
// alternating, and prints each pair's processor and peak-memory ratios, then their median and
// spread (targets: processor ≤ 1.15 black, ≤ 1.4 with a video file; memory ≤ 1.4), and the frames
// and length of our file as ffprobe reads them.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

namespace fs = std::filesystem;

// Video packets and the video stream's length in seconds, as ffprobe reads them.
std::pair<long, double> kare_ve_sure(const fs::path& dosya) {
    auto s = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_packets",
                               "-show_entries", "stream=nb_read_packets,duration", "-of", "csv=p=0", dosya.string()},
                              {}, 60);
    if (s.cikis_kodu != 0 || s.cikti.empty()) return {-1, 0};
    const auto virgul = s.cikti.find(',');
    if (virgul == std::string::npos) return {-1, 0};
    return {std::atol(s.cikti.c_str() + virgul + 1), std::atof(s.cikti.c_str())};
}

std::string son_satir(const std::string& metin, const std::string& bas) {
    std::string bulunan;
    size_t i = 0;
    while ((i = metin.find(bas, i)) != std::string::npos) {
        const size_t son = metin.find('\n', i);
        bulunan = metin.substr(i, son == std::string::npos ? std::string::npos : son - i);
        i = son == std::string::npos ? metin.size() : son;
    }
    return bulunan;
}

}  // namespace

int main(int argc, char** argv) {
    std::string video;
    int tekrar = 3;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--video=", 0) == 0) video = a.substr(8);
        if (a.rfind("--tekrar=", 0) == 0) tekrar = std::max(1, std::atoi(a.c_str() + 9));
    }
    if (sinama::arac_bul("ffmpeg").empty() || sinama::arac_bul("ffprobe").empty()) {
        std::fprintf(stderr, "ffmpeg ya da ffprobe yok\n");
        return 1;
    }
    std::printf("kayıt sınaması 10 sn 1080p30 (%s), %ld işlemci\n", video.empty() ? "siyah sınama resmi" : video.c_str(),
                sysconf(_SC_NPROCESSORS_ONLN));
    std::vector<double> islemci, bellek;
    for (int n = 0; n < tekrar; ++n) {
        sinama::GeciciKlasor k;
        const double yuk_once = sinama::yuk_ortalamasi();
        std::vector<std::string> a = {sinama::program_yolu(), "--kayit-sinamasi=" + (k / "biz.mp4").string(),
                                      "--kalite=1080p", "--sure=10", "--ses-tonu"};
        if (!video.empty()) a.push_back("--video=" + video);
        sinama::SurecOlcumu biz;
        {
            sinama::OrtamDegistir o(sinama::program_ortami(k));
            biz = sinama::olcerek_calistir(a, [](int) {}, k / "biz.cikti");
        }
        const std::string cikti = sinama::dosya_oku(k / "biz.cikti");
        if (biz.cikis_kodu != 0) {
            std::fprintf(stderr, "vavudevi çıkışı %d:\n%s", biz.cikis_kodu, cikti.c_str());
            return 1;
        }

        std::vector<std::string> e = {"ffmpeg", "-v", "error", "-y", "-re"};
        if (video.empty()) e.insert(e.end(), {"-f", "lavfi", "-i", "color=black:s=1920x1080:r=30:d=10"});
        else e.insert(e.end(), {"-stream_loop", "-1", "-t", "10", "-i", video});
        e.insert(e.end(), {"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:d=10", "-map", "0:v", "-map",
                           "1:a", "-vf", "fps=30,scale=1920:1080,format=nv12", "-c:v", "libx264", "-preset",
                           "veryfast", "-tune", "zerolatency", "-g", "60", "-bf", "0", "-b:v", "8M", "-x264-params",
                           "scenecut=0", "-c:a", "aac", "-b:a", "160k", "-ar", "48000", "-ac", "2",
                           (k / "es.mp4").string()});
        const auto es = sinama::olcerek_calistir(e, [](int) {});
        if (es.cikis_kodu != 0 || es.cpu_sn <= 0 || es.tepe_bellek_kb <= 0) {
            std::fprintf(stderr, "ffmpeg çıkışı %d\n", es.cikis_kodu);
            return 1;
        }
        const auto [biz_kare, biz_sure] = kare_ve_sure(k / "biz.mp4");
        const auto [es_kare, es_sure] = kare_ve_sure(k / "es.mp4");
        islemci.push_back(biz.cpu_sn / es.cpu_sn);
        bellek.push_back(double(biz.tepe_bellek_kb) / double(es.tepe_bellek_kb));
        std::printf("%d. yük %.1f → %.1f | vavudevi %.2f sn işlemci, %.2f sn duvar, %ld MiB, %ld kare %.3f sn (%s) | "
                    "ffmpeg %.2f sn işlemci, %.2f sn duvar, %ld MiB, %ld kare %.3f sn | oran işlemci %.2f, bellek %.2f\n",
                    n + 1, yuk_once, sinama::yuk_ortalamasi(), biz.cpu_sn, biz.duvar_sn, biz.tepe_bellek_kb / 1024, biz_kare, biz_sure,
                    son_satir(cikti, "KAYIT_SINAMASI bitti").c_str(), es.cpu_sn, es.duvar_sn,
                    es.tepe_bellek_kb / 1024, es_kare, es_sure, islemci.back(), bellek.back());
        std::fflush(stdout);
    }
    const auto [imin, imax] = std::minmax_element(islemci.begin(), islemci.end());
    const auto [bmin, bmax] = std::minmax_element(bellek.begin(), bellek.end());
    std::printf("oran biz/ffmpeg (ortanca, en az–en çok): işlemci %.2f (%.2f–%.2f; hedef ≤ %s), tepe bellek %.2f "
                "(%.2f–%.2f; hedef ≤ 1.4)\n",
                sinama::ortanca(islemci), *imin, *imax, video.empty() ? "1.15" : "1.4", sinama::ortanca(bellek), *bmin, *bmax);
    return 0;
}
