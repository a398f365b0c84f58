// Storing a dropped 4000×3000 PNG as a media item (type check, decode, box-average to 1024, the
// bytes written to the assets folder) against `ffmpeg -i in.png -vf scale=1024:-1 -f null -`, in
// the same run: prints wall and CPU seconds of each and the wall ratio ours ÷ ffmpeg's (target
// <= 1.5).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "yakalama/varlik.h"

int main() {
    const std::string ffmpeg = sinama::arac_bul("ffmpeg");
    if (ffmpeg.empty()) return std::fprintf(stderr, "ffmpeg yok\n"), 1;
    sinama::GeciciKlasor k;
    sinama::OrtamDegistir ortam({{"XDG_DATA_HOME", (k / "veri").string()}});
    const auto png = k / "saha.png";
    // Noise keeps the file large and its decode honest; a flat picture would compress to nothing.
    auto s = sinama::calistir({ffmpeg, "-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                               "cellauto=s=4000x3000:rule=110,format=rgb24", "-frames:v", "1", png.string()},
                              {}, 120);
    if (s.cikis_kodu != 0) {
        std::fprintf(stderr, "örnek yapılamadı: %s\n", s.hata.c_str());
        return 1;
    }
    const std::string baytlar = sinama::dosya_oku(png);
    std::printf("%-4s %10s %10s %12s %10s %8s\n", "tur", "biz duvar", "biz cpu", "ffmpeg duvar", "ffmpeg cpu", "oran");
    for (int tur = 1; tur <= 3; ++tur) {
        const auto d0 = std::chrono::steady_clock::now();
        const double c0 = sinama::islemci_sn(RUSAGE_SELF);
        auto r = yakalama::gorseli_varliklara_kaydet(png.string(), baytlar, "medya-" + std::to_string(tur), 1024);
        const double biz_duvar = std::chrono::duration<double>(std::chrono::steady_clock::now() - d0).count();
        const double biz_cpu = sinama::islemci_sn(RUSAGE_SELF) - c0;
        if (!r) return std::fprintf(stderr, "kaydedilemedi\n"), 1;
        const auto ff = sinama::olcerek_calistir(
            {ffmpeg, "-nostdin", "-v", "error", "-i", png.string(), "-vf", "scale=1024:-1", "-f", "null", "-"},
            [](int) {});
        if (ff.cikis_kodu != 0) return std::fprintf(stderr, "ffmpeg başarısız\n"), 1;
        std::printf("%-4d %10.3f %10.3f %12.3f %10.3f %8.3f\n", tur, biz_duvar, biz_cpu, ff.duvar_sn, ff.cpu_sn,
                    biz_duvar / ff.duvar_sn);
        std::fflush(stdout);
    }
    return 0;
}
