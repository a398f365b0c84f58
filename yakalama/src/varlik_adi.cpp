#include "yakalama/src/varlik_adi.h"

#include <array>

namespace yakalama {
namespace {

std::optional<std::string_view> dosya_adi(std::string_view yol) {
    while (yol.size() > 1 && yol.back() == '/') yol.remove_suffix(1);
    const size_t b = yol.rfind('/');
    std::string_view ad = b == std::string_view::npos ? yol : yol.substr(b + 1);
    if (ad.empty() || ad == "." || ad == "..") return std::nullopt;
    return ad;
}

std::string kucuk(std::string_view s) {
    std::string k(s);
    for (char& c : k)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return k;
}

}  // namespace

bool gecerli_utf8_mi(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto c = uint8_t(s[i]);
        size_t n;
        uint32_t kod;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            n = 1;
            kod = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            n = 2;
            kod = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            n = 3;
            kod = c & 0x07;
        } else {
            return false;
        }
        for (size_t j = 1; j <= n; ++j) {
            if (i + j >= s.size()) return false;
            const auto d = uint8_t(s[i + j]);
            if ((d & 0xC0) != 0x80) return false;
            kod = kod << 6 | (d & 0x3F);
        }
        static constexpr std::array<uint32_t, 4> en_az{0, 0x80, 0x800, 0x10000};
        if (kod < en_az[n] || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) return false;
        i += n + 1;
    }
    return true;
}

std::optional<std::string_view> dosya_uzantisi(std::string_view yol) {
    auto ad = dosya_adi(yol);
    if (!ad || !gecerli_utf8_mi(*ad)) return std::nullopt;
    const size_t n = ad->rfind('.');
    if (n == std::string_view::npos || n == 0) return std::nullopt;
    return ad->substr(n + 1);
}

std::optional<std::string_view> dosya_koku(std::string_view yol) {
    auto ad = dosya_adi(yol);
    if (!ad) return std::nullopt;
    const size_t n = ad->rfind('.');
    if (n == std::string_view::npos || n == 0) return ad;
    return ad->substr(0, n);
}

std::optional<std::string_view> gorsel_uzantisi(std::string_view yol) {
    auto u = dosya_uzantisi(yol);
    if (!u) return std::nullopt;
    const std::string k = kucuk(*u);
    if (k == "png") return "png";
    if (k == "jpg" || k == "jpeg") return "jpg";
    if (k == "webp") return "webp";
    return std::nullopt;
}

std::optional<std::string_view> video_dosyasi_mi(std::string_view yol) {
    auto u = dosya_uzantisi(yol);
    if (!u) return std::nullopt;
    const std::string k = kucuk(*u);
    if (k == "mp4" || k == "m4v") return "mp4";
    if (k == "mov") return "mov";
    return std::nullopt;
}

bool varlik_adi_gecerli_mi(std::string_view ad) {
    const size_t n = ad.find('.');
    if (n == std::string_view::npos || n == 0 || n > 32) return false;
    for (char c : ad.substr(0, n)) {
        const bool iyi = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!iyi) return false;
    }
    const std::string_view u = ad.substr(n + 1);
    return u == "webp" || u == "png" || u == "jpg" || u == "mp4" || u == "mov";
}

}  // namespace yakalama
