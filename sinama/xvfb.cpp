#include "sinama/xvfb.h"

#include <unistd.h>

#include <cstdlib>

namespace sinama {

std::string ekran_numarasini_oku(int fd) {
    std::string numara;
    char c;
    while (read(fd, &c, 1) == 1 && c != '\n') numara += c;
    close(fd);
    return numara;
}

XvfbSunucusu::XvfbSunucusu(const std::vector<std::string>& ek_secenekler) {
    int boru[2];
    if (pipe(boru) != 0) return;
    std::vector<std::string> argv{"Xvfb", "-displayfd", "3", "-screen", "0", "1366x768x24", "-nolisten", "tcp"};
    argv.insert(argv.end(), ek_secenekler.begin(), ek_secenekler.end());
    surec_ = std::make_unique<ArkaPlanSureci>(argv, "/dev/null", "/dev/null", boru[1]);
    close(boru[1]);
    const std::string numara = ekran_numarasini_oku(boru[0]);
    if (!surec_->calisiyor() || numara.empty()) return;
    ekran_ = ":" + numara;
    if (const char* e = std::getenv("DISPLAY")) onceki_ekran_ = e;
    setenv("DISPLAY", ekran_.c_str(), 1);
}

XvfbSunucusu::~XvfbSunucusu() {
    if (hazir()) {
        if (onceki_ekran_) setenv("DISPLAY", onceki_ekran_->c_str(), 1);
        else unsetenv("DISPLAY");
    }
}

}  // namespace sinama
