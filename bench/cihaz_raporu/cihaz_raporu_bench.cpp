// The device report written on a 2 MiB log (the size at which the log rotates) against
// `tail -n 60` of the same log into a file, in the same run. The report reads the whole log to
// take its last 60 lines and writes its file atomically; tail seeks from the end. Prints the
// median wall milliseconds of each over seven rounds, taken in turns, and the ratio ours ÷ tail's
// (target <= 3).
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "aygit/rapor.h"
#include "ortak/gunluk.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"

namespace {

double simdi_ms() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main() {
    const std::string tail = sinama::arac_bul("tail");
    const std::string sh = sinama::arac_bul("sh");
    if (tail.empty() || sh.empty()) {
        std::fprintf(stderr, "tail ya da sh yok\n");
        return 1;
    }
    sinama::GeciciKlasor k;
    // The report finds the log and the Desktop through the user's folders: point them at ours.
    ::setenv("HOME", k.yol().c_str(), 1);
    ::setenv("XDG_STATE_HOME", (k / "durum").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (k / "ayar").c_str(), 1);
    std::filesystem::create_directories(k / "Desktop");
    const auto klasor = gunluk::klasor();
    if (!klasor) {
        std::fprintf(stderr, "günlük klasörü yok\n");
        return 1;
    }
    std::filesystem::create_directories(*klasor);
    const auto gunluk_yolu = *klasor / "vavudevi.log";
    {
        std::ofstream g(gunluk_yolu, std::ios::binary);
        size_t yazilan = 0;
        for (int i = 0; yazilan < 2u * 1024 * 1024; ++i) {
            const std::string satir = "2026-12-15 12:00:00.000 BİLGİ hat: kare " + std::to_string(i) +
                                      " kodlayıcıya verildi, kuyrukta 3 kare bekliyor\n";
            g << satir;
            yazilan += satir.size();
        }
    }
    const std::string bolum = "== KAMERALAR ==\n\n  (kamera yok)\n";
    const std::string tail_komutu = tail + " -n 60 '" + gunluk_yolu.string() + "' > '" + (k / "tail.txt").string() + "'";

    std::vector<double> biz, onlar;
    for (int tur = 0; tur < 7; ++tur) {
        const double b0 = simdi_ms();
        auto r = rapor::rapor_dosyasini_yaz(bolum, std::nullopt, IZIN_VERILDI);
        biz.push_back(simdi_ms() - b0);
        if (!r) {
            std::fprintf(stderr, "rapor yazılamadı: %s\n", r.hata().sebep.c_str());
            return 1;
        }
        std::filesystem::remove(*r);
        const double t0 = simdi_ms();
        auto s = sinama::calistir({sh, "-c", tail_komutu}, {}, 30);
        onlar.push_back(simdi_ms() - t0);
        if (s.cikis_kodu != 0) {
            std::fprintf(stderr, "tail: %s\n", s.hata.c_str());
            return 1;
        }
    }
    const double b = sinama::ortanca(biz), t = sinama::ortanca(onlar);
    std::printf("yük ortalaması %.2f\n", sinama::yuk_ortalamasi());
    std::printf("rapor (2 MiB günlük) ortanca %.3f ms · tail -n 60 ortanca %.3f ms · oran %.2f (hedef <= 3)\n", b, t,
                b / t);
    return 0;
}
