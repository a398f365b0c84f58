// Three outputs at once: the program's self-test recording 1080p30 with its test tone while it
// streams 1080p over RTMP to nginx and a vertical 1080×1920 cut over SRT to srt-live-transmit, for
// 10 s; against ffmpeg doing the same three encodes (libx264 veryfast, zerolatency, no B-frames,
// GOP 60: the recording at 8 Mbit/s, both streams at a constant 6 Mbit/s with filler) from a black
// 1080p30 picture and a tone, paced with -re, in the same run. Prints the frames each output
// delivered (counted in what nginx, the SRT listener and the file hold), the processor seconds and
// the peak memory of each, and the ratios (targets: ≥ 299 of 300 frames per output, processor ≤ 1.2,
// memory ≤ 1.5). With `--video=<file>` both take that file as their picture instead; with `--video`
// alone, a 12 s 1080p30 test picture with its tone (H.264) made here, the programme of a real
// 1080p video.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "sinama/nginx_rtmp.h"
#include "sinama/ornek_medya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

namespace fs = std::filesystem;

// Video packets in a file, as ffprobe counts them; -1 when it cannot read the file.
long kare_sayisi(const fs::path& dosya) {
    auto s = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_packets",
                               "-show_entries", "stream=nb_read_packets", "-of", "csv=p=0", dosya.string()},
                              {}, 60);
    if (s.cikis_kodu != 0 || s.cikti.empty()) return -1;
    return std::atol(s.cikti.c_str());
}

struct Olcum {
    sinama::SurecOlcumu surec;
    long kayit = -1, rtmp = -1, srt = -1;
};

void yaz(const char* ad, const Olcum& o) {
    std::printf("%-8s kayıt %ld kare, rtmp %ld kare, srt %ld kare; %.2f sn işlemci, %.2f sn duvar, tepe bellek %ld MiB, "
                "çıkış %d\n",
                ad, o.kayit, o.rtmp, o.srt, o.surec.cpu_sn, o.surec.duvar_sn, o.surec.tepe_bellek_kb / 1024,
                o.surec.cikis_kodu);
}

}  // namespace

int main(int argc, char** argv) {
    std::string video;
    bool video_yap = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind("--video=", 0) == 0) video = a.substr(8);
        else if (a == "--video") video_yap = true;
    }
    if (sinama::arac_bul("ffmpeg").empty() || sinama::arac_bul("ffprobe").empty() ||
        sinama::arac_bul("srt-live-transmit").empty() || !sinama::nginx_rtmp_var()) {
        std::fprintf(stderr, "ffmpeg, ffprobe, srt-live-transmit ya da nginx-rtmp yok\n");
        return 1;
    }
    sinama::GeciciKlasor k;
    if (video_yap && video.empty()) {
        video = (k / "video-1080p30.mp4").string();
        std::string hata;
        if (!sinama::ornek_mp4(video, {.genislik = 1920, .yukseklik = 1080, .fps = 30, .saniye = 12}, &hata)) {
            std::fprintf(stderr, "video: %s\n", hata.c_str());
            return 1;
        }
    }
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    if (!nginx) {
        std::fprintf(stderr, "nginx: %s\n", neden.c_str());
        return 1;
    }
    const double yuk_once = sinama::yuk_ortalamasi();

    // Ours.
    Olcum biz;
    {
        const int kapi = sinama::bos_kapi(true);
        sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, ""), k / "biz.ts", k / "biz-srt.txt");
        if (!sinama::udp_kapisi_baglanana_kadar_bekle(kapi)) return 1;
        auto ortam = sinama::program_ortami(k);
        ortam["VAVUDEVI_SINAMA_ANAHTARI"] = "biz";
        ortam["VAVUDEVI_SINAMA_PAROLA"] = std::nullopt;
        std::vector<std::string> a = {sinama::program_yolu(),
                                      "--kayit-sinamasi=" + (k / "biz.mp4").string(),
                                      "--yayin-sinamasi=" + nginx->adres(),
                                      "--yayin-sinamasi-2=srt://127.0.0.1:" + std::to_string(kapi),
                                      "--yayin-2-dikey",
                                      "--kalite=1080p",
                                      "--sure=10",
                                      "--ses-tonu"};
        if (!video.empty()) a.push_back("--video=" + video);
        {
            sinama::OrtamDegistir o(ortam);
            biz.surec = sinama::olcerek_calistir(a, [](int) {}, k / "biz.cikti");
        }
        dinleyici.bitmesini_bekle(10);
        biz.kayit = kare_sayisi(k / "biz.mp4");
        biz.srt = kare_sayisi(k / "biz.ts");
    }

    // ffmpeg.
    Olcum es;
    {
        const int kapi = sinama::bos_kapi(true);
        sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, ""), k / "es.ts", k / "es-srt.txt");
        if (!sinama::udp_kapisi_baglanana_kadar_bekle(kapi)) return 1;
        std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-re"};
        if (video.empty()) {
            a.insert(a.end(), {"-f", "lavfi", "-i", "color=black:s=1920x1080:r=30:d=10"});
        } else {
            a.insert(a.end(), {"-stream_loop", "-1", "-t", "10", "-i", video});
        }
        a.insert(a.end(), {"-f", "lavfi", "-i", "sine=frequency=1000:sample_rate=48000:d=10", "-filter_complex",
                           "[0:v]fps=30,scale=1920:1080,format=nv12,split=3[a][b][c0];[c0]crop=608:1080,scale=1080:1920[c]"});
        const std::vector<std::string> x264 = {"-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency",
                                               "-g", "60", "-bf", "0", "-c:a", "aac", "-b:a", "160k", "-ar", "48000",
                                               "-ac", "2"};
        const std::vector<std::string> sabit = {"-b:v", "6M", "-maxrate", "6M", "-bufsize", "6M", "-x264-params",
                                                "scenecut=0:filler=1"};
        auto cikis = [&](const char* etiket, const std::vector<std::string>& hiz, std::vector<std::string> son) {
            a.insert(a.end(), {"-map", etiket, "-map", "1:a"});
            a.insert(a.end(), x264.begin(), x264.end());
            a.insert(a.end(), hiz.begin(), hiz.end());
            a.insert(a.end(), son.begin(), son.end());
        };
        cikis("[a]", {"-b:v", "8M", "-x264-params", "scenecut=0"}, {(k / "es.mp4").string()});
        cikis("[b]", sabit, {"-f", "flv", nginx->adres() + "/es"});
        cikis("[c]", sabit, {"-f", "mpegts", "srt://127.0.0.1:" + std::to_string(kapi) + "?pkt_size=1316"});
        es.surec = sinama::olcerek_calistir(a, [](int) {});
        dinleyici.bitmesini_bekle(10);
        es.kayit = kare_sayisi(k / "es.mp4");
        es.srt = kare_sayisi(k / "es.ts");
    }
    nginx->durdur();
    biz.rtmp = kare_sayisi(nginx->kayit_dosyasi("biz"));
    es.rtmp = kare_sayisi(nginx->kayit_dosyasi("es"));
    const double yuk_sonra = sinama::yuk_ortalamasi();

    std::printf("üç çıkış 10 sn 1080p30 (%s), yük %.1f → %.1f, %ld işlemci\n",
                video.empty() ? "siyah sınama resmi" : video.c_str(), yuk_once, yuk_sonra, sysconf(_SC_NPROCESSORS_ONLN));
    yaz("vavudevi", biz);
    // The program's own closing counters (frames encoded and dropped per output), to tell which
    // output lost a frame and whether it was counted.
    {
        const std::string cikti = sinama::dosya_oku(k / "biz.cikti");
        size_t i = 0;
        while (i < cikti.size()) {
            const size_t son = std::min(cikti.find('\n', i), cikti.size());
            const std::string satir = cikti.substr(i, son - i);
            if (satir.find("bitti") != std::string::npos) std::printf("  %s\n", satir.c_str());
            i = son + 1;
        }
    }
    yaz("ffmpeg", es);
    std::printf("oran biz/ffmpeg: işlemci %.2f (hedef ≤ 1.2), tepe bellek %.2f (hedef ≤ 1.5)\n",
                es.surec.cpu_sn > 0 ? biz.surec.cpu_sn / es.surec.cpu_sn : 0.0,
                es.surec.tepe_bellek_kb > 0 ? double(biz.surec.tepe_bellek_kb) / double(es.surec.tepe_bellek_kb) : 0.0);
    std::fflush(stdout);
    if (biz.surec.cikis_kodu != 0) {
        std::fprintf(stderr, "vavudevi çıkışı %d:\n%s", biz.surec.cikis_kodu, sinama::dosya_oku(k / "biz.cikti").c_str());
        return 1;
    }
    return es.surec.cikis_kodu == 0 ? 0 : 1;
}
