#include "yakalama/varlik_adi.h"

#include <algorithm>
#include <iterator>

#include "ortak/metin.h"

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

// Only the extension must be text: the type comes from it alone, and a name that is not valid text
// in front of it (a file named on another system) is the display name's concern, not the type's.
std::optional<std::string_view> dosya_uzantisi(std::string_view yol) {
    auto ad = dosya_adi(yol);
    if (!ad) return std::nullopt;
    const size_t n = ad->rfind('.');
    if (n == std::string_view::npos || n == 0) return std::nullopt;
    const std::string_view u = ad->substr(n + 1);
    if (!metin::utf8_gecerli_mi(u)) return std::nullopt;
    return u;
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
    return std::ranges::find(kVarlikUzantilari, u) != std::end(kVarlikUzantilari);
}

}  // namespace yakalama
