// Receiving cost of the SRT input against libsrt: a 20 Mbit/s 1080p30 transport stream from ffmpeg
// over loopback, once into our listener with decoding into the frame slot and the sound buffer, once
// into srt-live-transmit as listener piped into `ffmpeg -f mpegts -i - -f null -`. Prints the
// CPU-seconds of each receiver and their ratio (target <= 1.5).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yakalama/srt_giris.h"

namespace {

std::vector<std::string> gonderen(const std::string& dosya, int kapi) {
    return {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", dosya, "-map", "0", "-c", "copy", "-f",
            "mpegts", "srt://127.0.0.1:" + std::to_string(kapi) + "?latency=200&pkt_size=1316"};
}

}  // namespace

int main() {
    for (const char* arac : {"ffmpeg", "srt-live-transmit"}) {
        if (sinama::arac_bul(arac).empty()) {
            std::printf("srt_alim: %s yok, atlandı\n", arac);
            return 0;
        }
    }
    sinama::GeciciKlasor k;
    const std::string dosya = (k / "g.ts").string();
    auto u = sinama::calistir({"ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=30", "-f",
                               "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "6", "-c:v", "libx264",
                               "-preset", "veryfast", "-b:v", "20M", "-maxrate", "20M", "-bufsize", "20M", "-bf", "0",
                               "-g", "60", "-c:a", "aac", "-f", "mpegts", dosya},
                              {}, 300);
    if (u.cikis_kodu != 0) {
        std::printf("srt_alim: örnek akış yapılamadı: %s\n", u.hata.c_str());
        return 1;
    }

    // Ours: the listener thread of this process (the sender is a child and not counted here).
    const double bizim_bas = sinama::islemci_sn(RUSAGE_SELF);
    const double cocuk_bas = sinama::islemci_sn(RUSAGE_CHILDREN);
    auto g = yakalama::telefon::srt_girisini_baslat(0, "", std::nullopt, true);
    if (!g) {
        std::printf("srt_alim: %s\n", g.hata().c_str());
        return 1;
    }
    auto* giris = dynamic_cast<yakalama::telefon::SrtGirisi*>(g->yakalayici.get());
    auto r = sinama::calistir(gonderen(dosya, giris->kapi()), {}, 60);
    for (int i = 0; i < 700 && giris->durum()->bagli.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const uint64_t birim = giris->durum()->cozulen_erisim_birimi.load();
    const uint64_t kare = g->yuva->teslim.load();
    const uint64_t ornek = giris->tampon()->son();
    g->yakalayici.reset();
    const double bizim = sinama::islemci_sn(RUSAGE_SELF) - bizim_bas;
    const double gonderen_cpu = sinama::islemci_sn(RUSAGE_CHILDREN) - cocuk_bas;

    // libsrt + ffmpeg: every process of the pipe is a waited-for descendant; the sender's own CPU
    // (measured above) is taken off.
    const int kapi = sinama::bos_kapi(true);
    const double esin_bas = sinama::islemci_sn(RUSAGE_CHILDREN);
    {
        sinama::ArkaPlanSureci alici(
            {"sh", "-c",
             "\"$0\" -q -a:no srt://127.0.0.1:" + std::to_string(kapi) +
                 "?mode=listener file://con | \"$1\" -v error -f mpegts -i - -f null -",
             sinama::arac_bul("srt-live-transmit"), sinama::arac_bul("ffmpeg")},
            k / "esin.out", k / "esin.err");
        sinama::udp_kapisi_baglanana_kadar_bekle(kapi, 10);
        auto r2 = sinama::calistir(gonderen(dosya, kapi), {}, 60);
        (void)r2;
        alici.bitmesini_bekle(15);
    }
    const double esin = sinama::islemci_sn(RUSAGE_CHILDREN) - esin_bas - gonderen_cpu;

    std::printf("srt_alim: gönderen çıkışı %d; bizim alıcı %.2f s CPU (%llu birim, %llu kare, %llu ses örneği); "
                "srt-live-transmit|ffmpeg %.2f s CPU; oran %.2f (hedef <= 1.5)\n",
                r.cikis_kodu, bizim, (unsigned long long)birim, (unsigned long long)kare, (unsigned long long)ornek,
                esin, esin > 0 ? bizim / esin : 0.0);
    return 0;
}
