#include "sinama/ornek_medya.h"

#include "sinama/sinama.h"

namespace sinama {

bool ornek_mp4(const std::filesystem::path& yol, const OrnekVideo& o, std::string* hata) {
    std::string ffmpeg = arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        if (hata) *hata = "ffmpeg yok";
        return false;
    }
    const std::string boyut = std::to_string(o.genislik) + "x" + std::to_string(o.yukseklik);
    std::vector<std::string> argv = {ffmpeg, "-v", "error", "-y", "-f", "lavfi", "-i",
                                     "testsrc2=size=" + boyut + ":rate=" + std::to_string(o.fps) +
                                         ":duration=" + std::to_string(o.saniye)};
    if (o.ses) {
        argv.insert(argv.end(), {"-f", "lavfi", "-i",
                                 "sine=frequency=1000:sample_rate=48000:duration=" + std::to_string(o.saniye)});
    }
    std::string x264 = "bframes=0";
    if (!o.ek_x264.empty()) x264 = o.ek_x264;
    argv.insert(argv.end(), {"-c:v", "libx264", "-profile:v", "high", "-pix_fmt", "yuv420p", "-preset", "veryfast",
                             "-g", std::to_string(2 * o.fps), "-x264-params", x264});
    if (o.ses) argv.insert(argv.end(), {"-c:a", "aac", "-ar", "48000", "-ac", "2", "-b:a", "160k"});
    argv.insert(argv.end(), {"-shortest", yol.string()});
    auto s = calistir(argv, {}, 120);
    if (s.cikis_kodu != 0) {
        if (hata) *hata = s.hata;
        return false;
    }
    return true;
}

}  // namespace sinama
