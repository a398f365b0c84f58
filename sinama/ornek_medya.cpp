#include "sinama/ornek_medya.h"

#include "sinama/nv12_rengi.h"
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

bool cubuklu_flv(const std::filesystem::path& yol, const std::string& boyut, int hiz, double saniye,
                 const std::vector<std::string>& ek_kodlayici, std::string* hata) {
    std::string ffmpeg = arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        if (hata) *hata = "ffmpeg yok";
        return false;
    }
    // geq draws the bars once; the frame is looped and only the box moves (geq on every 1080p
    // frame would take half a minute).
    auto duzlem = [](const int (&d)[6], int alt) {
        std::string e = std::to_string(d[5]);
        for (int i = 4; i >= 0; --i)
            e = "if(lt(X*6,W*" + std::to_string(i + 1) + ")," + std::to_string(d[i]) + "," + e + ")";
        return "'if(gte(Y,H*3/4)," + std::to_string(alt) + "," + e + ")'";
    };
    const std::string geq = "geq=lum=" + duzlem(CUBUK_Y, 16) + ":cb=" + duzlem(CUBUK_CB, 128) +
                            ":cr=" + duzlem(CUBUK_CR, 128);
    std::vector<std::string> argv = {
        ffmpeg, "-v", "error", "-y", "-f", "lavfi", "-i",
        "color=c=black:s=" + boyut + ":r=" + std::to_string(hiz) + ",format=yuv420p,trim=end_frame=1," + geq +
            ",loop=loop=-1:size=1",
        "-f", "lavfi", "-i", "color=c=white:s=16x16:r=" + std::to_string(hiz), "-filter_complex",
        "[0][1]overlay=x='mod(n\\,50)*W/50':y=H*7/8:shortest=1,trim=duration=" + std::to_string(saniye),
        "-c:v", "libx264", "-colorspace", "bt709"};
    argv.insert(argv.end(), ek_kodlayici.begin(), ek_kodlayici.end());
    argv.insert(argv.end(), {"-f", "flv", yol.string()});
    auto s = calistir(argv, {}, 120);
    if (s.cikis_kodu != 0) {
        if (hata) *hata = s.hata;
        return false;
    }
    return true;
}

bool yamali_video(const std::filesystem::path& yol, const YamaliVideo& v, std::string* hata) {
    std::string ffmpeg = arac_bul("ffmpeg");
    if (ffmpeg.empty()) {
        if (hata) *hata = "ffmpeg yok";
        return false;
    }
    const auto& renkler = sinama_yamalari();
    const int serit = v.genislik / int(renkler.size());
    std::string graf, girisler;
    char onalti[8];
    for (size_t i = 0; i < renkler.size(); ++i) {
        std::snprintf(onalti, sizeof onalti, "%02X%02X%02X", renkler[i].r, renkler[i].g, renkler[i].b);
        const int en = i + 1 == renkler.size() ? v.genislik - serit * int(i) : serit;
        graf += "color=c=0x" + std::string(onalti) + ":s=" + std::to_string(en) + "x" + std::to_string(v.yukseklik) +
                ":r=" + std::to_string(v.fps) + ":d=" + std::to_string(v.saniye) + ",format=rgb24[s" +
                std::to_string(i) + "];";
        girisler += "[s" + std::to_string(i) + "]";
    }
    const std::string aralik = v.tam_aralik ? "pc" : "tv";
    graf += girisler + "hstack=inputs=" + std::to_string(renkler.size()) + ",scale=out_color_matrix=" + v.matris +
            ":out_range=" + aralik + ",format=" + (v.tam_aralik ? "yuvj420p" : "yuv420p");
    std::vector<std::string> argv = {ffmpeg, "-v", "error", "-y", "-filter_complex", graf, "-c:v", "libx264",
                                     "-preset", "veryfast", "-bf", "0", "-g", std::to_string(v.fps)};
    if (v.etiketli) {
        const bool b601 = v.matris == "bt601";
        argv.insert(argv.end(), {"-colorspace", b601 ? "bt470bg" : "bt709", "-color_primaries", b601 ? "bt470bg" : "bt709",
                                 "-color_trc", b601 ? "smpte170m" : "bt709"});
    }
    argv.insert(argv.end(), {"-color_range", aralik, yol.string()});
    auto s = calistir(argv, {}, 120);
    if (s.cikis_kodu != 0) {
        if (hata) *hata = s.hata;
        return false;
    }
    return true;
}

}  // namespace sinama
