// Names and types of media files: the asset-name rule of the "varliklar" folder, and which paths are
// images or videos by their extension. Pure functions, any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace yakalama {

// One item of the media library (kept in the show content; plain record here).
struct MedyaOgesi {
    std::string ad;     // display name, at most 48 characters, never empty
    std::string dosya;  // stored file name in the assets folder
    uint32_t kimlik = 0;
    bool dongu = true;  // a video opened as a source starts again at its end

    bool operator==(const MedyaOgesi&) const = default;
};

// The extension of a path: the text after the last dot of its file name. None for a file name that
// begins with its only dot, for "." and "..", for a path without a file name, and for an extension
// that is not valid UTF-8 (the rest of the name may be any bytes).
std::optional<std::string_view> dosya_uzantisi(std::string_view yol);

// The file name of a path without its last extension (a name beginning with its only dot stays
// whole). None for "..", "." and a path without a file name.
std::optional<std::string_view> dosya_koku(std::string_view yol);

// "png" | "jpg" | "webp" by the extension in any case ("jpeg" → "jpg"); none otherwise.
std::optional<std::string_view> gorsel_uzantisi(std::string_view yol);

// "mp4" | "mov" by the extension in any case ("m4v" → "mp4", the stored copy's extension); none
// otherwise.
std::optional<std::string_view> video_dosyasi_mi(std::string_view yol);

// The extensions a stored asset can have.
inline constexpr std::string_view kVarlikUzantilari[] = {"webp", "png", "jpg", "mp4", "mov"};

// An asset file name: a stem of 1..32 of [a-z0-9_-], one dot, and exactly one of
// `kVarlikUzantilari`.
bool varlik_adi_gecerli_mi(std::string_view ad);

}  // namespace yakalama
