// Media fixtures made by ffmpeg at test time, so no binary sample lives in the repository.
#pragma once

#include <filesystem>
#include <string>

namespace sinama {

struct OrnekVideo {
    int genislik = 1280;
    int yukseklik = 720;
    int fps = 30;
    double saniye = 3;
    bool ses = true;           // a 1 kHz sine, AAC 48 kHz stereo
    std::string ek_x264 = "";  // extra -x264-params, e.g. "bframes=3"
};

// Writes a testsrc2 H.264 (High, no B-frames unless asked, key frame every 2 s) MP4 to `yol`.
// Returns false (with ffmpeg's stderr in `hata`) when ffmpeg fails or is missing.
bool ornek_mp4(const std::filesystem::path& yol, const OrnekVideo& o, std::string* hata = nullptr);

}  // namespace sinama
