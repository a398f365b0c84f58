#include "platform/paket.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace paket {
namespace {

bool gecerli_utf8(std::string_view s) {
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = s[i];
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        uint32_t k = n == 1 ? c : c & (0x7F >> n);
        for (size_t j = 1; j < n; ++j) {
            unsigned char d = s[i + j];
            if ((d & 0xC0) != 0x80) return false;
            k = (k << 6) | (d & 0x3F);
        }
        static constexpr uint32_t en_az[] = {0, 0, 0x80, 0x800, 0x10000};
        if (k < en_az[n] || k > 0x10FFFF || (k >= 0xD800 && k <= 0xDFFF)) return false;
        i += n;
    }
    return true;
}

}  // namespace

std::optional<std::string> ailesi_adi_sec(bool bilgi_dosyasi_var, const char* flatpak_id) {
    if (!bilgi_dosyasi_var || !flatpak_id) return std::nullopt;
    std::string_view ad = flatpak_id;
    if (ad.empty() || !gecerli_utf8(ad)) return std::nullopt;
    return std::string(ad);
}

}  // namespace paket

const std::optional<std::string>& paket_ailesi_adi() {
    static const std::optional<std::string> ad = [] {
        std::error_code h;
        bool var = std::filesystem::exists("/.flatpak-info", h);
        return paket::ailesi_adi_sec(var, std::getenv("FLATPAK_ID"));
    }();
    return ad;
}
