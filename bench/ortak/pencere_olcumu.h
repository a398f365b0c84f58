// What the window benches share: the 1080p30 library video they measure with, and the operator's
// way of putting it on PROGRAM (its tile's key, then Return) from outside.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "sinama/sinama.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace pencere_olcumu {

// `saniye` of 1080p30 test picture with a 1 kHz tone, H.264 8 Mbit/s and AAC; false (said on
// stderr) when ffmpeg cannot make it.
inline bool video_yap(const std::filesystem::path& video, int saniye) {
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                     "testsrc2=s=1920x1080:r=30", "-f", "lavfi", "-i", "sine=f=1000:r=48000", "-t",
                                     std::to_string(saniye), "-c:v", "libx264", "-preset", "veryfast", "-b:v", "8M",
                                     "-pix_fmt", "yuv420p", "-c:a", "aac", video.string()},
                                    {}, 300);
    if (r.cikis_kodu != 0) std::fprintf(stderr, "video: %s\n", r.hata.c_str());
    return r.cikis_kodu == 0;
}

// Once the library's tiles are shown, the keyboard focus on the window (a click on the top bar).
inline bool pencereye_odaklan(x11_fiksturu::Oturum& o) {
    using namespace std::chrono_literals;
    sinama::bekle([&] { return !x11_fiksturu::metinler(o.c.tanik(), "kaynak-karosu").empty(); }, 60s);
    if (std::system(("xdotool windowfocus --sync " + std::to_string(o.pencere)).c_str()) != 0 ||
        !o.x.tikla(o.pencere, 680, 60)) {
        std::fprintf(stderr, "pencereye odaklanılamadı\n");
        return false;
    }
    return true;
}

// The library's first video on PROGRAM, with the focus on the window: its tile's key "1" puts it
// on preview, Return cuts it; the session file of the data folder `veri` says when each took.
// False (said on stderr) otherwise.
inline bool videoyu_programa_al(x11_fiksturu::Oturum& o, const std::filesystem::path& veri) {
    using namespace std::chrono_literals;
    const auto oturum = [&] { return sinama::dosya_oku(veri / "oturum.tsv"); };
    o.x.tus("1");
    sinama::bekle([&] { return oturum().find("onizleme\tvideo:medya-1.mp4\n") != std::string::npos; }, 30s);
    o.x.tus("Return");
    if (!sinama::bekle([&] { return oturum().find("program\tvideo:medya-1.mp4\n") != std::string::npos; }, 30s)) {
        std::fprintf(stderr, "video programa alınamadı\n");
        return false;
    }
    return true;
}

}  // namespace pencere_olcumu
