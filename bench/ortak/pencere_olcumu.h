// What the window benches share: the tools they need, a data folder whose library holds the
// 1080p30 video they measure with, the operator's way of putting it on PROGRAM (its tile's key,
// then Return) from outside, and the count of the frames an output carries as ffprobe reads them.
#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

// The recorder's own count as it logs it when it closes the file: frames written and dropped.
struct KayitSayimi {
    long yazilan = 0, atilan = 0;
};
inline std::optional<KayitSayimi> kayit_sayimi(const std::string& gunluk) {
    static const std::regex bitti("kayıt bitti: ([0-9]+) kare, ([0-9]+) atılan");
    std::smatch m;
    if (!std::regex_search(gunluk, m, bitti)) return std::nullopt;
    return KayitSayimi{std::atol(m[1].str().c_str()), std::atol(m[2].str().c_str())};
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

// What an output's video carries, read from its packets' own times rather than from the
// container's length: the container's length runs over every track, so a sound track a fraction of
// a frame longer than the picture would read as a frame lost, and a file that lost its last frames
// with its sound would read as whole. The picture is measured against its own timeline (a step of
// more than one frame is a hole, its missing frames counted) and against the sound's length, so
// that pictures lost at the start or the end while the sound kept the clock's length still count.
// Where the sender's own count of the frames it meant to send is known (`gonderilen`: ffmpeg's -t,
// the recorder's ticks in its log), that counts too: an end lost by the picture and the sound alike
// (a transport closed before its last packets arrived) shows nowhere else.
struct KareSayimi {
    long kare = -1;         // distinct picture times; -1 when ffprobe reads no picture
    long bosluk = 0;        // frames missing inside the picture's timeline
    long tekrar = 0;        // packets carrying a time an earlier one had
    double goruntu_sn = 0;  // first picture to the end of the last (one frame after its time)
    double ses_sn = 0;      // first sound packet to the end of the last; 0 without sound
    long beklenen = 0;      // frames the output should hold: the most of its timeline, the sound's length and
                            // the sender's count

    // Per 300 frames of what it should hold (300 when nothing is missing).
    double oran() const { return beklenen > 0 ? double(kare) * 300 / double(beklenen) : 0.0; }
};

inline KareSayimi kare_say(const std::filesystem::path& dosya, long gonderilen = 0, int fps = 30) {
    const auto ffprobe = sinama::arac_bul("ffprobe");
    const auto akislar = sinama::calistir(
        {ffprobe, "-v", "error", "-show_entries", "stream=index,codec_type", "-of", "csv=p=0", dosya.string()}, {}, 60);
    std::string goruntu_no = "-", ses_no = "-";
    std::istringstream ai(akislar.cikti);
    for (std::string l; std::getline(ai, l);) {
        const auto v = l.find(',');
        if (v == std::string::npos) continue;
        if (l.substr(v + 1) == "video" && goruntu_no == "-") goruntu_no = l.substr(0, v);
        if (l.substr(v + 1) == "audio" && ses_no == "-") ses_no = l.substr(0, v);
    }
    const auto paketler =
        sinama::calistir({ffprobe, "-v", "error", "-show_entries", "packet=stream_index,pts_time,duration_time", "-of",
                          "csv=p=0", dosya.string()},
                         {}, 600);
    std::vector<double> goruntu;
    double ses_ilk = 0, ses_son = 0;
    bool ses_var = false;
    std::istringstream pi(paketler.cikti);
    for (std::string l; std::getline(pi, l);) {
        const auto a = l.find(','), b = l.find(',', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        const std::string no = l.substr(0, a), pts = l.substr(a + 1, b - a - 1), sure = l.substr(b + 1);
        if (pts.empty() || pts == "N/A") continue;
        const double t = std::atof(pts.c_str());
        if (no == goruntu_no) {
            goruntu.push_back(t);
        } else if (no == ses_no) {
            // A sound packet without a duration is one AAC frame of 1024 samples at 48 kHz.
            const double son = t + (sure.empty() || sure == "N/A" ? 1024.0 / 48000 : std::atof(sure.c_str()));
            ses_ilk = ses_var ? std::min(ses_ilk, t) : t;
            ses_son = ses_var ? std::max(ses_son, son) : son;
            ses_var = true;
        }
    }
    KareSayimi s;
    if (goruntu.empty()) return s;
    std::sort(goruntu.begin(), goruntu.end());
    s.kare = 1;
    for (size_t i = 1; i < goruntu.size(); ++i) {
        const long adim = std::lround((goruntu[i] - goruntu[i - 1]) * fps);
        if (adim == 0) {
            ++s.tekrar;
            continue;
        }
        ++s.kare;
        s.bosluk += adim - 1;
    }
    s.goruntu_sn = goruntu.back() - goruntu.front() + 1.0 / fps;
    s.ses_sn = ses_var ? ses_son - ses_ilk : 0;
    // The sound may run up to an AAC frame past the picture at either end (its priming, its last
    // block): only whole frames beyond that count.
    s.beklenen = std::max({s.kare + s.bosluk, long(std::floor(s.ses_sn * fps)), gonderilen});
    return s;
}

// One output's figures for a line of a bench's report.
inline std::string kare_metni(const KareSayimi& s) {
    char m[160];
    std::snprintf(m, sizeof m, "%ld/%ld kare (%.1f/300; %ld boşluk, %ld tekrar), görüntü %.2f sn, ses %.2f sn", s.kare,
                  s.beklenen, s.oran(), s.bosluk, s.tekrar, s.goruntu_sn, s.ses_sn);
    return m;
}

}  // namespace pencere_olcumu
