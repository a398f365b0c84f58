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

// Stream bitrate of a main quality: 4, 6, 10, 20 Mbit/s.
uint32_t kalite_yayin_bit_hizi(Kalite k);

// Recording bitrate, also a lower own quality's stream bitrate: 4.5, 8, 16, 35 Mbit/s.
uint32_t kalite_kayit_bit_hizi(Kalite k);

// The vertical 9:16 picture cut for a quality: width = its height, height = width × 16 / 9 made even
// upwards (720 gives 720 × 1280).
PikselBoyutu dikey_boyut(Kalite k);
