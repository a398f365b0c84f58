// An X server of the test's own: Xvfb on a display number it picks itself (-displayfd), so parallel
// tests never collide; DISPLAY points at it while it lives. Used by the screen-capture tests and bench.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sinama/surec.h"

namespace sinama {

// The display number an X server started with "-displayfd <fd>" writes once it accepts clients,
// read from the pipe's end `fd` (closed here); empty when the server died first.
std::string ekran_numarasini_oku(int fd);

class XvfbSunucusu {
public:
    // One 1366×768×24 screen, no TCP; `ek_secenekler` go after those (e.g. "-extension", "Composite").
    explicit XvfbSunucusu(const std::vector<std::string>& ek_secenekler = {});
    ~XvfbSunucusu();  // DISPLAY gets its earlier value back, then the server ends
    XvfbSunucusu(const XvfbSunucusu&) = delete;
    XvfbSunucusu& operator=(const XvfbSunucusu&) = delete;

    bool hazir() const { return !ekran_.empty(); }
    const std::string& ekran() const { return ekran_; }  // ":N"

private:
    std::unique_ptr<ArkaPlanSureci> surec_;
    std::string ekran_;
    std::optional<std::string> onceki_ekran_;
};

}  // namespace sinama
