// Idle cost of the interactive program: processor time over 10 s of the program sitting idle with
// its window up, against a bare SDL2 + OpenGL window redrawn once a second, on one Xvfb in the same
// run. Figure: processor seconds of each and their ratio (target: at most 3).
#include <SDL2/SDL.h>
#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/gl.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "sinama/xvfb.h"

namespace {

using namespace std::chrono_literals;

// The peer: a window that draws and swaps once a second, waiting in SDL in between.
int ciplak_pencere() {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* w = SDL_CreateWindow("ciplak", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1360, 860,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (!w) return 1;
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) return 1;
    SDL_GL_SetSwapInterval(1);
    for (;;) {
        glClearColor(0.02f, 0.02f, 0.03f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(w);
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 1000) && e.type == SDL_QUIT) break;
    }
    return 0;
}

// utime + stime of a running process, in seconds.
double islemci(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const size_t p = s.rfind(')');
    if (p == std::string::npos) return -1;
    std::istringstream alanlar(s.substr(p + 2));
    std::string a;
    unsigned long long ut = 0, st = 0;
    for (int i = 3; i <= 15; ++i) {
        alanlar >> a;
        if (i == 14) ut = std::stoull(a);
        if (i == 15) st = std::stoull(a);
    }
    return double(ut + st) / double(sysconf(_SC_CLK_TCK));
}

bool pencere_var(const char* ad) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return false;
    Window kok = DefaultRootWindow(d), ust = 0, *c = nullptr;
    unsigned n = 0;
    bool var = false;
    if (XQueryTree(d, kok, &kok, &ust, &c, &n)) {
        for (unsigned i = 0; i < n && !var; ++i) {
            XWindowAttributes a;
            char* b = nullptr;
            if (XGetWindowAttributes(d, c[i], &a) && a.map_state == IsViewable && a.width == 1360 &&
                XFetchName(d, c[i], &b) && b) {
                var = std::strcmp(b, ad) == 0;
                XFree(b);
            }
        }
        if (c) XFree(c);
    }
    XCloseDisplay(d);
    return var;
}

// Starts `argv`, waits for its window titled `ad` and 2 s more, then measures 10 s.
double olc(const std::vector<std::string>& argv, const char* ad, const sinama::GeciciKlasor& k) {
    auto ortam = sinama::program_ortami(k);
    ortam["DISPLAY"] = std::getenv("DISPLAY");
    sinama::ArkaPlanSureci s(argv, k / (std::string(ad) + ".cikti"), k / (std::string(ad) + ".hata"), -1, ortam);
    if (!sinama::bekle([&] { return pencere_var(ad); }, 120s)) return -1;
    std::this_thread::sleep_for(2s);
    const double bas = islemci(s.pid());
    std::this_thread::sleep_for(10s);
    const double son = islemci(s.pid());
    s.durdur(SIGTERM, 30);
    return son - bas;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--ciplak") return ciplak_pencere();
    sinama::XvfbSunucusu x({"-screen", "0", "1920x1080x24"});
    if (!x.hazir()) {
        std::fprintf(stderr, "Xvfb açılamadı\n");
        return 1;
    }
    sinama::GeciciKlasor k;
    const double biz = olc({sinama::program_yolu()}, "Vavudevi", k);
    const double es = olc({argv[0], "--ciplak"}, "ciplak", k);
    if (biz < 0 || es < 0) {
        std::fprintf(stderr, "pencere gelmedi\n");
        return 1;
    }
    std::printf("bosta 10 sn: vavudevi %.3f sn işlemci, çıplak SDL2+GL penceresi (1 Hz) %.3f sn, oran %.2f\n", biz,
                es, es > 0 ? biz / es : 0.0);
    return 0;
}
