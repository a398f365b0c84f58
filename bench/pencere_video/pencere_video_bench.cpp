// The window program playing one 1080p30 library video on PROGRAM, driven from outside as an
// operator drives it: under the X server of DISPLAY (run it with scripts/ortam/x11.sh), the video
// cut to PROGRAM with the keys and nothing recorded or streamed; against `ffmpeg -re -i <same file>
// -f null -`, the bare decode of the same file at its own pace, run beside it. Both are measured
// over the same wall time, while ffmpeg runs, so a busy machine weighs on both alike.
// Prints the processor % of each (the program's from its /proc figures), their ratio (target: at
// most 3), the window's frames a second (its witness's frame counter) against the display's
// refresh rate as the window library reports it (target: at most the refresh), and, before the
// video, the window's idle processor % (target: at most 1).
// The window writes its witness file every frame, as the window tests need it; its cost is inside
// the program's figure.
#include <SDL2/SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "bench/ortak/pencere_olcumu.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Saat = std::chrono::steady_clock;

// The refresh rate the window library reports for the first display; 0 when it reports none.
int ekran_yenileme_hizi() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 0;
    SDL_DisplayMode kip{};
    const int hz = SDL_GetCurrentDisplayMode(0, &kip) == 0 ? kip.refresh_rate : 0;
    SDL_Quit();
    return hz;
}

uint64_t kare(const x11_fiksturu::Oturum& o) { return o.c.tanik().value("kare", uint64_t(0)); }

}  // namespace

int main() {
    if (!pencere_olcumu::araclar_var({"ffmpeg", "xdotool"})) return 1;
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "DISPLAY yok (scripts/ortam/x11.sh ile çalıştır)\n");
        return 1;
    }
    const int hz = ekran_yenileme_hizi();
    // The library's one video, played in a loop so that it outlasts the measured time.
    const auto klasor = pencere_olcumu::olcum_klasoru(10);
    if (!klasor) return 1;
    const auto& [k, veri, video] = *klasor;
    const double yuk_once = sinama::yuk_ortalamasi();
    x11_fiksturu::Oturum o(k);
    if (!o.pencere) {
        std::fprintf(stderr, "pencere açılmadı: %s\n", o.c.gunluk().c_str());
        return 1;
    }
    const pid_t pid = o.c.surec->pid();
    if (!pencere_olcumu::pencereye_odaklan(o)) return 1;

    // Idle: the window up, no source open, the pointer still.
    std::this_thread::sleep_for(2s);
    const double bos_cpu0 = sinama::surec_islemci_sn(pid);
    const auto bos_t0 = Saat::now();
    std::this_thread::sleep_for(5s);
    const double bos_yuzde = (sinama::surec_islemci_sn(pid) - bos_cpu0) * 100 /
                             std::chrono::duration<double>(Saat::now() - bos_t0).count();

    if (!pencere_olcumu::videoyu_programa_al(o, veri)) return 1;
    // The first pictures and the window's settling are left out.
    std::this_thread::sleep_for(2s);

    const double cpu0 = sinama::surec_islemci_sn(pid);
    const uint64_t kare0 = kare(o);
    const auto t0 = Saat::now();
    const auto es = sinama::olcerek_calistir(
        {sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-re", "-i", video.string(), "-f", "null", "-"},
        [](int) {});
    const double biz_cpu = sinama::surec_islemci_sn(pid) - cpu0;
    const uint64_t kare1 = kare(o);
    const double duvar = std::chrono::duration<double>(Saat::now() - t0).count();
    if (es.cikis_kodu != 0 || duvar <= 0 || es.duvar_sn <= 0) {
        std::fprintf(stderr, "ffmpeg çalışmadı (%d)\n", es.cikis_kodu);
        return 1;
    }
    const double yuk_sonra = sinama::yuk_ortalamasi();
    const double biz_yuzde = biz_cpu * 100 / duvar;
    const double es_yuzde = es.cpu_sn * 100 / es.duvar_sn;
    const double kare_hizi = double(kare1 - kare0) / duvar;
    const double yenileme = hz > 0 ? hz : 60;

    std::printf("pencerede 1080p30 video PROGRAM'da, %.1f sn, yük %.1f → %.1f, %ld işlemci\n", duvar, yuk_once,
                yuk_sonra, sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("vavudevi işlemci %%%.1f, ffmpeg -re çözme %%%.1f, oran %.2f (hedef ≤ 3)\n", biz_yuzde, es_yuzde,
                es_yuzde > 0 ? biz_yuzde / es_yuzde : 0.0);
    std::printf("pencere %.1f kare/sn, ekran %s%.0f Hz (hedef: kare hızı ≤ ekran)\n", kare_hizi,
                hz > 0 ? "" : "tazeleme bildirmiyor, ", yenileme);
    std::printf("boşta işlemci %%%.2f (hedef ≤ 1)\n", bos_yuzde);
    return 0;
}
