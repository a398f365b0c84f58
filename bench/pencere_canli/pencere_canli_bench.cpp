// The window program live, driven from outside as an operator drives it: under the X server of
// DISPLAY (run it with scripts/ortam/x11.sh), a 1080p30 library video cut to PROGRAM with the keys,
// then by clicks streamed in 1080p over RTMP to nginx and as a vertical 1080×1920 cut over SRT to
// srt-live-transmit, and recorded, for 10 s of recording; against ffmpeg decoding the same file and
// doing the same three encodes (libx264 veryfast, zerolatency, no B-frames, GOP 60: the recording
// at 8 Mbit/s, both streams at a constant 6 Mbit/s with filler), paced with -re, in the same run.
// Prints the frames each output carries against the frames it should hold (bench/ortak/
// pencere_olcumu.h: its picture's own timeline, its holes counted, its sound's length, and the
// sender's own count where known: the recorder's ticks, ffmpeg's 300), the processor seconds of each side
// over the 10 s (the program's counted from its own /proc figures between the outputs' start and
// stop, so the window's start-up is left out) and the peak memory, and the ratios (targets:
// ≥ 299 of 300 frames per output, processor ≤ 1.5, memory ≤ 2).
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/ortak/pencere_olcumu.h"
#include "sinama/nginx_rtmp.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/test/x11/anahtar_zinciri.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;

using pencere_olcumu::kare_say;

// A process's peak resident memory in KiB (VmHWM).
long surec_tepe_bellek_kb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(f, l);)
        if (l.starts_with("VmHWM:")) return std::atol(l.c_str() + 6);
    return 0;
}

using x11_fiksturu::seritte;

struct Cikti {
    pencere_olcumu::KareSayimi kayit, rtmp, srt;
    double cpu_sn = 0, duvar_sn = 0;
    long tepe_kb = 0;
};

void yaz(const char* ad, const Cikti& c) {
    using pencere_olcumu::kare_metni;
    std::printf("%-8s kayıt %s\n%-8s rtmp  %s\n%-8s srt   %s\n%-8s %.2f sn işlemci / %.2f sn duvar, tepe bellek %ld MiB\n",
                ad, kare_metni(c.kayit).c_str(), "", kare_metni(c.rtmp).c_str(), "", kare_metni(c.srt).c_str(), "",
                c.cpu_sn, c.duvar_sn, c.tepe_kb / 1024);
}

}  // namespace

int main() {
    if (!pencere_olcumu::araclar_var({"ffmpeg", "ffprobe", "srt-live-transmit", "xdotool", "gnome-keyring-daemon",
                                      "dbus-daemon", "secret-tool"}))
        return 1;
    if (!sinama::nginx_rtmp_var() || !std::getenv("DISPLAY")) {
        std::fprintf(stderr, "nginx-rtmp ya da DISPLAY yok (scripts/ortam/x11.sh ile çalıştır)\n");
        return 1;
    }
    std::string neden;
    auto nginx = sinama::NginxRtmp::baslat({.kayit = true}, &neden);
    if (!nginx) {
        std::fprintf(stderr, "nginx: %s\n", neden.c_str());
        return 1;
    }
    const auto klasor = pencere_olcumu::olcum_klasoru(12);
    if (!klasor) return 1;
    const auto& [k, veri, video] = *klasor;
    const double yuk_once = sinama::yuk_ortalamasi();

    // Ours.
    Cikti biz;
    {
        const int kapi = sinama::bos_kapi(true);
        sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, ""), *k / "biz.ts", *k / "biz-srt.txt");
        if (!sinama::udp_kapisi_baglanana_kadar_bekle(kapi)) return 1;
        x11_fiksturu::OzelAnahtarZinciri zincir(*k);
        if (!zincir.hazir() || !x11_fiksturu::anahtar_sakla("hedef-olcum-1", "biz") ||
            !x11_fiksturu::anahtar_sakla("hedef-olcum-2", "dikey")) {
            std::fprintf(stderr, "anahtar zinciri kurulamadı\n");
            return 1;
        }
        std::ofstream(veri / "hedefler.tsv") << "vavudevi-hedefleri\t1\noturum\tolcum\nsonraki\t3\n"
                                             << "hedef\t1\trtmp\t1\t1\t" << nginx->adres() << "\tAna\n"
                                             << "hedef\t2\tsrt\t1\t1\tsrt://127.0.0.1:" << kapi << "\tDikey\n"
                                             << "dikey\t2\n";
        x11_fiksturu::Oturum o(k);
        if (!o.pencere) {
            std::fprintf(stderr, "pencere açılmadı: %s\n", o.c.gunluk().c_str());
            return 1;
        }
        const pid_t pid = o.c.surec->pid();
        if (!pencere_olcumu::pencereye_odaklan(o) || !pencere_olcumu::videoyu_programa_al(o, veri)) return 1;
        if (!o.onaylayarak("Yayını başlat", "Yine de yayınla", [](const json& j) { return seritte(j, "YAYINDA"); }) ||
            !x11_fiksturu::yayin_olculdu(o.bekle(x11_fiksturu::yayin_olculdu, 30s)) ||
            !o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); })) {
            std::fprintf(stderr, "yayın ya da kayıt başlamadı: %s\n", o.c.gunluk().c_str());
            return 1;
        }
        const double cpu0 = sinama::surec_islemci_sn(pid);
        const auto t0 = std::chrono::steady_clock::now();
        o.bekle([](const json& t) { return seritte(t, "00:10") != nullptr || seritte(t, "00:11") != nullptr; }, 60s);
        o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
        o.tikla_bekle("Yayını bitir", [](const json& j) { return seritte(j, "Emin misin? Bitir") != nullptr; });
        o.tikla_bekle("Emin misin? Bitir", [](const json& j) { return seritte(j, "Yayını başlat") != nullptr; });
        biz.cpu_sn = sinama::surec_islemci_sn(pid) - cpu0;
        biz.duvar_sn = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        biz.tepe_kb = surec_tepe_bellek_kb(pid);
        dinleyici.bitmesini_bekle(10);
        const std::string gunluk = o.c.gunluk();
        std::ofstream(*k / "biz-gunluk.txt") << gunluk;
        pencere_olcumu::sakla(*k / "biz-gunluk.txt", "biz-gunluk.txt");
        biz.srt = kare_say(*k / "biz.ts");
        pencere_olcumu::sakla(*k / "biz.ts", "biz-srt.ts");
        for (const auto& e : fs::directory_iterator(*k / "Videos/Vavudevi"))
            if (e.path().extension() == ".mp4") {
                const auto sayim = pencere_olcumu::kayit_sayimi(gunluk);
                biz.kayit = kare_say(e.path(), sayim ? sayim->yazilan + sayim->atilan : 0);
                pencere_olcumu::sakla(e.path(), "biz-kayit.mp4");
            }
    }

    // ffmpeg.
    Cikti es;
    {
        const int kapi = sinama::bos_kapi(true);
        sinama::ArkaPlanSureci dinleyici(sinama::srt_dinleyici_komutu(kapi, ""), *k / "es.ts", *k / "es-srt.txt");
        if (!sinama::udp_kapisi_baglanana_kadar_bekle(kapi)) return 1;
        std::vector<std::string> a = {"ffmpeg", "-v", "error", "-y", "-re", "-t", "10", "-i", video.string(),
                                      "-filter_complex",
                                      "[0:v]fps=30,format=nv12,split=3[a][b][c0];[c0]crop=608:1080,scale=1080:1920[c]"};
        const std::vector<std::string> x264 = {"-c:v", "libx264", "-preset", "veryfast", "-tune", "zerolatency",
                                               "-g", "60", "-bf", "0", "-c:a", "aac", "-b:a", "160k", "-ar", "48000",
                                               "-ac", "2"};
        const std::vector<std::string> sabit = {"-b:v", "6M", "-maxrate", "6M", "-bufsize", "6M", "-x264-params",
                                                "scenecut=0:filler=1"};
        auto cikis = [&](const char* etiket, const std::vector<std::string>& hiz, std::vector<std::string> son) {
            a.insert(a.end(), {"-map", etiket, "-map", "0:a"});
            a.insert(a.end(), x264.begin(), x264.end());
            a.insert(a.end(), hiz.begin(), hiz.end());
            a.insert(a.end(), son.begin(), son.end());
        };
        cikis("[a]", {"-b:v", "8M", "-x264-params", "scenecut=0"}, {(*k / "es.mp4").string()});
        cikis("[b]", sabit, {"-f", "flv", nginx->adres() + "/es"});
        cikis("[c]", sabit, {"-f", "mpegts", "srt://127.0.0.1:" + std::to_string(kapi) + "?pkt_size=1316"});
        const auto olcum = sinama::olcerek_calistir(a, [](int) {});
        es.cpu_sn = olcum.cpu_sn;
        es.duvar_sn = olcum.duvar_sn;
        es.tepe_kb = olcum.tepe_bellek_kb;
        dinleyici.bitmesini_bekle(10);
        // ffmpeg reads exactly 10 s of the 30 fps file: each output was meant to hold 300 frames.
        es.kayit = kare_say(*k / "es.mp4", 300);
        es.srt = kare_say(*k / "es.ts", 300);
        pencere_olcumu::sakla(*k / "es.mp4", "es-kayit.mp4");
        pencere_olcumu::sakla(*k / "es.ts", "es-srt.ts");
    }
    nginx->durdur();
    biz.rtmp = kare_say(nginx->kayit_dosyasi("biz"));
    es.rtmp = kare_say(nginx->kayit_dosyasi("es"), 300);
    pencere_olcumu::sakla(nginx->kayit_dosyasi("biz"), "biz-rtmp.flv");
    pencere_olcumu::sakla(nginx->kayit_dosyasi("es"), "es-rtmp.flv");
    pencere_olcumu::sakla(video, "kaynak.mp4");
    const double yuk_sonra = sinama::yuk_ortalamasi();

    std::printf("pencereden canlı: 1080p30 video, kayıt + rtmp 1080p + dikey srt, yük %.1f → %.1f, %ld işlemci\n",
                yuk_once, yuk_sonra, sysconf(_SC_NPROCESSORS_ONLN));
    yaz("vavudevi", biz);
    yaz("ffmpeg", es);
    // Our outputs ran for `duvar_sn`; the processor time is taken per 10 s of that.
    const double biz_10 = biz.duvar_sn > 0 ? biz.cpu_sn * 10 / biz.duvar_sn : 0;
    std::printf("vavudevi 10 sn başına %.2f sn işlemci\n", biz_10);
    std::printf("oran biz/ffmpeg: işlemci %.2f (hedef ≤ 1.5), tepe bellek %.2f (hedef ≤ 2)\n",
                es.cpu_sn > 0 ? biz_10 / es.cpu_sn : 0.0, es.tepe_kb > 0 ? double(biz.tepe_kb) / double(es.tepe_kb) : 0.0);
    return 0;
}
