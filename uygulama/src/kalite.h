// Picture-size presets of the outputs: the main quality, a destination's own quality and the
// self-tests' --kalite options. Plain values, any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// A larger value is a larger picture; `Yok` means "no preset of its own" (the main quality applies).
enum class Kalite : uint8_t { P720 = 0, P1080 = 1, P1440 = 2, K4 = 3, Yok = 255 };

struct PikselBoyutu {
    uint32_t genislik;
    uint32_t yukseklik;
};

// "720p", "1080p", "1440p", "4k" exactly; anything else (also "4K") gives none.
std::optional<Kalite> kalite_coz(std::string_view metin);

// The file word of a preset ("720p" ...); empty for `Yok`.
std::string_view kalite_adi(Kalite k);

// 1280 × 720, 1920 × 1080, 2560 × 1440, 3840 × 2160; `Yok` gives 720p's size.
PikselBoyutu kalite_boyutu(Kalite k);
