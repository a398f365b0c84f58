// The window program recording one 1080p30 library video on PROGRAM for a long time (20 minutes
// unless a number of seconds is given), driven from outside as an operator drives it, under the X
// server of DISPLAY (run it with scripts/ortam/x11.sh, and with `taskset -c` for a machine of few
// processors). Prints the frames the recorder wrote and dropped as its own log reports them, the
// file's frames against its ticks, its picture's timeline and its sound (bench/ortak/pencere_olcumu.h), and the program's resident memory each minute
// (targets: under 0.1 % of frames dropped; no growth after the first minutes).
#include <sched.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "bench/ortak/pencere_olcumu.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using json = nlohmann::json;
using x11_fiksturu::seritte;

// The processors this process (and the program it starts) may run on.
int izinli_islemci() {
    cpu_set_t c;
    CPU_ZERO(&c);
    return sched_getaffinity(0, sizeof c, &c) == 0 ? CPU_COUNT(&c) : int(sysconf(_SC_NPROCESSORS_ONLN));
}

long surec_bellek_kb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    for (std::string l; std::getline(f, l);)
        if (l.starts_with("VmRSS:")) return std::atol(l.c_str() + 6);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const long sure_sn = argc > 1 ? std::atol(argv[1]) : 1200;
    if (sure_sn < 60) {
        std::fprintf(stderr, "süre en az 60 sn olmalı\n");
        return 2;
    }
    if (!pencere_olcumu::araclar_var({"ffmpeg", "ffprobe", "xdotool"})) return 1;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "DISPLAY yok (scripts/ortam/x11.sh ile çalıştır)\n");
        return 1;
    }
    const auto klasor = pencere_olcumu::olcum_klasoru(12);
    if (!klasor) return 1;
    const auto& [k, veri, video] = *klasor;
    x11_fiksturu::Oturum o(k);
    if (!o.pencere) {
        std::fprintf(stderr, "pencere açılmadı: %s\n", o.c.gunluk().c_str());
        return 1;
    }
    const pid_t pid = o.c.surec->pid();
    if (!pencere_olcumu::pencereye_odaklan(o) || !pencere_olcumu::videoyu_programa_al(o, veri)) return 1;
    if (!o.onaylayarak("Kaydı başlat", "Yine de kaydet", [](const json& j) { return seritte(j, "KAYITTA"); })) {
        std::fprintf(stderr, "kayıt başlamadı: %s\n", o.c.gunluk().c_str());
        return 1;
    }
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = sinama::surec_islemci_sn(pid);
    std::printf("kayıt başladı, %ld sn, %d işlemcide, yük %.1f\n", sure_sn, izinli_islemci(),
                sinama::yuk_ortalamasi());
    for (long dk = 1; dk * 60 <= sure_sn; ++dk) {
        std::this_thread::sleep_until(t0 + std::chrono::seconds(dk * 60));
        std::printf("%3ld. dakika: bellek %ld MiB, yük %.1f\n", dk, surec_bellek_kb(pid) / 1024, sinama::yuk_ortalamasi());
        std::fflush(stdout);
    }
    std::this_thread::sleep_until(t0 + std::chrono::seconds(sure_sn));
    const double cpu = sinama::surec_islemci_sn(pid) - cpu0;
    const double duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    o.tikla_bekle("Kaydı durdur", [](const json& j) { return seritte(j, "Kaydı başlat") != nullptr; });
    std::optional<pencere_olcumu::KayitSayimi> sayim;
    std::string gunluk;
    sinama::bekle([&] { return (sayim = pencere_olcumu::kayit_sayimi(gunluk = o.c.gunluk())).has_value(); }, 120s);
    if (!sayim) {
        std::fprintf(stderr, "kayıt bitmedi: %s\n", gunluk.c_str());
        return 1;
    }
    const double yazilan = double(sayim->yazilan), atilan = double(sayim->atilan);
    pencere_olcumu::KareSayimi dosya;
    for (const auto& e : fs::directory_iterator(*k / "Videos/Vavudevi"))
        if (e.path().extension() == ".mp4") dosya = pencere_olcumu::kare_say(e.path(), long(yazilan + atilan));
    std::printf("kayıt %.0f sn: %.0f kare yazıldı, %.0f atıldı (%%%.3f, hedef < 0.1); dosyada %s; işlemci %%%.0f\n",
                duvar, yazilan, atilan, yazilan + atilan > 0 ? atilan * 100 / (yazilan + atilan) : 0.0,
                pencere_olcumu::kare_metni(dosya).c_str(), cpu * 100 / duvar);
    return 0;
}
