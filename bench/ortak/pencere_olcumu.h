// What the window benches share: the tools they need, a data folder whose library holds the
// 1080p30 video they measure with, the operator's way of putting it on PROGRAM (its tile's key,
// then Return) from outside, and ffprobe's count of what an output carries.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>

#include "sinama/sinama.h"
#include "uygulama/test/x11/pencere_fiksturu.h"

namespace pencere_olcumu {

// Every tool found on the PATH; otherwise the first missing one is said on stderr.
inline bool araclar_var(std::initializer_list<const char*> araclar) {
    for (const char* arac : araclar)
        if (sinama::arac_bul(arac).empty()) {
            std::fprintf(stderr, "%s yok\n", arac);
            return false;
        }
    return true;
}

// A fresh home whose data folder `veri` holds, as the library's one item, `video`: `saniye` of
// 1080p30 test picture with a 1 kHz tone, H.264 8 Mbit/s and AAC.
struct OlcumKlasoru {
    std::shared_ptr<sinama::GeciciKlasor> k = std::make_shared<sinama::GeciciKlasor>();
    std::filesystem::path veri = *k / "veri/Vavudevi";
    std::filesystem::path video = veri / "varliklar/medya-1.mp4";
};

// None (said on stderr) when ffmpeg cannot make the video.
inline std::optional<OlcumKlasoru> olcum_klasoru(int saniye) {
    OlcumKlasoru o;
    std::filesystem::create_directories(o.video.parent_path());
    const auto r = sinama::calistir({sinama::arac_bul("ffmpeg"), "-nostdin", "-v", "error", "-f", "lavfi", "-i",
                                     "testsrc2=s=1920x1080:r=30", "-f", "lavfi", "-i", "sine=f=1000:r=48000", "-t",
                                     std::to_string(saniye), "-c:v", "libx264", "-preset", "veryfast", "-b:v", "8M",
                                     "-pix_fmt", "yuv420p", "-c:a", "aac", o.video.string()},
                                    {}, 300);
    if (r.cikis_kodu != 0) {
        std::fprintf(stderr, "video: %s\n", r.hata.c_str());
        return std::nullopt;
    }
    std::ofstream(o.veri / "yayin.tsv") << "vavudevi-yayin\t1\nmedya\t1\tmedya-1.mp4\tÖlçüm\t1\n";
    return o;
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

// Where PENCERE_OLCUM_SAKLA names a folder, a copy of the output `dosya` there as `ad`, so what a
// figure was read from can be looked at after the run (the run's own folder goes with it).
inline void sakla(const std::filesystem::path& dosya, const std::string& ad) {
    const char* yer = std::getenv("PENCERE_OLCUM_SAKLA");
    if (!yer || !*yer) return;
    std::error_code h;
    std::filesystem::create_directories(yer, h);
    std::filesystem::copy_file(dosya, std::filesystem::path(yer) / ad,
                               std::filesystem::copy_options::overwrite_existing, h);
    if (h) std::fprintf(stderr, "%s saklanamadı: %s\n", ad.c_str(), h.message().c_str());
}

// Video packets and the video stream's length in seconds, as ffprobe reads them (-1 packets when
// it reads none).
inline std::pair<long, double> kare_ve_sure(const std::filesystem::path& dosya) {
    auto s = sinama::calistir({sinama::arac_bul("ffprobe"), "-v", "error", "-select_streams", "v:0", "-count_packets",
                               "-show_entries", "stream=nb_read_packets:format=duration", "-of", "default=nw=1",
                               dosya.string()},
                              {}, 600);
    long n = -1;
    double sure = 0;
    std::istringstream in(s.cikti);
    for (std::string l; std::getline(in, l);) {
        if (l.starts_with("nb_read_packets=")) n = std::atol(l.c_str() + 16);
        if (l.starts_with("duration=")) sure = std::atof(l.c_str() + 9);
    }
    return {n, sure};
}

}  // namespace pencere_olcumu
