// Media fixtures made by ffmpeg at test time, so no binary sample lives in the repository.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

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

// Six vertical bars of known NV12 values over the top three quarters (75 % white, yellow, cyan,
// green, magenta, red in BT.709 limited range, so they survive a trip through RGB), black below with a white 16×16 box whose position counts the
// frames (slot n mod 50 of 50, at 7/8 of the height), so both colours and picture order can be read
// back. H.264 from libx264 with the extra encoder arguments, tagged BT.709 (so a small one is not
// taken for BT.601), written as FLV (a phone's stream).
bool cubuklu_flv(const std::filesystem::path& yol, const std::string& boyut, int hiz, double saniye,
                 const std::vector<std::string>& ek_kodlayici, std::string* hata = nullptr);
inline constexpr int CUBUK_Y[6] = {180, 168, 145, 133, 63, 51};
inline constexpr int CUBUK_CB[6] = {128, 44, 147, 63, 193, 109};
inline constexpr int CUBUK_CR[6] = {128, 136, 44, 52, 204, 212};

// Flat vertical stripes of the colours of `sinama_yamalari` (sinama/nv12_rengi.h), left to right,
// drawn in RGB and coded into YUV with the given matrix ("bt601" or "bt709") and range; tagged
// with that matrix (and its primaries and transfer) only when `etiketli`, so a file may also name
// nothing. H.264 from libx264, no B-frames, in the container the path's extension names (MP4, FLV).
struct YamaliVideo {
    int genislik = 320, yukseklik = 240, fps = 25;
    double saniye = 1;
    std::string matris = "bt601";
    bool tam_aralik = false;
    bool etiketli = true;
};
bool yamali_video(const std::filesystem::path& yol, const YamaliVideo& v, std::string* hata = nullptr);

}  // namespace sinama
