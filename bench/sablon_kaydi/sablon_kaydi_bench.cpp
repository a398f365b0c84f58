// Saving a template while it is dragged: 120 saves of a 24-element template through the writer
// (atomic: temporary file, fsync, rename, folder fsync) against `dd conv=fsync` writing the same
// bytes 120 times, in one run. Prints both medians, their ratio (target at most 1.5) and whether
// one save fits a 16.7 ms frame. dd's time includes starting it, so the bench also writes the same
// bytes in this process the way dd does (open with truncation, write, fsync, close) and prints that
// ratio too.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "ortak/dosya.h"
#include "sinama/sinama.h"
#include "sinama/surec.h"
#include "uygulama/src/grafik/sablon.h"

using saat_t = std::chrono::steady_clock;

namespace {

grafik::Sablon yirmi_dort_ogeli() {
    grafik::Sablon s;
    s.sablon_adi = "Skorbord deneme";
    for (uint16_t i = 0; i < 24; ++i) {
        grafik::SablonOgesi o;
        if (i % 3 == 0) o.oge_turu = grafik::oge_turu::Kutu{80};
        if (i % 3 == 1) o.oge_turu = grafik::oge_turu::Metin{{grafik::MetinKaynagi::EvAdi, {}}};
        if (i % 3 == 2) o.oge_turu = grafik::oge_turu::Metin{{grafik::MetinKaynagi::Sabit, "Yazı " + std::to_string(i)}};
        o.x = uint16_t(i * 30), o.y = uint16_t(i * 20), o.w = 200, o.h = 80;
        o.oge_rengi = {20, 24, 32, 230};
        if (!s.oge_ekle(o)) std::abort();
    }
    return s;
}

// What dd conv=fsync does to the file, without the process around it.
bool dd_gibi_yaz(const std::string& yol, const std::string& baytlar) {
    const int fd = ::open(yol.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool tamam = ::write(fd, baytlar.data(), baytlar.size()) == ssize_t(baytlar.size()) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && tamam;
}

}  // namespace

int main() {
    const std::string dd = sinama::arac_bul("dd");
    if (dd.empty()) {
        std::printf("dd yok\n");
        return 2;
    }
    sinama::GeciciKlasor k;
    const auto klasor = k / "sablonlar";
    grafik::Sablon s = yirmi_dort_ogeli();
    if (!grafik::Sablon::yaz(klasor, s)) return 2;
    const auto kaynak = k / "kaynak.vavudevitema";
    if (!dosya::atomik_yaz(kaynak, s.metin())) return 2;
    const std::string hedef = (k / "dd.vavudevitema").string();

    const int n = 120;
    const std::string baytlar = s.metin();
    std::vector<double> bizim, onlarin, yerinde;
    // Interleaved, so both see the same disk and load; each save moves the first element, as a drag does.
    for (int i = 0; i < n; ++i) {
        s.ogeler[0].x = uint16_t(i % 500);
        auto bas = saat_t::now();
        if (!grafik::Sablon::yaz(klasor, s)) return 2;
        bizim.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - bas).count());
        bas = saat_t::now();
        const auto c = sinama::calistir({dd, "if=" + kaynak.string(), "of=" + hedef, "conv=fsync", "status=none"});
        onlarin.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - bas).count());
        if (c.cikis_kodu != 0) return 2;
        bas = saat_t::now();
        if (!dd_gibi_yaz(hedef, baytlar)) return 2;
        yerinde.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - bas).count());
    }
    const double b = sinama::ortanca(bizim), o = sinama::ortanca(onlarin), y = sinama::ortanca(yerinde);
    std::printf("Sablon::yaz, 24 öğe (%zu bayt): medyan %.3f ms\n", s.metin().size(), b);
    std::printf("dd conv=fsync, aynı baytlar: medyan %.3f ms\n", o);
    std::printf("aynı baytlar bu süreçte (open O_TRUNC, write, fsync, close): medyan %.3f ms, oran %.2f\n", y, b / y);
    std::printf("oran: %.2f (hedef ≤ 1.5); bir kayıt 16.7 ms'lik kareye %s\n", b / o, b <= 16.7 ? "sığar" : "sığmaz");
    return b / o <= 1.5 ? 0 : 1;
}
