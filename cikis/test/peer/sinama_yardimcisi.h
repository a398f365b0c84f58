// Helpers of the output package's peer tests: synthetic frames and sound, ffprobe queries.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "kare/kodlayici_karesi.h"
#include "sinama/sinama.h"

namespace cikis_sinama {

// BGRA in four colours (red, green, blue, white quadrants) with a moving bar so that frames differ.
inline std::vector<uint8_t> dort_renk_bgra(uint32_t w, uint32_t h, uint32_t sira) {
    std::vector<uint8_t> p(size_t(w) * h * 4);
    for (uint32_t y = 0; y < h; ++y)
        for (uint32_t x = 0; x < w; ++x) {
            uint8_t* q = &p[(size_t(y) * w + x) * 4];
            const bool sag = x >= w / 2, alt = y >= h / 2;
            uint8_t b = 0, g = 0, r = 0;
            if (!sag && !alt) r = 255;
            else if (sag && !alt) g = 255;
            else if (!sag && alt) b = 255;
            else b = g = r = 255;
            if ((x + sira * 8) % w < 16 && y % (h / 2) < h / 8) b = g = r = 128;
            q[0] = b, q[1] = g, q[2] = r, q[3] = 255;
        }
    return p;
}

// The same picture as a shared programme frame holding those pixels.
inline kare::KodlayiciKaresiPtr dort_renk(uint32_t w, uint32_t h, uint32_t sira) {
    auto k = kare::yeni_kodlayici_karesi(w, h);
    k->pikselleri_koy(dort_renk_bgra(w, h, sira));
    return k;
}

// `n` stereo sample frames of a 1 kHz sine at 48 kHz starting at sample `bas`.
inline std::vector<float> ton(size_t bas, size_t n, float genlik = 0.5f) {
    std::vector<float> v(n * 2);
    for (size_t i = 0; i < n; ++i) v[2 * i] = v[2 * i + 1] = genlik * std::sin(2 * M_PI * 1000.0 * double(bas + i) / 48000.0);
    return v;
}

// Runs ffprobe with `argumanlar` on `dosya`; its standard output.
inline std::string ffprobe(const std::filesystem::path& dosya, std::vector<std::string> argumanlar) {
    std::vector<std::string> argv = {sinama::arac_bul("ffprobe"), "-v", "error"};
    argv.insert(argv.end(), argumanlar.begin(), argumanlar.end());
    argv.push_back(dosya.string());
    return sinama::calistir(argv, {}, 60).cikti;
}

// Lines of ffprobe's "-of csv=p=0" output.
inline std::vector<std::string> satirlar(const std::string& s) {
    std::vector<std::string> v;
    size_t i = 0;
    while (i < s.size()) {
        size_t j = s.find('\n', i);
        if (j == std::string::npos) j = s.size();
        std::string satir = s.substr(i, j - i);
        while (!satir.empty() && (satir.back() == '\r' || satir.back() == ',')) satir.pop_back();
        if (!satir.empty()) v.push_back(satir);
        i = j + 1;
    }
    return v;
}

// Energy share of 1 kHz in the first audio stream (decoded by ffmpeg), 0…1.
inline double ton_orani(const std::filesystem::path& dosya) {
    auto s = sinama::calistir({sinama::arac_bul("ffmpeg"), "-v", "error", "-i", dosya.string(), "-map", "0:a:0", "-ac",
                               "1", "-f", "f32le", "-"},
                              {}, 60);
    const size_t n = s.cikti.size() / 4;
    if (n < 4800) return 0;
    const float* x = reinterpret_cast<const float*>(s.cikti.data());
    double toplam = 0, re = 0, im = 0;
    for (size_t i = 0; i < n; ++i) {
        toplam += double(x[i]) * x[i];
        re += x[i] * std::cos(2 * M_PI * 1000.0 * double(i) / 48000.0);
        im += x[i] * std::sin(2 * M_PI * 1000.0 * double(i) / 48000.0);
    }
    if (toplam <= 0) return 0;
    return 2.0 * (re * re + im * im) / double(n) / toplam;
}

}  // namespace cikis_sinama
