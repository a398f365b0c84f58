// One composition tick of the media line (programme picture plus a corner picture, both uploaded
// fresh, read back once and converted to NV12 once) at 720p and 1080p, against ffmpeg's
// overlay, scale, format=nv12 graph on the same raw NV12 inputs, measured in one run. Prints CPU
// milliseconds per frame of both, their ratio, and our wall milliseconds against 33.3 ms; then the
// cost of one ISO file's frame, from a smaller source and from one of the frame's own size.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "uygulama/src/hat/gpu_cizici.h"

namespace {

using saat_t = std::chrono::steady_clock;

double islemci_ms() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double cocuk_islemci_ms() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) * 1e3 + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e3;
}

// A moving gradient so that no two frames are equal.
std::vector<uint8_t> nv12(uint32_t w, uint32_t h, int faz) {
    std::vector<uint8_t> b(size_t(w) * h * 3 / 2);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) b[size_t(y) * w + x] = uint8_t(16 + (x + y + uint32_t(faz)) % 219);
    for (size_t i = size_t(w) * h; i < b.size(); ++i) b[i] = uint8_t(64 + (i + size_t(faz)) % 128);
    return b;
}

struct Olcum {
    double islemci_ms, duvar_ms;
};

// Five warm-up ticks, then `tur` measured ones: processor time per tick and the median wall time.
template <class Tik>
Olcum olc(Tik& tik, int tur) {
    for (int i = 0; i < 5; ++i) tik(i);
    std::vector<double> duvar;
    const double c0 = islemci_ms();
    for (int i = 0; i < tur; ++i) {
        const auto t0 = saat_t::now();
        tik(i);
        duvar.push_back(std::chrono::duration<double, std::milli>(saat_t::now() - t0).count());
    }
    const double cpu = (islemci_ms() - c0) / tur;
    std::sort(duvar.begin(), duvar.end());
    return {cpu, duvar[duvar.size() / 2]};
}

Olcum bizim(hat::GpuCizici& c, uint32_t W, uint32_t H, int tur) {
    auto program = std::make_shared<yakalama::KareYuvasi>();
    auto kose = std::make_shared<yakalama::KareYuvasi>();
    hat::HatAyarlari a;
    a.program_yuvasi = program;
    a.ikinci_yuvasi = kose;
    a.pip_boyutu = 30;
    std::vector<std::vector<uint8_t>> p, k;
    for (int i = 0; i < 4; ++i) {
        p.push_back(nv12(W, H, i * 7));
        k.push_back(nv12(W, H, i * 11));
    }
    auto tik = [&](int i) {
        program->kare_koy(yakalama::kare_yap(p[size_t(i) % 4], W, H));
        kose->kare_koy(yakalama::kare_yap(k[size_t(i) % 4], W, H));
        auto kare = c.ciz(a, W, H);
        if (!kare) {
            std::fprintf(stderr, "çizim: %s\n", kare.hata().c_str());
            std::exit(1);
        }
        if (!(*kare)->nv12_al(W, H)) {
            std::fprintf(stderr, "NV12 yok\n");
            std::exit(1);
        }
    };
    return olc(tik, tur);
}

// One ISO file's frame: a source of `kw` × `kh` drawn alone at W × H and converted to NV12 once.
// A source of the file's own size with nothing to change skips the drawing altogether.
Olcum iso(hat::GpuCizici& c, uint32_t W, uint32_t H, uint32_t kw, uint32_t kh, int tur) {
    yakalama::KareYuvasi yuva;
    std::vector<std::vector<uint8_t>> k;
    for (int i = 0; i < 4; ++i) k.push_back(nv12(kw, kh, i * 13));
    auto tik = [&](int i) {
        yuva.kare_koy(yakalama::kare_yap(k[size_t(i) % 4], kw, kh));
        auto kare = c.iso_karesi(yuva, W, H);
        if (!kare || !kare->nv12_al(W, H)) {
            std::fprintf(stderr, "ISO karesi yok\n");
            std::exit(1);
        }
    };
    return olc(tik, tur);
}

double ffmpeg(uint32_t W, uint32_t H, int tur, const std::filesystem::path& klasor) {
    const auto p = klasor / "p.nv12", k = klasor / "k.nv12";
    {
        std::ofstream fp(p, std::ios::binary), fk(k, std::ios::binary);
        for (int i = 0; i < 4; ++i) {
            auto a = nv12(W, H, i * 7), b = nv12(W, H, i * 11);
            fp.write(reinterpret_cast<const char*>(a.data()), std::streamsize(a.size()));
            fk.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        }
    }
    const uint32_t pw = (W * 30 / 100) & ~1u, ph = (pw * H / W) & ~1u;
    const std::string boyut = std::to_string(W) + "x" + std::to_string(H);
    const std::string komut =
        "ffmpeg -v error -nostdin -stream_loop -1 -f rawvideo -pix_fmt nv12 -s " + boyut + " -i '" + p.string() +
        "' -stream_loop -1 -f rawvideo -pix_fmt nv12 -s " + boyut + " -i '" + k.string() +
        "' -filter_complex '[1]scale=" + std::to_string(pw) + ":" + std::to_string(ph) + "[k];[0][k]overlay=x=W-w-" +
        std::to_string(W * 3 / 100) + ":y=H-h-" + std::to_string(W * 3 / 100) + ",format=nv12' -frames:v " +
        std::to_string(tur) + " -f rawvideo -y /dev/null";
    const double c0 = cocuk_islemci_ms();
    if (std::system(komut.c_str()) != 0) {
        std::fprintf(stderr, "ffmpeg başarısız: %s\n", komut.c_str());
        std::exit(1);
    }
    return (cocuk_islemci_ms() - c0) / tur;
}

}  // namespace

int main() {
    char sablon[] = "/tmp/gpu-tiki-XXXXXX";
    if (!mkdtemp(sablon)) return 1;
    const std::filesystem::path klasor = sablon;
    hat::GpuCizici c;
    c.kur();
    if (!c.baglam()) {
        std::fprintf(stderr, "GL bağlamı kurulamadı\n");
        return 1;
    }
    std::printf("kompozisyon tiki: program + köşe resmi, bir geri okuma, bir NV12 (%s)\n", c.baglam()->isleyici().c_str());
    const int tur = 90;
    for (auto [W, H] : {std::pair{1280u, 720u}, std::pair{1920u, 1080u}}) {
        const Olcum b = bizim(c, W, H, tur);
        const double f = ffmpeg(W, H, tur, klasor);
        std::printf("  %up: bizim %.2f ms işlemci/kare, ffmpeg %.2f ms; oran %.2f (hedef <= 4); duvar %.2f ms (33.3 ms içinde)\n",
                    H, b.islemci_ms, f, b.islemci_ms / f, b.duvar_ms);
        const Olcum olcekli = iso(c, W, H, 640, 360, tur), ayni = iso(c, W, H, W, H, tur);
        std::printf("  %up ISO karesi: 640x360 kaynaktan %.2f ms işlemci (duvar %.2f ms); aynı boyuttan %.2f ms "
                    "(duvar %.2f ms)\n",
                    H, olcekli.islemci_ms, olcekli.duvar_ms, ayni.islemci_ms, ayni.duvar_ms);
    }
    std::filesystem::remove_all(klasor);
    return 0;
}
