#include "uygulama/src/canli/kalite.h"

std::optional<Kalite> kalite_coz(std::string_view metin) {
    if (metin == "720p") return Kalite::P720;
    if (metin == "1080p") return Kalite::P1080;
    if (metin == "1440p") return Kalite::P1440;
    if (metin == "4k") return Kalite::K4;
    return std::nullopt;
}

std::string_view kalite_adi(Kalite k) {
    switch (k) {
        case Kalite::P720: return "720p";
        case Kalite::P1080: return "1080p";
        case Kalite::P1440: return "1440p";
        case Kalite::K4: return "4k";
        case Kalite::Yok: break;
    }
    return {};
}

PikselBoyutu kalite_boyutu(Kalite k) {
    switch (k) {
        case Kalite::P1080: return {1920, 1080};
        case Kalite::P1440: return {2560, 1440};
        case Kalite::K4: return {3840, 2160};
        default: return {1280, 720};
    }
}

uint32_t kalite_yayin_bit_hizi(Kalite k) {
    switch (k) {
        case Kalite::P1080: return 6'000'000;
        case Kalite::P1440: return 10'000'000;
        case Kalite::K4: return 20'000'000;
        default: return 4'000'000;
    }
}

uint32_t kalite_kayit_bit_hizi(Kalite k) {
    switch (k) {
        case Kalite::P1080: return 8'000'000;
        case Kalite::P1440: return 16'000'000;
        case Kalite::K4: return 35'000'000;
        default: return 4'500'000;
    }
}

PikselBoyutu dikey_boyut(Kalite k) {
    const PikselBoyutu b = kalite_boyutu(k);
    uint32_t y = b.yukseklik * 16 / 9;
    if (y % 2) ++y;
    return {b.yukseklik, y};
}
